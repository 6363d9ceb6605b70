#pragma once

// The real program under a private X server, started at a fixed clock on a
// store of the test's own, driven with xdotool and watched by its pixels.

#include "game/knight_game.h"
#include "scores/high_scores.h"
#include "tests/support/knight_move.h"
#include "tests/support/start_square.h"
#include "tests/support/wait_until.h"
#include "tests/support/x_display.h"
#include "ui/main_window_logic.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include <unistd.h>

namespace wholeprogram {

using testsupport::kFakeNow;
using testsupport::KnightMoveFrom;
using testsupport::StartSquareAt;

inline QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// What a whole-program test waits to see of the game, looked at every 50 ms.
inline bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return fixture::WaitUntil(condition, std::chrono::milliseconds(timeoutMs), std::chrono::milliseconds(50));
}

// Which of the square looks a grabbed square shows: the nearest picture wins.
class Looks {
public:
    Looks()
    {
        for (const char* name : {"square_empty", "square_visited", "square_knight"})
            looks_.push_back(QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
                                 .convertToFormat(QImage::Format_RGB32));
    }
    enum Look {
        Empty,
        Visited,
        Knight,
        Unknown
    };
    Look Of(const QImage& grabbed) const
    {
        Look best = Unknown;
        qint64 bestDistance = std::numeric_limits<qint64>::max();
        for (int look = 0; look < 3; ++look) {
            const qint64 d = Distance(grabbed, looks_[look]);
            if (d < bestDistance) {
                bestDistance = d;
                best = static_cast<Look>(look);
            }
        }
        return bestDistance < 42 * 38 * 8 ? best : Unknown;
    }

private:
    static qint64 Distance(const QImage& a, const QImage& b)
    {
        if (a.size() != b.size())
            return std::numeric_limits<qint64>::max();
        qint64 sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
            }
        return sum;
    }
    std::vector<QImage> looks_;
};

class WholeProgram : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("BRAMBLEROUTE_BINARY"));
        store = dir.filePath(QStringLiteral("registry.sqlite"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRAMBLEROUTE_REGISTRY"), store);
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // Neither Qt nor SDL may start a session bus of its own for the game.
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        PassSanitizerOptions(env);
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(qEnvironmentVariable("BRAMBLEROUTE_DATA", QDir::tempPath()));
        // A group of its own lets a failed test take the game down with
        // whatever it started (the staged launcher is a shell), so no stray
        // window meets the next test.
        game.setChildProcessModifier([] { ::setsid(); });
    }

    void TearDown() override
    {
        if (game.state() != QProcess::NotRunning) {
            ::kill(-static_cast<pid_t>(game.processId()), SIGKILL);
            game.waitForFinished();
        }
        // libfaketime keeps a semaphore and a shared counter in /dev/shm, named
        // after the process; a killed game, or the launcher shell that became
        // the game, leaves them there.
        if (gamePid_ > 0)
            for (const char* name : {"/dev/shm/sem.faketime_sem_", "/dev/shm/faketime_shm_"})
                QFile::remove(QLatin1String(name) + QString::number(gamePid_));
        ExpectNoSanitizerReport();
        // The server takes a dead client's windows down in its own time; the
        // next test must not find this game's window in place of its own.
        EXPECT_TRUE(WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0); }))
            << "a window of the game outlived it";
    }

    // The wall clock stands still at `now`: on a loaded machine the game may
    // read it seconds after it starts. The monotonic clock runs on, for Qt's
    // timers. libfaketime is preloaded directly: the faketime wrapper keeps a
    // semaphore named after its process id in /dev/shm, which a killed test
    // leaves behind, and a later wrapper that gets the same id cannot start.
    void StartAt(std::uint32_t now)
    {
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("TZ"), QStringLiteral("UTC"));
        const QString preload = env.value(QStringLiteral("LD_PRELOAD"));
        env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(BRAMBLEROUTE_LIBFAKETIME) + (preload.isEmpty() ? QString() : u' ' + preload));
        env.insert(QStringLiteral("FAKETIME"),
                   QDateTime::fromSecsSinceEpoch(now, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
        env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
        game.setProcessEnvironment(env);
        game.start(qEnvironmentVariable("BRAMBLEROUTE_BINARY"), {});
        ASSERT_TRUE(game.waitForStarted());
        gamePid_ = game.processId();
    }

    // Sends keys with xdotool once `window` holds the input focus.
    static bool KeysTo(std::optional<std::uint32_t> window, const QString& arguments)
    {
        if (!window) {
            ADD_FAILURE() << "no window to send \"" << arguments.toStdString() << "\" to";
            return false;
        }
        if (!xdisplay::WaitForFocus(*window, 10000)) {
            ADD_FAILURE() << "the window never got the focus for \"" << arguments.toStdString() << '"';
            return false;
        }
        return xdisplay::Xdotool(arguments);
    }

    QImage GrabSquare(const QRect& client, int index) const
    {
        return xdisplay::Grab(QRect(client.topLeft() + SquareTopLeft(index), QSize(kSquareWidth, kSquareHeight)));
    }

    void SaveScreenshot(const QRect& client, const char* name) const
    {
        const QString folder = qEnvironmentVariable("BRAMBLEROUTE_SCREENSHOTS");
        if (!folder.isEmpty())
            xdisplay::Grab(client).save(folder + u'/' + QLatin1String(name));
    }

    // A sanitizer built into the game writes its reports into the test's
    // folder. libfaketime's preload comes before the sanitizer's runtime, which
    // the runtime accepts only when told to. Qt's libraries keep no frame
    // pointers, so only the slow unwinder follows a leak's stack through them
    // to the Qt function that tools/lsan-suppressions.txt names.
    void PassSanitizerOptions(QProcessEnvironment& env) const
    {
        const QString log = QStringLiteral("log_path=") + dir.filePath(QStringLiteral("sanitizer"));
        for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}) {
            const QString variable = QLatin1String(name);
            QString options = env.value(variable);
            if (!options.isEmpty())
                options += u':';
            if (variable == QLatin1String("ASAN_OPTIONS"))
                options += QStringLiteral("verify_asan_link_order=0:fast_unwind_on_malloc=0:");
            env.insert(variable, options + log);
        }
    }

    void ExpectNoSanitizerReport() const
    {
        const QDir folder(dir.path());
        for (const QString& name : folder.entryList({QStringLiteral("sanitizer*")}, QDir::Files)) {
            QFile report(folder.filePath(name));
            report.open(QIODevice::ReadOnly);
            ADD_FAILURE() << "sanitizer report from the game:\n"
                          << report.readAll().toStdString();
        }
    }

    QTemporaryDir dir;
    QString store;
    QProcess game;
    Looks looks;

private:
    qint64 gamePid_ = 0;
};

}  // namespace wholeprogram
