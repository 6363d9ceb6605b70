// The MIDI player's render thread and its audio callback (midi_player.h).

#include "audio/music/midi_player.h"

#include "audio/music/midi_file.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <new>

namespace audio {

namespace {

constexpr const char* kRunAway = "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale";

// Music sums to about full scale at the most; a sample 36 dB above it (or
// not a number, or infinite, which nothing later undoes) comes from a
// synthesiser that has run away and would only get louder.
constexpr float kLoudest = 64.0f;

bool AllSane(const float* samples, std::size_t count)
{
    return std::all_of(samples, samples + count, [](float v) { return std::fabs(v) <= kLoudest; });
}

}  // namespace

// The one thread that renders: it runs jobs, delivers the end notice,
// follows the requests, keeps kAhead blocks ready while the music sounds,
// and sleeps otherwise.
void MidiPlayer::RenderLoop()
{
    for (;;) {
        const std::uint32_t seen = bell_.Seen();
        try {
            const Work work = RunJob();
            if (work == Work::Quit || work == Work::Gone)
                return;  // Gone: the player no longer exists
            if (work == Work::None && !DeliverEnd() && !FollowRequest() && !RenderBlock())
                bell_.Wait(seen);
        } catch (const std::exception& error) {
            Fail(error.what());
        } catch (...) {
            Fail("Unknown error");
        }
    }
}

MidiPlayer::Work MidiPlayer::RunJob()
{
    std::function<bool()> job;
    const std::shared_ptr<Abandon> abandon = abandon_;
    {
        std::lock_guard lock(mutex_);
        if (quit_)
            return Work::Quit;
        if (jobs_.empty())
            return Work::None;
        job = std::move(jobs_.front());
        jobs_.pop_front();
        abandon->phase.store(Abandon::Running);
    }
    const bool kept = job();
    // What the job holds goes before its end is announced: its waiter may
    // already be reading the failure it left and must own what is left of it.
    job = nullptr;
    if (!kept || !abandon->Finish())
        return Work::Gone;
    std::lock_guard lock(mutex_);
    ++jobsDone_;
    parked_.notify_all();
    return Work::Done;
}

bool MidiPlayer::DeliverEnd()
{
    if (!endHeard_.exchange(false))
        return false;
    std::lock_guard lock(noticeMutex_);
    if (notice_) {
        try {
            notice_();
        } catch (...) {
            // The notice's owner has nobody to tell either.
        }
    }
    return true;
}

// A new request: stop or go on, from where the music was heard.
bool MidiPlayer::FollowRequest()
{
    const PlayState asked = state_.Load();
    {
        std::lock_guard lock(mutex_);
        if (!loaded_ || (followedOnce_ && asked.serial == followed_))
            return false;
        busy_ = true;
    }
    followed_ = asked.serial;
    followedOnce_ = true;
    if (stepHook_)
        stepHook_(Step::Following);
    ringingFor_.store(0);
    wanted_ = false;
    if (Sounds(asked.mode)) {
        if (moved_)
            MoveTo(asked.heard);
        wanted_ = forceEnd_ || synth_->Play();
    } else if (moved_) {
        synth_->Stop();  // silent now; put back at the heard tick when it sounds again
    }
    std::lock_guard lock(mutex_);
    busy_ = false;
    parked_.notify_all();
    return true;
}

// Back to `tick`, as heard: what was rendered beyond it was never heard. A
// seek FluidSynth refuses is tried again on the piece loaded afresh; a tick
// that even then is out of reach is past the piece's end, so it ends there.
void MidiPlayer::MoveTo(int tick)
{
    moved_ = false;
    endRendered_ = false;
    forceEnd_ = false;
    synth_->Stop();
    if (tick > 0 && synth_->Seek(tick))
        return;
    if (!synth_->Load(piece_.data(), piece_.size()) || (tick > 0 && !synth_->Seek(tick))) {
        forceEnd_ = true;
        forcedTick_ = tick;
    }
}

int MidiPlayer::BlocksAhead()
{
    return static_cast<int>(ring_.CountIf([this](const Block& block) { return block.serial == followed_; }));
}

bool MidiPlayer::RenderBlock()
{
    if (!wanted_ || BlocksAhead() >= kAhead)
        return false;
    Block* block = ring_.Back();
    if (!block)
        return false;  // full of blocks the audio thread has yet to drop
    {
        std::lock_guard lock(mutex_);
        if (!loaded_)
            return false;
        busy_ = true;
    }
    if (stepHook_)
        stepHook_(Step::Rendering);
    bool end = true;
    bool more = false;
    if (forceEnd_) {
        block->samples.fill(0.0f);
    } else {
        synth_->Render(block->samples.data(), kDeviceFrames);
        // Never heard: the piece closes with its reason (Fail, from the loop).
        if (!AllSane(block->samples.data(), block->samples.size()))
            throw EMCIDeviceError(kRunAway);
        end = synth_->AtEnd();
        more = !end || synth_->RingingOut();
    }
    block->serial = followed_;
    block->tick = forceEnd_ ? forcedTick_ : synth_->Tick();
    block->end = end && !endRendered_;
    endRendered_ = endRendered_ || end;
    moved_ = true;
    forceEnd_ = false;
    wanted_ = more;
    ringingFor_.store(end && more ? followed_ + 1 : 0);
    ring_.Push();
    {
        std::lock_guard lock(mutex_);
        busy_ = false;
        parked_.notify_all();
    }
    if (stepHook_)
        stepHook_(Step::Rendered);
    return true;
}

// Whatever failed on the render thread (out of memory) closes the piece;
// the notice lets the bar show it.
void MidiPlayer::Fail(const char* what)
{
    std::lock_guard lock(mutex_);
    busy_ = false;
    loaded_ = false;
    try {
        failure_ = what;
    } catch (const std::bad_alloc&) {
        failure_.clear();  // no room even for the reason: closed all the same
    }
    state_.Ask([](PlayState& s) { s = {s.serial, PlayerMode::Closed, false, 0}; });
    parked_.notify_all();
    endHeard_.store(true);
}

// The audio thread: copies blocks of the current request, drops older ones,
// and moves the heard position. No lock, no allocation, no wait.
bool MidiPlayer::MixInto(float* out, int frames)
{
    if (stepHook_)
        stepHook_(Step::Mixing);
    const PlayState asked = state_.Load();
    if (asked.mode == PlayerMode::Closed)
        return false;
    int mixed = 0;
    bool freed = false;
    bool ended = false;
    while (mixed < frames && !ended) {
        Block* block = ring_.Front();
        if (!block)
            break;
        freed = true;
        if (block->serial != asked.serial) {
            ring_.Pop();  // rendered for an older request: never to be heard
            used_ = 0;
            continue;
        }
        const int n = std::min(frames - mixed, kDeviceFrames - used_);
        const float* from = block->samples.data() + static_cast<std::ptrdiff_t>(used_) * kDeviceChannels;
        float* to = out + static_cast<std::ptrdiff_t>(mixed) * kDeviceChannels;
        for (int i = 0; i < n * kDeviceChannels; ++i)
            to[i] += from[i];
        mixed += n;
        used_ += n;
        if (used_ < kDeviceFrames)
            break;
        used_ = 0;
        ended = state_.Heard(block->serial, block->tick, block->end);
        ring_.Pop();
    }
    renderedFrames_.fetch_add(static_cast<std::uint64_t>(mixed));
    if (ended)
        endHeard_.store(true);
    if (freed)
        bell_.Ring();
    // Music that is late still holds the output open: it is on its way.
    return Sounds(asked.mode) || mixed > 0 || ringingFor_.load() == asked.serial + 1;
}

}  // namespace audio
