#pragma once

// Holds a thread at a chosen step of the sound code (the step hooks of
// MidiPlayer, AudioEngine and OutputLoader) until the test lets it go, so a
// test lines threads up without sleeping.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace fixture {

template <class Step>
class StepGate {
public:
    StepGate() = default;
    StepGate(const StepGate&) = delete;
    StepGate& operator=(const StepGate&) = delete;
    ~StepGate() { ReleaseAll(); }

    // The hook to give the code under test; it may outlive the gate's test
    // (a thread left to finish alone), so it shares the gate's state.
    std::function<void(Step)> Hook()
    {
        return [state = state_](Step step) { state->Arrive(step); };
    }

    // Holds the thread that reaches `step` for the `nth` time from now; a
    // thread held there already goes on.
    void HoldAt(Step step, int nth = 1)
    {
        std::lock_guard lock(state_->mutex);
        state_->holds[step] = Hold{nth, false, false, ++state_->holdsMade};
        state_->changed.notify_all();
    }
    // Waits until a thread is held at `step`.
    bool WaitUntilHeld(Step step, std::chrono::milliseconds patience = std::chrono::seconds(10))
    {
        std::unique_lock lock(state_->mutex);
        return state_->changed.wait_for(lock, patience, [&] {
            const auto found = state_->holds.find(step);
            return found != state_->holds.end() && found->second.held;
        });
    }
    void Release(Step step)
    {
        std::lock_guard lock(state_->mutex);
        state_->holds[step].released = true;
        state_->changed.notify_all();
    }
    void ReleaseAll()
    {
        std::lock_guard lock(state_->mutex);
        for (auto& [step, hold] : state_->holds)
            hold.released = true;
        state_->changed.notify_all();
    }
    // How often `step` was reached.
    int Count(Step step)
    {
        std::lock_guard lock(state_->mutex);
        return state_->counts[step];
    }

    // A step where the hook throws instead of holding: the thread's code
    // meets the failure at that very point.
    void ThrowAt(Step step, std::function<void()> thrower)
    {
        std::lock_guard lock(state_->mutex);
        state_->throwers[step] = std::move(thrower);
    }

private:
    struct Hold {
        int left = 0;  // arrivals until the one held
        bool held = false;
        bool released = false;
        int id = 0;
    };
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        std::map<Step, Hold> holds;
        std::map<Step, int> counts;
        std::map<Step, std::function<void()>> throwers;
        int holdsMade = 0;

        void Arrive(Step step)
        {
            std::function<void()> thrower;
            {
                std::unique_lock lock(mutex);
                ++counts[step];
                if (auto found = throwers.find(step); found != throwers.end()) {
                    thrower = std::move(found->second);
                    throwers.erase(found);
                }
                auto found = holds.find(step);
                if (!thrower && found != holds.end() && !found->second.held && !found->second.released && --found->second.left == 0) {
                    found->second.held = true;
                    const int id = found->second.id;
                    changed.notify_all();
                    changed.wait(lock, [&] { return holds[step].released || holds[step].id != id; });
                }
            }
            if (thrower)
                thrower();
        }
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace fixture
