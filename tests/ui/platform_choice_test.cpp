// How the program meets the desktop: the window platform it asks Qt for, and
// the id that ties its windows to its desktop entry.
#include "ui/app.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Sets or unsets a variable for one case and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, std::optional<QByteArray> value)
        : name_(name), saved_(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        Set(value);
    }
    ~ScopedVariable() { Set(saved_); }

private:
    void Set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name_, *value);
        else
            qunsetenv(name_);
    }
    const char* name_;
    std::optional<QByteArray> saved_;
};

TEST(PlatformChoice, XcbWhereAnXDisplayIsAndThePlayerChoseNothing)
{
    struct Case {
        std::optional<QByteArray> platform, display;
        QByteArray expected;
    };
    const Case cases[] = {
        {std::nullopt, QByteArray(":0"), "xcb"},
        {QByteArray(""), QByteArray(":0"), "xcb"},
        {QByteArray("wayland"), QByteArray(":0"), "wayland"},
        {QByteArray("offscreen"), std::nullopt, "offscreen"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, QByteArray(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.platform.value_or("(unset)").toStdString() + " / " + c.display.value_or("(unset)").toStdString());
        ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        ScopedVariable display("DISPLAY", c.display);
        PreferXcbPlatform();
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), c.expected);
    }
}

TEST(PlatformChoice, DesktopFileNameIsTheDesktopEntrysName)
{
    int argc = 1;
    char name[] = "brambleroute";
    char* argv[] = {name, nullptr};
    TApplication application(argc, argv);
    EXPECT_TRUE(QFile::exists(QStringLiteral(BRAMBLEROUTE_DIST_DIR "/") + QGuiApplication::desktopFileName()
                              + QStringLiteral(".desktop")))
        << QGuiApplication::desktopFileName().toStdString();
}

}
