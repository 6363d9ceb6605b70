#pragma once

// The game with its sound captured to files, pieces of music in a folder of
// the test's own, the music panel driven as a player drives it, and the music
// program (brambleroute-music) found among the game's children.

#include "tests/support/midi_fixture.h"
#include "tests/support/whole_program.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <optional>

namespace wholeprogram {

// Where the music button and the panel's controls sit within the main window.
inline const QPoint kMusicButton(130, 189);
inline const QPoint kRulesButton(130, 282);
inline const QPoint kQuitButton(130, 374);
inline const QRect kPanel(199, 169, 127, 41);
inline const QPoint kNoteButton = kPanel.topLeft() + QPoint(6 + 14, 6 + 14);
inline const QPoint kPlayButton = kPanel.topLeft() + QPoint(36 + 14, 5 + 15);

class Music : public WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        capture = dir.filePath(QStringLiteral("sound.raw"));
        musicCapture = capture + QStringLiteral(".music");
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
        env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), capture);
        env.insert(QStringLiteral("HOME"), dir.path());
        // No desktop here: the dialog is Qt's own, whatever the caller's session says.
        for (const char* name : {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"})
            env.remove(QLatin1String(name));
        game.setProcessEnvironment(env);

        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("tunes")));
        tune = WriteTune(QStringLiteral("organ.mid"), fixture::NotesPiece(120).bytes);  // a minute long
    }

    // A file of `bytes` in the tunes folder; its path.
    QString WriteTune(const QString& name, const std::string& bytes) const
    {
        const QString path = dir.filePath(QStringLiteral("tunes/") + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
        return path;
    }

    // The game at its fixed clock, its window found and its knight drawn.
    bool Launch()
    {
        StartAt(kFakeNow);
        const auto mainWindow = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
        if (!mainWindow)
            return false;
        window = *mainWindow;
        client = xdisplay::Geometry(window);
        const int knight = StartSquareAt(kFakeNow);
        return WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; });
    }

    bool OpenPanel()
    {
        return !PanelShown() && Click(kMusicButton) && WaitFor([&] { return PanelShown(); });
    }

    // The note button, then `path` typed into Qt's dialog and Return pressed
    // once, with its list of completions open so no race decides what Return
    // does. How long the dialog took to show, in ms; nullopt when it did not
    // show or did not go.
    std::optional<qint64> Choose(const QString& path)
    {
        const int windows = VisibleWindows();
        QElapsedTimer clock;
        clock.start();
        if (!Click(kNoteButton))
            return std::nullopt;
        const auto dialog = xdisplay::FindWindow(QStringLiteral("Open"), 10000);
        const qint64 shown = clock.elapsed();
        if (!dialog || !KeysTo(dialog, QStringLiteral("type --delay 10 %1").arg(path)))
            return std::nullopt;
        if (!WaitFor([&] { return VisibleWindows() > windows + 1; }))
            return std::nullopt;
        if (!KeysTo(dialog, QStringLiteral("key Return")))
            return std::nullopt;
        if (!WaitFor([] { return !xdisplay::FindWindow(QStringLiteral("Open"), 0); }, 20000))
            return std::nullopt;
        return shown;
    }

    // Quit, then Yes on the card; how long the game took to end after the
    // answer, in ms, or nullopt when it did not end within `limitMs`.
    std::optional<qint64> QuitWithYes(int limitMs = 10000)
    {
        if (!Click(kQuitButton) || !KeysTo(xdisplay::FindWindow(QStringLiteral("Quit?"), 10000), QStringLiteral("key y")))
            return std::nullopt;
        QElapsedTimer clock;
        clock.start();
        if (!game.waitForFinished(limitMs))
            return std::nullopt;
        return clock.elapsed();
    }

    bool Click(QPoint inWindow) const
    {
        const QPoint at = client.topLeft() + inWindow;
        return xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
    }

    qint64 CapturedBytes() const { return QFileInfo(musicCapture).size(); }

    // Whether the capture holds a sample louder than a whisper after its
    // first `from` bytes.
    bool MusicCaptured(qint64 from = 0) const
    {
        QFile file(musicCapture);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(from))
            return false;
        const QByteArray bytes = file.readAll();
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(float)); ++i)
            if (std::fabs(samples[i]) > 0.01f)
                return true;
        return false;
    }

    static int VisibleWindows()
    {
        QProcess search;
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), QStringLiteral(".*")});
        search.waitForFinished();
        return static_cast<int>(search.readAllStandardOutput().count('\n'));
    }

    bool PanelShown() const
    {
        // The panel's field has its gold frame down the left edge.
        const QImage grabbed = xdisplay::Grab(QRect(client.topLeft() + kPanel.topLeft(), QSize(1, kPanel.height())));
        const QRgb edge = grabbed.pixel(0, kPanel.height() / 2);
        return qRed(edge) > 150 && qBlue(edge) < 100;
    }

    // Whether the bar's Play button shows its coloured picture: the piece
    // is open, so a click on it plays.
    bool PlayLit() const
    {
        const QPoint at = client.topLeft() + kPanel.topLeft() + QPoint(36, 5);
        const QImage grabbed = xdisplay::Grab(QRect(at, QSize(29, 30)));
        for (int y = 0; y < grabbed.height(); ++y)
            for (int x = 0; x < grabbed.width(); ++x) {
                const QRgb p = grabbed.pixel(x, y);
                if (qGreen(p) > qRed(p) + 60 && qGreen(p) > qBlue(p) + 60)
                    return true;
            }
        return false;
    }

    // The music program the game runs now, or 0.
    qint64 MusicProgram() const
    {
        QDirIterator entries(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
        while (entries.hasNext()) {
            bool number = false;
            const qint64 pid = entries.next().section(u'/', -1).toLongLong(&number);
            if (number && Alive(pid) && ParentOf(pid) == game.processId()
                && QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/brambleroute-music")))
                return pid;
        }
        return 0;
    }

    // Whether `pid` runs (a process that ended but was not yet reaped does not).
    static bool Alive(qint64 pid)
    {
        const std::optional<QByteArray> stat = Stat(pid);
        if (!stat)
            return false;
        const char state = stat->at(0);
        return state != 'Z' && state != 'X';
    }

    // A line of /proc/<pid>/status after its name, such as "Cpus_allowed_list".
    static std::optional<QByteArray> StatusText(qint64 pid, const char* name)
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        if (!status.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray key = QByteArray(name) + ':';
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith(key))
                return line.mid(key.size()).trimmed();
        return std::nullopt;
    }
    // A number there, such as "VmRSS" (in kB) or "Threads".
    static std::optional<qint64> StatusField(qint64 pid, const char* name)
    {
        const std::optional<QByteArray> text = StatusText(pid, name);
        return text ? std::optional<qint64>(text->split(' ').first().toLongLong()) : std::nullopt;
    }

    QString capture;
    QString musicCapture;  // the music program's own stream
    QString tune;
    std::uint32_t window = 0;
    QRect client;

private:
    // /proc/<pid>/stat from its state on, past the name, which may hold anything.
    static std::optional<QByteArray> Stat(qint64 pid)
    {
        QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray stat = file.readAll();
        const qsizetype name = stat.lastIndexOf(')');
        if (name < 0 || stat.size() < name + 3)
            return std::nullopt;
        return stat.mid(name + 2);
    }
    static qint64 ParentOf(qint64 pid)
    {
        const std::optional<QByteArray> stat = Stat(pid);
        return stat ? stat->split(' ').value(1).toLongLong() : 0;
    }
};

}  // namespace wholeprogram
