#include "tests/support/whole_program.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace wholeprogram;

namespace {

constexpr int kKnightSteps[8][2] = {{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}};

bool StuckOn(int square, std::uint64_t visited)
{
    for (const auto& step : kKnightSteps) {
        const int x = SquareX(square) + step[0], y = SquareY(square) + step[1];
        if (x >= 1 && x <= 8 && y >= 1 && y <= 8 && !(visited >> SquareIndex(x, y) & 1))
            return false;
    }
    return true;
}

bool EndWithin(int square, std::uint64_t visited, int movesLeft, std::vector<int>& path)
{
    if (StuckOn(square, visited))
        return true;
    if (movesLeft == 0)
        return false;
    for (const auto& step : kKnightSteps) {
        const int x = SquareX(square) + step[0], y = SquareY(square) + step[1];
        if (x < 1 || x > 8 || y < 1 || y > 8 || (visited >> SquareIndex(x, y) & 1))
            continue;
        const int next = SquareIndex(x, y);
        path.push_back(next);
        if (EndWithin(next, visited | std::uint64_t{1} << next, movesLeft - 1, path))
            return true;
        path.pop_back();
    }
    return false;
}

// The squares to click, in order, for a game from `start` that ends as soon
// as it can; no square needs more than seven moves.
std::vector<int> ShortestGameFrom(int start)
{
    std::vector<int> path;
    for (int moves = 1; moves <= 8; ++moves)
        if (EndWithin(start, std::uint64_t{1} << start, moves, path))
            return path;
    return {};
}

// Keys go to the window holding the X input focus; a window that is mapped
// may not hold it yet.
bool HasInputFocus(std::uint32_t window)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool focused = reply && reply->focus == window;
    std::free(reply);
    xcb_disconnect(c);
    return focused;
}

class TwoGames : public WholeProgram {
protected:
    bool ClickSquare(int index) const
    {
        const QPoint at = client.topLeft() + SquareTopLeft(index) + QPoint(kSquareWidth / 2, kSquareHeight / 2);
        return xdisplay::Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
    }

    // Clicks through the game; each move is seen on the board before the next.
    void Play(const std::vector<int>& squares)
    {
        for (std::size_t k = 0; k < squares.size(); ++k) {
            ASSERT_TRUE(ClickSquare(squares[k]));
            if (k + 1 < squares.size()) {
                ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, squares[k])) == Looks::Knight; }))
                    << "the knight did not reach square " << squares[k];
            }
        }
    }

    // The knight's square on a board that shows a new game; -1 otherwise.
    int NewBoardKnight() const
    {
        const QImage board = xdisplay::Grab(client);
        int knight = -1;
        for (int i = 0; i < kSquareCount; ++i) {
            const Looks::Look look
                = looks.Of(board.copy(QRect(SquareTopLeft(i), QSize(kSquareWidth, kSquareHeight))));
            if (look == Looks::Knight && knight < 0)
                knight = i;
            else if (look != Looks::Empty)
                return -1;
        }
        return knight;
    }

    // Waits for the window to come up and take the keyboard, then sends `keys`.
    void Answer(const char* window, const QString& keys)
    {
        const auto found = xdisplay::FindWindow(QLatin1String(window), 10000);
        ASSERT_TRUE(found) << "no " << window;
        ASSERT_TRUE(WaitFor([&] { return HasInputFocus(*found); })) << window << " never took the keyboard";
        ASSERT_TRUE(xdisplay::Xdotool(keys));
    }

    QRect client;
};

}

TEST_F(TwoGames, YesThenASecondGameOnTheNewBoardStoresBothResults)
{
    const int firstStart = SquareIndex(2, 3);
    StartAt(testsupport::ClockForStartSquare(firstStart, kFakeNow));
    const auto window = xdisplay::FindWindow(QStringLiteral("Brambleroute"), 20000);
    ASSERT_TRUE(window.has_value()) << "no main window";
    client = xdisplay::Geometry(*window);
    ASSERT_TRUE(WaitFor([&] { return looks.Of(GrabSquare(client, firstStart)) == Looks::Knight; }));

    const std::vector<int> first = ShortestGameFrom(firstStart);
    ASSERT_EQ(first.size(), 3u);
    Play(first);
    Answer("Play again?", QStringLiteral("key y"));
    Answer("Enter your name", QStringLiteral("type --delay 20 Ada"));
    ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key Return")));

    int secondStart = -1;
    ASSERT_TRUE(WaitFor([&] { return (secondStart = NewBoardKnight()) >= 0; })) << "no new game after Yes";
    SaveScreenshot(client, "second_game.png");
    const std::vector<int> second = ShortestGameFrom(secondStart);
    ASSERT_FALSE(second.empty()) << "no short game from square " << secondStart;
    Play(second);
    // The field offers the name typed after the first game; Enter keeps it.
    Answer("Play again?", QStringLiteral("key n"));
    Answer("Enter your name", QStringLiteral("key Return"));

    ASSERT_TRUE(game.waitForFinished(10000));
    EXPECT_EQ(game.exitCode(), 0);
    HighScores stored;
    LoadHighScoresFrom(store.toStdString(), stored);
    // The newer result stands above an older one of the same score.
    EXPECT_EQ(stored.Names[0], "Ada");
    EXPECT_EQ(stored.Scores[0], static_cast<int>(second.size()) + 1);
    EXPECT_EQ(stored.Names[1], "Ada");
    EXPECT_EQ(stored.Scores[1], 4);
    for (int place = 2; place < kHighScorePlaces; ++place) {
        EXPECT_EQ(stored.Names[place], "") << place;
        EXPECT_EQ(stored.Scores[place], 0) << place;
    }
}
