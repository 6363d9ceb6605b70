/*
 * Plays the knight game's rules without a window: a recording board stands in for the display and
 * a plain number for the clock, so each test fixes the start square, clicks squares and compares
 * the state and the logged board calls. The Game fixture joins the three parts and has a game
 * already started when a test gets it. Squares are named by column and row from 1 to 8, or by an
 * index from 0 that runs along the rows, so column 3, row 3 is 2 + 8 * 2 = 18. The later tests
 * play whole tours, which a small search finds without using the rules under test.
 */
#include "game/game_random.h"
#include "game/knight_game.h"
#include "tests/support/recording_board.h"
#include "tests/support/start_square.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The callbacks given to rules capture this, so a Game has to stay where it was built; a copy's
// rules would still call into the first object.
struct Game {
    explicit Game(std::uint32_t now)
        : clock(now), rules(
                          board, [this](const char* name) { board.PlayCue(name); }, [this] { return clock; })
    {
        // The end of the game goes into the same log as the board's calls, so a test can check
        // that it comes after the last drawing and not just that it happened.
        rules.SetGameOver([this] {
            ++gameOvers;
            board.calls.push_back("GameOver");
        });
        rules.NewGame();
        // Starting a game draws the board too. Dropping those calls lets a test compare the log
        // with what its own clicks caused; the looks, hints and score text the board holds are
        // kept.
        board.calls.clear();
    }
    // Looks up a clock value that leads to the wanted square, since the rules take their start
    // from the clock alone.
    Game(int x, int y) : Game(testsupport::ClockForStartSquare(SquareIndex(x, y))) { }

    void Click(int x, int y) { rules.b0Click(SquareIndex(x, y)); }
    // This refers to the live state, which changes with the next click; a test that needs the
    // earlier values must copy it.
    const GameState& state() const { return rules.State(); }

    // Members are built in this order, so clock and board exist before rules is handed them. The
    // clock is read at each call, so a test can change it between two games.
    std::uint32_t clock;
    RecordingBoard board;
    KnightGame rules;
    int gameOvers = 0;
};

TEST(GameRandom, DrawsAreBits16To30OfTheNextState)
{
    // Each draw first steps the state to state * 22695477 + 1. From 0 that gives 1, whose upper
    // bits are 0; the next state is 22695478, and shifted right by 16 that is 346. Seed 1 starts
    // one step further along the same sequence, so its first draw is 346 as well.
    GameRandom::Seed(0);
    EXPECT_EQ(GameRandom::Draw(), 0);
    EXPECT_EQ(GameRandom::Draw(), 346);
    GameRandom::Seed(1);
    EXPECT_EQ(GameRandom::Draw(), 346);
    EXPECT_EQ(GameRandom::Draw(), 130);
    GameRandom::Seed(0xFFFFFFFFu);  // the product wraps modulo 2^32
    // Modulo 2^32 the next state is 4272271820. Shifted by 16 it is 65189, and the mask drops bit
    // 31, which leaves 32421.
    EXPECT_EQ(GameRandom::Draw(), static_cast<int>(((0xFFFFFFFFu * 22695477u + 1u) >> 16) & 32767u));
}

TEST(NewGame, StartSquareComesFromHalfTheClock)
{
    const struct {
        std::uint32_t clock;
        int index;
    } cases[] = {{0, 16}, {1, 16}, {2, 18}, {3, 18}};
    for (const auto& c : cases) {
        Game game(c.clock);
        EXPECT_EQ(game.state().KnightIndex, c.index) << "clock " << c.clock;
        EXPECT_EQ(game.state().KnightX, SquareX(c.index));
        EXPECT_EQ(game.state().KnightY, SquareY(c.index));
    }
    // The last k gives the clocks 0xFFFFFFFE and 0xFFFFFFFF, so the pairing is checked up to the
    // top of the 32-bit range.
    for (std::uint32_t k : {17u, 1700000000u, 0x7FFFFFFFu}) {
        Game even(2 * k), odd(2 * k + 1);
        EXPECT_EQ(even.state().KnightIndex, odd.state().KnightIndex) << "k " << k;
    }
}

TEST(NewGame, EverySquareCanBeTheStart)
{
    std::set<int> starts;
    // Steps by 2 because an odd clock repeats the start of the even one below it. The loop stops
    // as soon as all 64 squares have turned up, and gives up after 4096 different starts.
    for (std::uint32_t t = 0; t < 2 * 4096 && starts.size() < 64; t += 2)
        starts.insert(Game(t).state().KnightIndex);
    EXPECT_EQ(starts.size(), 64u);
}

