// The cost of one click on the board, against a new game in the same run.
#include "game/board_view.h"
#include "game/knight_game.h"

#include <benchmark/benchmark.h>

namespace {

class CountingBoard : public BoardView {
public:
    void SetSquareLook(int i, SquareLook look) override { sink += i + static_cast<int>(look); }
    void SetSquareEnabled(int i, bool on) override { sink += i + on; }
    void SetSquareHintShown(int i, bool on) override { sink += i + on; }
    void AttachSquareMenu(int i) override { sink += i; }
    void SetScoreText(const std::string& text) override { sink += static_cast<long>(text.size()); }
    long sink = 0;
};

// A new game is the baseline: a valid click on top of it should cost a
// small fraction of setting up the 64 squares.
void BM_NewGame(benchmark::State& state)
{
    CountingBoard board;
    KnightGame game(
        board, [](const char*) {}, [] { return 2u; });  // start square 18
    for (auto _ : state)
        game.NewGame();
    benchmark::DoNotOptimize(board.sink);
}
BENCHMARK(BM_NewGame);

void BM_NewGameAndValidMove(benchmark::State& state)
{
    CountingBoard board;
    KnightGame game(
        board, [](const char*) {}, [] { return 2u; });
    for (auto _ : state) {
        game.NewGame();
        game.b0Click(35);
    }
    benchmark::DoNotOptimize(board.sink);
}
BENCHMARK(BM_NewGameAndValidMove);

// A click on a square that is no knight's move away: only the cue and the end test.
void BM_WrongClick(benchmark::State& state)
{
    CountingBoard board;
    KnightGame game(
        board, [](const char*) {}, [] { return 2u; });
    game.NewGame();
    for (auto _ : state)
        game.b0Click(19);
    benchmark::DoNotOptimize(board.sink);
}
BENCHMARK(BM_WrongClick);

}
