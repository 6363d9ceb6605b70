// A whole game against a plain board, with its cues going through the real
// sound output and captured by SDL's disk driver.

#include "audio/output/audio_engine.h"
#include "game/board_view.h"
#include "game/knight_game.h"
#include "tests/support/start_square.h"
#include "tests/support/wave_fixture.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;

TEST(GameCues, EveryCueOfAGameReachesTheDevice)
{
    fixture::TempDir dir;
    fixture::KeepCurrentDir keepDir;
    const std::string capturePath = dir.File("capture.raw");
    fixture::CaptureTo(capturePath);

    std::map<std::string, std::vector<float>> expected;
    std::uint32_t seed = 1;
    for (const char* name : {"Clk.wav", "Badclk.wav", "GameOvr.wav"}) {
        const auto signal = fixture::Signal(audio::kDeviceRate / 20, seed++);
        fixture::WriteWave(dir.File(name), signal, audio::kDeviceRate, 1);
        expected[name] = fixture::AsDeviceFloats(signal);
    }
    std::filesystem::current_path(dir.Path());

    audio::AudioEngine engine;
    testsupport::NoBoard board;
    const std::uint32_t now = testsupport::ClockForStartSquare(SquareIndex(2, 3));
    KnightGame game(
        board, [&](const char* name) { engine.PlayCue(name); }, [now] { return now; });
    int gameOvers = 0;
    game.SetGameOver([&] {
        ++gameOvers;
        engine.PlayCue("GameOvr.wav");
    });
    game.NewGame();

    // One wrong click, then the shortest game; each cue is let finish.
    for (const auto& [x, y] : {std::pair{2, 4}, {4, 4}, {3, 2}, {1, 1}}) {
        ASSERT_TRUE(engine.WaitUntilQuiet(5s));
        game.b0Click(SquareIndex(x, y));
    }
    ASSERT_TRUE(engine.WaitUntilQuiet(5s));
    EXPECT_EQ(gameOvers, 1);
    engine.Shutdown();

    const auto capture = fixture::ReadCapture(capturePath);
    std::size_t at = 0;
    for (const char* name : {"Badclk.wav", "Clk.wav", "Clk.wav"}) {
        at = fixture::NextSound(capture, at);
        ASSERT_LT(at, capture.size()) << name << " never sounded";
        ASSERT_EQ(fixture::MatchLength(capture, at, expected[name]), expected[name].size()) << name;
        at += expected[name].size();
    }
    // The last move's click is cut short, perhaps before it is heard at all,
    // by the game-over cue started in the same click.
    at = fixture::NextSound(capture, at);
    const std::size_t lastClick = fixture::MatchLength(capture, at, expected["Clk.wav"]);
    EXPECT_LT(lastClick, expected["Clk.wav"].size());
    at = fixture::NextSound(capture, at + lastClick);
    ASSERT_LT(at, capture.size()) << "the game-over cue never sounded";
    EXPECT_EQ(fixture::MatchLength(capture, at, expected["GameOvr.wav"]), expected["GameOvr.wav"].size());
    at += expected["GameOvr.wav"].size();
    EXPECT_EQ(fixture::NextSound(capture, at), capture.size()) << "something sounded after the game-over cue";
}

}
