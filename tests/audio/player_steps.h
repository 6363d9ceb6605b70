#pragma once

// A music test whose player's threads can be held at chosen steps, and which
// counts the end notices.

#include "music_support.h"
#include "step_gate.h"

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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (notices.load() < count) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    fixture::StepGate<Step> gate;
    std::atomic<int> notices{0};
    std::atomic<std::uint64_t> noticedAt{0};
};

}  // namespace fixture
