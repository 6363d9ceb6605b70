#pragma once

// The real game on the test's own accessibility bus, read as a screen reader
// reads it.

#include "tests/app/atspi_client.h"
#include "tests/support/whole_program.h"

#include <string>
#include <vector>

namespace busprogram {

class BusProgram : public wholeprogram::WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) << "run under tools/with-accessibility-bus";
        ASSERT_NE(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"))
            << "run under tools/with-accessibility-bus";
        static const int started = atspi_init();
        ASSERT_GE(started, 0) << "no accessibility bus";
        // The game joins the test's session bus, and so its accessibility bus.
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        game.setProcessEnvironment(env);
    }

    // The game's application object on the desktop.
    atspiclient::Object App() const { return atspiclient::AppOf(game.processId()); }

    // A shown window of the game with this accessible name, and everything shown on it.
    std::vector<atspiclient::Object> Window(const std::string& name, atspiclient::Object* window = nullptr) const
    {
        return atspiclient::ShownWindow(game.processId(), name, window);
    }
};

}  // namespace busprogram
