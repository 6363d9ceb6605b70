// The game on a Wayland desktop with no X display at all: a headless weston of
// the test's own, the real program with Qt's Wayland platform (the plugin the
// package recommends), played through the accessibility bus, which needs no X
// either. Which windows the game made, their titles, their parents and whether
// they were drawn are read from the client's side of the protocol
// (WAYLAND_DEBUG=client), which the game writes to its standard error.

#include "tests/app/atspi_client.h"
#include "tests/support/wait_until.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using namespace atspiclient;

namespace {

bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    return fixture::WaitUntil(condition, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(50));
}

// A toplevel window the game made, as its protocol log tells it. Wayland
// reuses the id of a destroyed object, so a card shown again is a new one.
struct Toplevel {
    int id = 0;
    int surface = 0;
    std::string title;
    int parent = -1;  // the parent's place in the list; -1 for none
    bool drawn = false;  // a buffer was attached to its surface after it was made
};

// Every toplevel in the order the game made them, from the requests the client sent.
std::vector<Toplevel> ReadToplevels(const QString& logPath)
{
    static const QRegularExpression getXdgSurface(QStringLiteral(R"re(-> xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))re"));
    static const QRegularExpression getToplevel(QStringLiteral(R"re(-> xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)\))re"));
    static const QRegularExpression setTitle(QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_title\("(.*)"\))re"));
    static const QRegularExpression setParent(QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.set_parent\((?:xdg_toplevel@(\d+)|nil)\))re"));
    static const QRegularExpression destroy(QStringLiteral(R"re(-> xdg_toplevel@(\d+)\.destroy\(\))re"));
    static const QRegularExpression attach(QStringLiteral(R"re(-> wl_surface@(\d+)\.attach\(wl_buffer@\d+)re"));

    std::vector<Toplevel> made;
    std::map<int, int> surfaceOf;  // xdg_surface id -> wl_surface id
    std::map<int, int> live;  // xdg_toplevel id -> its place in `made`
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return made;
    const auto number = [](const QRegularExpressionMatch& m, int n) { return m.captured(n).toInt(); };
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (const auto m = getXdgSurface.match(line); m.hasMatch()) {
            surfaceOf[number(m, 1)] = number(m, 2);
        } else if (const auto m = getToplevel.match(line); m.hasMatch()) {
            live[number(m, 2)] = static_cast<int>(made.size());
            made.push_back({number(m, 2), surfaceOf[number(m, 1)], {}, -1, false});
        } else if (const auto m = setTitle.match(line); m.hasMatch() && live.count(number(m, 1))) {
            made[live[number(m, 1)]].title = m.captured(2).toStdString();
        } else if (const auto m = setParent.match(line); m.hasMatch() && live.count(number(m, 1))) {
            const bool named = m.hasCaptured(2) && live.count(number(m, 2));
            made[live[number(m, 1)]].parent = named ? live[number(m, 2)] : -1;
        } else if (const auto m = destroy.match(line); m.hasMatch()) {
            live.erase(number(m, 1));
        } else if (const auto m = attach.match(line); m.hasMatch()) {
            for (const auto& [id, at] : live)
                if (made[at].surface == number(m, 1))
                    made[at].drawn = true;
        }
    }
    return made;
}

// The place of the last toplevel with this title.
std::optional<int> Last(const std::vector<Toplevel>& made, const std::string& title)
{
    for (int at = static_cast<int>(made.size()) - 1; at >= 0; --at)
        if (made[at].title == title)
            return at;
    return std::nullopt;
}

// A card the player opens from the menu, the name a screen reader reads it by,
// the title it gives the compositor (none of its own for the two picture cards,
// which then carry the program's) and the button that closes it.
struct Card {
    const char* menuButton;
    const char* name;
    const char* title;
    const char* closeButton;
};

// clang-format off
const Card kCards[] = {
    {"Rules",       "Rules",              "Brambleroute", "OK"},
    {"About",       "About Brambleroute", "Brambleroute", "OK"},
    {"High scores", "High scores",        "High scores",  "OK"},
    {"New game",    "New game?",          "New game?",    "No"},
    {"Quit",        "Quit?",              "Quit?",        "Yes"},  // ends the game
};
// clang-format on