TEST(NewGame, LeavesOneKnightOnAFreshBoard)
{
    Game game(2);  // start square 18: column 3, row 3
    const GameState& s = game.state();
    EXPECT_EQ(s.Score, 1);
    EXPECT_EQ(game.board.scoreText, "1");
    EXPECT_EQ(s.ClickIndex, 18);
    EXPECT_EQ(s.ClickX, 3);
    EXPECT_EQ(s.ClickY, 3);
    for (int i = 0; i < kSquareCount; ++i) {
        const auto& square = game.board.squares[i];
        EXPECT_TRUE(square.enabled) << i;
        EXPECT_EQ(square.look, i == 18 ? SquareLook::KnightLook : SquareLook::EmptyLook) << i;
        EXPECT_EQ(square.hintShown, i == 18) << i;
        EXPECT_EQ(s.Visited[i], i == 18 ? 1 : 0) << i;
        EXPECT_EQ(square.hasMenu, i == 18) << i;
    }
}

TEST(NewGame, ReopensTheBoardOfTheLastGameButKeepsMenus)
{
    Game game(3, 3);
    game.Click(5, 4);
    // Moves the clock on so that the second game starts elsewhere. On the same square the knight
    // would cover up whether the old start was reopened, which is what the ASSERT_NE below guards.
    game.clock += 100;
    game.rules.NewGame();
    const int start = game.state().KnightIndex;
    const int left = SquareIndex(3, 3);
    ASSERT_NE(start, left);
    EXPECT_EQ(game.board.squares[left].look, SquareLook::EmptyLook);
    EXPECT_TRUE(game.board.squares[left].enabled);
    EXPECT_FALSE(game.board.squares[left].hintShown);
    EXPECT_EQ(game.state().Visited[left], 0);
    EXPECT_TRUE(game.board.squares[left].hasMenu);
    EXPECT_EQ(game.state().Score, 1);
}

// Compares the whole log, so repeated calls count: the look, hint and menu calls come twice, and
// the menu call names the square just left, 18, not the new one.
TEST(Move, BoardCallsComeInTheirOrder)
{
    Game game(3, 3);  // index 18
    game.Click(5, 4);  // index 28
    // clang-format off
    const std::vector<std::string> expected = {
        "cue Clk.wav",
        "look 18 visited", "hint 18 off", "enabled 18 off",
        "look 28 knight", "hint 28 on", "menu 18",
        "look 28 knight", "hint 28 on", "menu 18",
        "score 2",
    };
    // clang-format on
    EXPECT_EQ(game.board.calls, expected);
    EXPECT_EQ(game.state().KnightIndex, 28);
    EXPECT_EQ(game.state().KnightX, 5);
    EXPECT_EQ(game.state().KnightY, 4);
    EXPECT_EQ(game.state().Visited[28], 1);
    EXPECT_EQ(game.state().Score, 2);
}

TEST(Move, ClickDistancesDecideTheMove)
{
    const struct {
        int fromX, fromY, toX, toY;
        bool moves;
    } cases[] = {
        // clang-format off
        // the eight knight moves
        {4, 4, 5, 6, true},
        {4, 4, 3, 6, true},
        {4, 4, 5, 2, true},
        {4, 4, 3, 2, true},
        {4, 4, 6, 5, true},
        {4, 4, 2, 5, true},
        {4, 4, 6, 3, true},
        {4, 4, 2, 3, true},
        {4, 4, 4, 4, false},  // the knight's own square
        {4, 4, 5, 5, false},
        {4, 4, 4, 6, false},
        {4, 4, 6, 6, false},
        {4, 4, 7, 5, false},
        {4, 4, 4, 5, false},
        {4, 4, 8, 8, false},
        {1, 1, 2, 3, true},   // corner
        {1, 1, 3, 2, true},   // corner
        {1, 1, 2, 2, false},  // corner
        {8, 8, 7, 6, true},   // other corners
        {8, 8, 6, 7, true},   // other corners
        {8, 1, 6, 2, true},   // other corners
        {1, 5, 3, 4, true},   // edges: no wrap-around
        {1, 5, 2, 7, true},   // edges: no wrap-around
        {8, 4, 1, 5, false},  // edges: no wrap-around
        // clang-format on
    };
    for (const auto& c : cases) {
        Game game(c.fromX, c.fromY);
        // A copy, so that the click below cannot change the values it is compared with.
        const GameState before = game.state();
        game.Click(c.toX, c.toY);
        const auto where = "from " + std::to_string(c.fromX) + "," + std::to_string(c.fromY) + " to "
            + std::to_string(c.toX) + "," + std::to_string(c.toY);
        if (c.moves) {
            EXPECT_EQ(game.board.calls.front(), "cue Clk.wav") << where;
            EXPECT_EQ(game.state().KnightIndex, SquareIndex(c.toX, c.toY)) << where;
            EXPECT_EQ(game.state().Score, 2) << where;
        } else {
            // A refused click makes a sound and draws nothing, so the log holds this one entry.
            // The clicked square is still stored as the last click, while knight and score stay.
            EXPECT_EQ(game.board.calls, std::vector<std::string>{"cue Badclk.wav"}) << where;
            EXPECT_EQ(game.state().KnightIndex, before.KnightIndex) << where;
            EXPECT_EQ(game.state().Score, 1) << where;
            EXPECT_EQ(game.state().ClickIndex, SquareIndex(c.toX, c.toY)) << where;
            EXPECT_EQ(game.board.scoreText, "1") << where;
        }
        EXPECT_EQ(game.gameOvers, 0) << where;
    }
}

