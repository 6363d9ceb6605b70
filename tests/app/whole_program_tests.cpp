/*
 * Starts the game under a set clock with a store of its own, clicks in it with the real pointer
 * and compares the screen with the board's pictures. The expected start square comes from running
 * the game rules inside the test process with the same clock value. The screen changes at its own
 * pace, so a look is first awaited through WaitFor, and only then are the other squares compared
 * at once. SetUp must have prepared the environment before StartAt uses it, and TearDown ends a
 * game that is still running.
 */
#include "../ui/broken_store.h"
#include "high_scores.h"
#include "knight_game.h"
#include "main_window_logic.h"
#include "x_display.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr std::uint32_t kFakeNow = 1700000000;  // even, so the next second draws the same start

// KnightGame reports each change to a BoardView; this one drops them all, so the rules can run
// without a window.
struct NoBoard : BoardView {
    void SetSquareLook(int, SquareLook) override {}
    void SetSquareEnabled(int, bool) override {}
    void SetSquareHintShown(int, bool) override {}
    void AttachSquareMenu(int) override {}
    void SetScoreText(const std::string&) override {}
};

// The clock handed to the game returns the same second however often it is asked, so the start
// square depends on `now` alone.
int StartSquareAt(std::uint32_t now)
{
    NoBoard board;
    KnightGame game(board, [](const char*) {}, [now] { return now; });
    game.NewGame();
    return game.State().KnightIndex;
}

// Takes the first step in the list that stays within 1 to 8 on both axes. From (8, 8) the first
// six steps leave the board and the seventh, {-1, -2}, gives (7, 6). Every square of an 8 by 8
// board has such a step, so -1 is not reached for a valid index.
int KnightMoveFrom(int index)
{
    const int x = SquareX(index), y = SquareY(index);
    for (auto [dx, dy] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}})
        if (x + dx >= 1 && x + dx <= 8 && y + dy >= 1 && y + dy <= 8)
            return SquareIndex(x + dx, y + dy);
    return -1;
}

// An empty result means the file could not be opened: the SHA-256 of even an empty file has 32
// bytes.
QByteArray FileHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The condition is tried before the clock is looked at, so it runs at least once; a slow condition
// can hold the wait past the timeout.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(50);
    }
    return true;
}

// Which of the square looks a grabbed square shows: the nearest picture wins.
class Looks {
public:
    Looks()
    {
        // The order must be that of the enum below, since Of turns the position in looks_ into a
        // Look.
        for (const char* name : {"square_empty", "square_visited", "square_knight"})
            looks_.push_back(QImage(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name)))
                                 .convertToFormat(QImage::Format_RGB32));
    }
    enum Look { Empty, Visited, Knight, Unknown };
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
        // The limit allows a summed colour difference of just under 8 per pixel of a 42 by 38
        // square, 12768 in all. A grab that is off by 2 in each channel sums to 9576 and still
        // counts; one off by 3 sums to 14364 and is Unknown.
        return bestDistance < 42 * 38 * 8 ? best : Unknown;
    }

private:
    static qint64 Distance(const QImage& a, const QImage& b)
    {
        // The largest value can never be below bestDistance, so a picture of another size is never
        // chosen.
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
        // A fatal failure in SetUp keeps the test body from running, so no test tries to start a
        // program without a path.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("BRAMBLEROUTE_BINARY"));
        store = dir.filePath(QStringLiteral("registry.sqlite"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRAMBLEROUTE_REGISTRY"), store);
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // main sets this variable to offscreen for the test process, and the game would inherit it
        // and open no window on the display.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        game.setProcessEnvironment(env);
        game.setWorkingDirectory(qEnvironmentVariable("BRAMBLEROUTE_DATA", QDir::tempPath()));
    }

    void TearDown() override
    {
        // Reached with a live game when a failed assertion left the test early. Waiting after the
        // kill makes sure that the process is gone before its folder is removed.
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished();
        }
    }

    void StartAt(std::uint32_t now)
    {
        // The number after @ is read as seconds since the epoch. The clock runs on from there, so
        // the game may already read the next second when it draws its start.
        game.start(QStringLiteral("faketime"),
            {QStringLiteral("@%1").arg(now), qEnvironmentVariable("BRAMBLEROUTE_BINARY")});
        ASSERT_TRUE(game.waitForStarted());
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

    // Declared before the process, so it is destroyed after it and the store's folder outlasts the
    // game.
    QTemporaryDir dir;
    QString store;
    QProcess game;
    Looks looks;
};

}

TEST_F(WholeProgram, KnightStartsFromTheClockMovesAndClosingSavesNothing)
{
    HighScores table;
    table.Names[0] = "Ada";
    table.Scores[0] = 17;
    SaveHighScoresTo(store.toStdString(), table);
    const QByteArray storeBefore = FileHash(store);
    ASSERT_FALSE(storeBefore.isEmpty());

    StartAt(kFakeNow);
    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    const QRect client = xdisplay::Geometry(*window);
    EXPECT_EQ(client.size(), QSize(639, 479));

    const int knight = StartSquareAt(kFakeNow);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, knight)) == Looks::Knight; }))
        << "the knight is not on square " << knight;
    for (int i = 0; i < 64; ++i)
        if (i != knight)
            EXPECT_EQ(looks.Of(GrabSquare(client, i)), Looks::Empty) << i;
    SaveScreenshot(client, "start.png");

    const int target = KnightMoveFrom(knight);
    const QPoint at = client.topLeft() + SquareTopLeft(target) + QPoint(kSquareWidth / 2, kSquareHeight / 2);
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y())));
    EXPECT_TRUE(WaitFor([&] {
        return looks.Of(GrabSquare(client, target)) == Looks::Knight
            && looks.Of(GrabSquare(client, knight)) == Looks::Visited;
    })) << "the knight did not move from " << knight << " to " << target;
    SaveScreenshot(client, "moved.png");

    xdisplay::RequestClose(*window);
    // The store is compared only after the process has ended, so that a write made on the way out
    // would show too.
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(FileHash(store), storeBefore) << "closing touched the store";
}

TEST_F(WholeProgram, StartUpErrorShowsOnlyTheBoxAndEndsWithZero)
{
    WriteBrokenStore(store.toStdString());
    StartAt(kFakeNow);
    const auto box = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(box.has_value()) << "no error box";
    EXPECT_NE(xdisplay::Geometry(*box).size(), QSize(639, 479)) << "the main window was shown";
    QThread::msleep(300);
    EXPECT_EQ(xdisplay::FindWindow(QStringLiteral("Brambleroute"), 0), box) << "a second window appeared";
    xdisplay::RequestClose(*box);
    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Only for the picture resources; the program under test draws on the display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this object is constructed, so the variable must be set before
    // it.
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
