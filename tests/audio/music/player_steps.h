#pragma once

// A music test whose player's threads can be held at chosen steps, and which
// counts the end notices.

#include "tests/audio/music/music_support.h"
#include "tests/support/step_gate.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace fixture {

class Threads : public MusicTest {
protected:
    using Step = audio::MidiPlayer::Step;

    Threads()
    {
        player.SetStepHook(gate.Hook());
        player.SetEndNotice([this] {
            noticedAt.store(player.RenderedFrames());
            notices.fetch_add(1);
        });
    }

    bool WaitForNotices(int count)
    {
        return WaitUntil([this, count] { return notices.load() >= count; });
    }

    fixture::StepGate<Step> gate;
    std::atomic<int> notices{0};
    std::atomic<std::uint64_t> noticedAt{0};
};

}  // namespace fixture