// The shortest game and its mirror images: each ends in a corner whose two
// knight moves lead to squares already left, so every edge of the board is
// where some game must end.
TEST(GameEnd, ShortestGameEndsInsideItsLastClick)
{
    // Top left, for example: from 2,3 to 4,4 to 3,2 to 1,1. The corner's only knight moves lead to
    // 2,3 and 3,2, both already left, so the game ends with four squares counted.
    const struct {
        const char* corner;
        int x[4], y[4];  // the start square, then the three moves
    } cases[] = {
        {"top left", {2, 4, 3, 1}, {3, 4, 2, 1}},
        {"top right", {7, 5, 6, 8}, {3, 4, 2, 1}},
        {"bottom left", {2, 4, 3, 1}, {6, 5, 7, 8}},
        {"bottom right", {7, 5, 6, 8}, {6, 5, 7, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        Game game(c.x[0], c.y[0]);
        game.Click(c.x[1], c.y[1]);
        game.Click(c.x[2], c.y[2]);
        EXPECT_EQ(game.gameOvers, 0);
        // Keeps only the last click's calls, so that the first entry is that move's sound.
        game.board.calls.clear();
        game.Click(c.x[3], c.y[3]);
        EXPECT_EQ(game.gameOvers, 1);
        EXPECT_EQ(game.state().Score, 4);
        EXPECT_EQ(game.board.scoreText, "4");
        // The move is drawn in full before the end of the game starts.
        ASSERT_FALSE(game.board.calls.empty());
        EXPECT_EQ(game.board.calls.front(), "cue Clk.wav");
        EXPECT_EQ(game.board.calls.back(), "GameOver");
        EXPECT_EQ(game.board.calls[game.board.calls.size() - 2], "score 4");
    }
}

TEST(GameEnd, WrongClicksNeverEndAGame)
{
    Game game(2, 3);
    game.Click(4, 4);
    game.Click(3, 2);
    // The knight stands on 3,2, and the squares left out are its knight moves that lie on the
    // board. Its own square stays in as a wrong click. As no click here moves the knight, the list
    // holds for the whole loop.
    for (int i = 0; i < kSquareCount; ++i)
        if (game.board.squares[i].enabled && i != SquareIndex(1, 1) && i != SquareIndex(5, 1)
            && i != SquareIndex(5, 3) && i != SquareIndex(4, 4) && i != SquareIndex(1, 3)
            && i != SquareIndex(2, 4))
            game.rules.b0Click(i);
    EXPECT_EQ(game.gameOvers, 0);
    EXPECT_EQ(game.state().Score, 3);
}

// Warnsdorff's rule: go where the fewest onward moves remain.
std::vector<int> FindTour(int start)
{
    const int dx[] = {1, -1, 1, -1, 2, -2, 2, -2};
    const int dy[] = {2, 2, -2, -2, 1, 1, -1, -1};
    std::vector<bool> seen(64);
    std::vector<int> path{start};
    seen[start] = true;
    // Counts the unseen squares a knight's move from i, here with columns and rows from 0. The
    // bounds are tested first, so seen is never read outside the board.
    auto onward = [&](int i) {
        int n = 0;
        for (int k = 0; k < 8; ++k) {
            const int x = i % 8 + dx[k], y = i / 8 + dy[k];
            n += x >= 0 && x < 8 && y >= 0 && y < 8 && !seen[x + 8 * y];
        }
        return n;
    };
    while (path.size() < 64) {
        // Nine is more than the eight moves a knight can have, so the first candidate is always
        // taken, even one with no onward move, as the last square of a tour must be. On a tie the
        // earlier direction stays, which makes the path repeatable.
        int best = -1, bestCount = 9;
        for (int k = 0; k < 8; ++k) {
            const int x = path.back() % 8 + dx[k], y = path.back() / 8 + dy[k];
            if (x < 0 || x > 7 || y < 0 || y > 7 || seen[x + 8 * y])
                continue;
            const int count = onward(x + 8 * y);
            if (count < bestCount) {
                best = x + 8 * y;
                bestCount = count;
            }
        }
        // The search never steps back, so it can get stuck; the path is then shorter than 64 and
        // callers must check its size.
        if (best < 0)
            break;
        seen[best] = true;
        path.push_back(best);
    }
    return path;
}

TEST(GameEnd, CompleteTourScores64)
{
    Game game(1, 1);
    const std::vector<int> tour = FindTour(0);
    ASSERT_EQ(tour.size(), 64u);
    // The tour's first entry is the square the knight already stands on, so 63 clicks follow, and
    // 1 + 63 gives the score of 64.
    for (std::size_t k = 1; k < tour.size(); ++k) {
        ASSERT_EQ(game.gameOvers, 0) << "ended early at move " << k;
        game.rules.b0Click(tour[k]);
    }
    EXPECT_EQ(game.gameOvers, 1);
    EXPECT_EQ(game.state().Score, 64);
    EXPECT_EQ(game.board.scoreText, "64");
    int visitedLooks = 0;
    for (const auto& square : game.board.squares)
        visitedLooks += square.look == SquareLook::VisitedLook;
    // All squares but the one the knight ends on.
    EXPECT_EQ(visitedLooks, 63);
    EXPECT_EQ(game.board.squares[tour.back()].look, SquareLook::KnightLook);
}

// Whether, somewhere along the tour, every open square a knight's move from
// the knight lies where `on` says: a wrong edge test there ends the game early.
template <typename Where>
bool SomeWayOutOnlyOn(const std::vector<int>& tour, Where on)
{
    std::vector<bool> visited(64);
    // Leaves out the last square of the tour, from which no way on is left.
    for (std::size_t k = 0; k + 1 < tour.size(); ++k) {
        visited[tour[k]] = true;
        int open = 0, there = 0;
        for (auto [dx, dy] : {std::pair{1, 2}, {2, 1}, {-1, 2}, {-2, 1}, {1, -2}, {2, -1}, {-1, -2}, {-2, -1}}) {
            const int x = SquareX(tour[k]) + dx, y = SquareY(tour[k]) + dy;
            if (x < 1 || x > 8 || y < 1 || y > 8 || visited[SquareIndex(x, y)])
                continue;
            ++open;
            there += on(x, y);
        }
        // One open square on row 8 and another on row 7 give open 2 and there 1, which does not
        // count: the second would keep the game going even if row 8 were missed.
        if (open > 0 && there == open)
            return true;
    }
    return false;
}

// Tours from every square where the search finds one. Among them are tours
// whose only way on, at some point, lies in the last row or the last column,
// or in the first: each edge of the end test is needed to finish them.
TEST(GameEnd, CompleteToursFromManyStartsEndOnlyAfterTheLastMove)
{
    int tours = 0;
    bool lastRow = false, lastColumn = false, firstRow = false, firstColumn = false;
    for (int start = 0; start < kSquareCount; ++start) {
        const std::vector<int> tour = FindTour(start);
        // A start from which the search got stuck is skipped; the minimum of 32 tours below keeps
        // the test from passing with hardly any games played.
        if (tour.size() != 64u)
            continue;
        ++tours;
        lastRow |= SomeWayOutOnlyOn(tour, [](int, int y) { return y == 8; });
        lastColumn |= SomeWayOutOnlyOn(tour, [](int x, int) { return x == 8; });
        firstRow |= SomeWayOutOnlyOn(tour, [](int, int y) { return y == 1; });
        firstColumn |= SomeWayOutOnlyOn(tour, [](int x, int) { return x == 1; });

        Game game(testsupport::ClockForStartSquare(start));
        ASSERT_EQ(game.state().KnightIndex, start);
        for (std::size_t k = 1; k < tour.size(); ++k) {
            ASSERT_EQ(game.gameOvers, 0) << "from square " << start << ", ended early at move " << k;
            game.rules.b0Click(tour[k]);
        }
        EXPECT_EQ(game.gameOvers, 1) << "from square " << start;
        EXPECT_EQ(game.state().Score, 64) << "from square " << start;
    }
    EXPECT_GE(tours, 32);
    EXPECT_TRUE(lastRow);
    EXPECT_TRUE(lastColumn);
    EXPECT_TRUE(firstRow);
    EXPECT_TRUE(firstColumn);
}

}