class WaylandProgram : public testing::Test {
protected:
    void SetUp() override
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty())
            GTEST_SKIP() << "no weston here (Debian's weston, in tools/packages.txt's [tests] group)";
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFile::exists(plugin))
            GTEST_SKIP() << "no Qt Wayland platform plugin at " << plugin.toStdString() << " (Debian's qt6-wayland)";
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("BRAMBLEROUTE_BINARY"));
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run under tools/with-accessibility-bus";
        static const int started = atspi_init();
        ASSERT_GE(started, 0) << "no accessibility bus";

        // The compositor's socket lives in a runtime folder only its user may enter, as a session's does.
        ASSERT_TRUE(runtime.isValid());
        ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        socket = QStringLiteral("brambleroute-test-%1").arg(::getpid());
        QProcessEnvironment env = WithoutDisplays();
        compositor.setProcessEnvironment(env);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.setStandardOutputFile(dir.filePath(QStringLiteral("weston.log")));
        compositor.setChildProcessModifier([] { ::setsid(); });
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=") + socket, QStringLiteral("--idle-time=0")});
        ASSERT_TRUE(compositor.waitForStarted());
        ASSERT_TRUE(WaitFor([&] {
            return QFile::exists(runtime.filePath(socket)) || compositor.state() == QProcess::NotRunning;
        }));
        ASSERT_EQ(compositor.state(), QProcess::Running) << "weston stopped:\n"
                                                         << WestonLog();
        ASSERT_TRUE(QFile::exists(runtime.filePath(socket))) << "weston made no socket:\n"
                                                             << WestonLog();
    }

    void TearDown() override
    {
        for (QProcess* process : {&game, &compositor})
            if (process->state() != QProcess::NotRunning) {
                ::kill(-static_cast<pid_t>(process->processId()), SIGKILL);
                process->waitForFinished();
            }
    }

    // The test's environment with no display of any kind and no platform chosen.
    QProcessEnvironment WithoutDisplays() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        return env;
    }

    // The real game on the compositor, its protocol log in the test's folder,
    // with `platform` as QT_QPA_PLATFORM or none when it is empty.
    void StartGame(const QString& platform)
    {
        QProcessEnvironment env = WithoutDisplays();
        if (!platform.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("BRAMBLEROUTE_REGISTRY"), dir.filePath(QStringLiteral("registry.sqlite")));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        // libwayland-client and Qt's Wayland plugin keep a few hundred bytes
        // to the end, and the plugin is unloaded by then, so no suppression
        // can name its frames: a sanitized game's leak check stays off here
        // (every other test of the game keeps it).
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) + QStringLiteral("detect_leaks=0"));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(qEnvironmentVariable("BRAMBLEROUTE_DATA", QDir::tempPath()));
        game.setStandardOutputFile(QProcess::nullDevice());
        game.setStandardErrorFile(log);
        game.setChildProcessModifier([] { ::setsid(); });
        game.start(qEnvironmentVariable("BRAMBLEROUTE_BINARY"), {});
        ASSERT_TRUE(game.waitForStarted());
    }

    std::vector<Object> Window(const std::string& name) const { return ShownWindow(game.processId(), name); }

    void PressOn(const std::string& window, const std::string& button)
    {
        Object found;
        ASSERT_TRUE(WaitFor([&] { return (found = FindNamed(Window(window), button, ATSPI_ROLE_PUSH_BUTTON)) != nullptr; }))
            << "no button \"" << button << "\" on \"" << window << '"';
        ASSERT_TRUE(Press(found));
    }

    // Opens every card from the menu as the player does, checks each is a
    // drawn toplevel whose parent is the main window's, and quits.
    void PlayEveryCardAndQuit()
    {
        std::optional<int> main;
        ASSERT_TRUE(WaitFor([&] {
            made = ReadToplevels(log);
            main = Last(made, "Brambleroute");
            return main && made[*main].drawn;
        })) << "no drawn main window on the compositor\n"
            << LogTail();
        ASSERT_TRUE(WaitFor([&] { return !Window("Brambleroute").empty(); })) << "the main window is not on the accessibility bus";
        EXPECT_EQ(made[*main].parent, -1) << "the main window has a parent";

        for (const Card& card : kCards) {
            SCOPED_TRACE(card.name);
            const std::size_t before = made.size();
            PressOn("Brambleroute", card.menuButton);
            // Qt makes a window's toplevel when it is shown and destroys it when it is hidden.
            ASSERT_TRUE(WaitFor([&] {
                made = ReadToplevels(log);
                return made.size() > before && made[before].drawn && !Window(card.name).empty();
            })) << "the card never came up drawn on the compositor\n"
                << LogTail();
            EXPECT_EQ(made.size(), before + 1) << "more than the card came up";
            const Toplevel& shown = made[before];
            EXPECT_EQ(shown.parent, *main) << "the card (xdg_toplevel@" << shown.id << ") is not transient for the main window (xdg_toplevel@"
                                           << made[*main].id << ")";
            EXPECT_EQ(shown.title, card.title);
            PressOn(card.name, card.closeButton);
            if (card.closeButton != std::string("Yes")) {
                ASSERT_TRUE(WaitFor([&] { return Window(card.name).empty(); })) << "the card stayed open";
            }
        }
        ASSERT_TRUE(game.waitForFinished(15000)) << "the game did not end after Yes on the Quit card";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0) << LogTail();
    }

    std::string WestonLog() const
    {
        QFile file(dir.filePath(QStringLiteral("weston.log")));
        file.open(QIODevice::ReadOnly);
        return file.readAll().toStdString();
    }

    // The end of the game's standard error, the protocol log with Qt's messages.
    std::string LogTail() const
    {
        QFile file(log);
        file.open(QIODevice::ReadOnly);
        return file.readAll().right(4000).toStdString();
    }

    QTemporaryDir dir;
    QTemporaryDir runtime;
    QString socket;
    QString log = dir.filePath(QStringLiteral("game-wayland.log"));
    QProcess compositor;
    QProcess game;
    std::vector<Toplevel> made;
};

TEST_F(WaylandProgram, WithThePlatformNamedEveryCardIsTransientForTheMainWindow)
{
    StartGame(QStringLiteral("wayland"));
    PlayEveryCardAndQuit();
}

// What a Wayland-only desktop gives a player who chose nothing: no DISPLAY, no QT_QPA_PLATFORM.
TEST_F(WaylandProgram, WithoutAnXDisplayTheGameUsesWaylandAndQuits)
{
    StartGame(QString());
    PlayEveryCardAndQuit();
}

}  // namespace
