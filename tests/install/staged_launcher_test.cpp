// The installed command, started as the desktop menu starts it: from the home
// folder, through the launcher of a staged install. The cues must still be
// found and played, so a wrong click puts "Badclk.wav" whole on the device.

#include "tests/support/wave_fixture.h"
#include "tests/support/whole_program.h"

#include <QDir>
#include <QSettings>

using namespace wholeprogram;

namespace {

const QString kDataDir = QStringLiteral("/usr/share/games/brambleroute");
const QString kDesktopEntry = QStringLiteral("/usr/share/applications/example.marrowfield.Brambleroute.desktop");

// A generated cue as the device carries it; the cues are 16-bit mono PCM at
// the device's rate behind a plain 44-byte header.
std::vector<float> CueAsDeviceFloats(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() <= 44 || bytes.mid(36, 4) != "data")
        return {};
    const auto u16 = [&](int at) { return static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8; };
    EXPECT_EQ(u16(22), 1) << "channels";
    EXPECT_EQ(u16(24) | u16(26) << 16, 44100) << "rate";
    EXPECT_EQ(u16(34), 16) << "bits";
    std::vector<std::int16_t> samples;
    for (int at = 44; at + 1 < bytes.size(); at += 2)
        samples.push_back(static_cast<std::int16_t>(u16(at)));
    return fixture::AsDeviceFloats(samples);
}

QByteArrayList WindowsOfClass(const QString& windowClass)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--class"), u'^' + windowClass + u'$'});
    search.waitForFinished();
    return search.readAllStandardOutput().split('\n');
}

// Any square beside the knight in its row is never a knight's move away.
int WrongSquareFor(int knight)
{
    return SquareIndex(SquareX(knight) == 8 ? 7 : SquareX(knight) + 1, SquareY(knight));
}

// Where the cue starts in the capture: the generated cues rise from silence, so
// the first sound heard is some samples into the cue.
std::size_t CueStart(const std::vector<float>& captured, const std::vector<float>& cue)
{
    const std::size_t heard = fixture::NextSound(captured, 0);
    const std::size_t lead = fixture::NextSound(cue, 0);
    return heard < captured.size() && heard >= lead ? heard - lead : captured.size();
}

class StagedLauncher : public WholeProgram { };

TEST_F(StagedLauncher, StartedFromHomePlaysAWrongClickCueWhole)
{
    const QString stage = qEnvironmentVariable("BRAMBLEROUTE_STAGE");
    ASSERT_FALSE(stage.isEmpty());
    const std::vector<float> expected = CueAsDeviceFloats(stage + kDataDir + QStringLiteral("/Badclk.wav"));
    ASSERT_FALSE(expected.empty()) << "no readable Badclk.wav in the staged data folder";
    const QString windowClass = QSettings(stage + kDesktopEntry, QSettings::IniFormat)
                                    .value(QStringLiteral("Desktop Entry/StartupWMClass"))
                                    .toString();
    ASSERT_FALSE(windowClass.isEmpty());

    const QString capture = dir.filePath(QStringLiteral("capture.raw"));
    QProcessEnvironment env = game.processEnvironment();
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    env.insert(QStringLiteral("SDL_DISKAUDIOFILE"), capture);
    game.setProcessEnvironment(env);
    game.setWorkingDirectory(QDir::homePath());
    StartAt(kFakeNow);

    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    EXPECT_TRUE(WindowsOfClass(windowClass).contains(QByteArray::number(*window)))
        << "the main window is not of the class the desktop entry names";
    const QRect client = xdisplay::Geometry(*window);
    const int knight = StartSquareAt(kFakeNow);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; }));

    const QPoint at = client.topLeft() + SquareTopLeft(WrongSquareFor(knight)) + QPoint(kSquareWidth / 2, kSquareHeight / 2);
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y())));
    std::vector<float> captured;
    const bool whole = WaitFor([&] {
        captured = fixture::ReadCapture(capture.toStdString());
        const std::size_t start = CueStart(captured, expected);
        return start < captured.size() && fixture::MatchLength(captured, start, expected) == expected.size();
    });
    xdisplay::RequestClose(*window);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);

    const std::size_t start = CueStart(captured, expected);
    ASSERT_LT(start, captured.size()) << "nothing reached the device";
    EXPECT_TRUE(whole) << "the cue matched for " << fixture::MatchLength(captured, start, expected) << " of "
                       << expected.size() << " samples";
}

// Each kind of window the game opens over the main window, and how the player
// opens and closes it.
struct OpenedWindow {
    const char* what;
    QPoint click;  // in the main window; none for a key
    const char* openKey;
    const char* closeKey;
};

// clang-format off
const OpenedWindow kOpenedWindows[] = {
    {"the rules card",  QPoint(130, 282), nullptr, "Return"},
    {"the quit card",   QPoint(130, 374), nullptr, "n"},
    {"the name entry",  QPoint(),         "a",     "Return"},
};
// clang-format on

TEST_F(StagedLauncher, EveryWindowOverTheGameIsTransientForTheMainWindow)
{
    StartAt(kFakeNow);
    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    const QRect client = xdisplay::Geometry(*window);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, StartSquareAt(kFakeNow))) == Looks::Knight; }));

    for (const OpenedWindow& opened : kOpenedWindows) {
        SCOPED_TRACE(opened.what);
        // A key reaches the main window under the pointer, where the clicks left it.
        ASSERT_TRUE(WaitFor([&] { return xdisplay::FocusedWindow().value_or(*window) == *window; })) << "a window stayed open";
        if (opened.openKey) {
            ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key ") + QLatin1String(opened.openKey)));
        } else {
            const QPoint at = client.topLeft() + opened.click;
            ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y())));
        }
        // The window opened is the one that takes the focus from the main window.
        std::optional<std::uint32_t> card;
        ASSERT_TRUE(WaitFor([&] {
            card = xdisplay::FocusedWindow();
            return card && *card != *window;
        })) << "no window took the focus";
        EXPECT_EQ(xdisplay::TransientFor(*card), window);
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key ") + QLatin1String(opened.closeKey)));
    }
    xdisplay::RequestClose(*window);
    ASSERT_TRUE(game.waitForFinished(10000));
}

}  // namespace
