#include "midi_player.h"

#include "midi_file.h"
#include "midi_loader.h"
#include "play_cue.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

namespace audio {

namespace {

constexpr const char* kUnknownError = "Unknown error code";
constexpr const char* kCheckTooSlow = "The MIDI file could not be checked within 2 seconds";
constexpr const char* kRunAway = "The music was stopped: the synthesiser put out samples that are infinite or far beyond full scale";
// How long the window waits for the check of a file, once the synthesiser is there.
constexpr auto kCheckLimit = std::chrono::seconds(2);

// Music sums to about full scale at the most; a sample 36 dB above it (or
// not a number, or infinite, which nothing later undoes) comes from a
// synthesiser that has run away and would only get louder.
constexpr float kLoudest = 64.0f;

bool AllSane(const float* samples, std::size_t count)
{
    return std::all_of(samples, samples + count, [](float v) { return std::fabs(v) <= kLoudest; });
}

bool Sounds(PlayerMode mode) { return mode == PlayerMode::Playing || mode == PlayerMode::Resumed; }

}  // namespace

MidiPlayer::~MidiPlayer()
{
    Close();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (renderer_.joinable())
        renderer_.join();
}

// FluidSynth's set-up, the check and the load run on the render thread (idle
// while nothing is open), so the memory the first of them sets up is there
// for the later ones, including the parse at the first rendered block.
void MidiPlayer::Prepare()
{
    try {
        StartRendering();
    } catch (const std::system_error&) {
        return;  // the first Open does it all, as without Prepare
    }
    std::lock_guard lock(mutex_);
    if (synth_ || prepareAsked_)
        return;
    prepareAsked_ = true;
    PostLocked([this] {
        try {
            std::unique_ptr<MidiSynth> made = MakeMidiSynth();
            // The first check and load set up what every later one reuses.
            std::string ignored;
            const std::vector<unsigned char> song = SongSizedPiece();
            made->Check(song.data(), song.size(), ignored);
            made->Load(song.data(), song.size());
            made->Unload();
            std::lock_guard hold(mutex_);
            synth_ = std::move(made);
        } catch (...) {
            // Met again by the Open itself, with the files as they are then
            // and the same text as without Prepare; a later Prepare tries again.
            std::lock_guard hold(mutex_);
            prepareAsked_ = false;
        }
    });
}

std::uint64_t MidiPlayer::PostLocked(std::function<void()> job)
{
    jobs_.push_back(std::move(job));
    wake_.notify_all();
    return ++jobsPosted_;
}

void MidiPlayer::Open(const std::string& fileName)
{
    Close();
    std::vector<unsigned char> bytes = ReadPiece(fileName);
    if (!OutputAvailable())
        throw EMCIDeviceError("No sound output for the music: no sound device could be opened");
    try {
        StartRendering();
    } catch (const std::system_error&) {
        throw EMCIDeviceError("No thread could be started for the music");
    }
    auto job = std::make_shared<OpenJob>();
    job->bytes = std::move(bytes);
    std::unique_lock lock(mutex_);
    const std::uint64_t ticket = PostLocked([this, job] {
        try {
            OpenSynth(*job);
        } catch (...) {
            job->failed = std::current_exception();
        }
    });
    // Making the synthesiser (the font) takes what it takes; the check of the
    // file itself may not hold the window.
    const auto done = [&] { return jobsDone_ >= ticket; };
    parked_.wait(lock, [&] { return job->checking || done(); });
    if (!parked_.wait_for(lock, kCheckLimit, done)) {
        job->abandoned = true;
        throw EMCIDeviceError(kCheckTooSlow);
    }
    lock.unlock();
    if (job->failed)
        std::rethrow_exception(job->failed);
    AddSource(this);
    mixing_ = true;
}

// On the render thread, as a job: nothing is open, so nothing else uses synth_.
void MidiPlayer::OpenSynth(OpenJob& job)
{
    if (!synth_) {
        std::unique_ptr<MidiSynth> made = MakeMidiSynth();
        std::lock_guard lock(mutex_);
        synth_ = std::move(made);
    }
    {
        std::lock_guard lock(mutex_);
        job.checking = true;
    }
    parked_.notify_all();
    if (checkHook_)
        checkHook_();
    const std::vector<unsigned char>& bytes = job.bytes;
    std::string why;
    if (!synth_->Check(bytes.data(), bytes.size(), why))
        throw EMCIDeviceError(why.empty() ? kUnknownError : why);
    if (!synth_->Load(bytes.data(), bytes.size()))
        throw EMCIDeviceError(kUnknownError);
    std::unique_lock lock(mutex_);
    if (job.abandoned) {
        lock.unlock();
        synth_->Unload();
        return;
    }
    piece_ = bytes;
    loaded_ = true;
    dirty_ = false;
    ChangeLocked(PlayerMode::Ready);
}

void MidiPlayer::StartRendering()
{
    if (renderer_.joinable())
        return;
    {
        // So that handing a block back never allocates on the audio thread.
        std::lock_guard lock(mutex_);
        spare_.reserve(kAhead + 1);
    }
    renderer_ = std::thread(&MidiPlayer::RenderLoop, this);
}

void MidiPlayer::Close()
{
    if (mixing_) {
        RemoveSource(this);
        mixing_ = false;
    }
    std::unique_lock lock(mutex_);
    loaded_ = false;
    ChangeLocked(PlayerMode::Closed);
    parked_.wait(lock, [this] { return !busy_; });
    if (synth_)
        synth_->Unload();
    piece_.clear();
    failure_.clear();
    atEnd_ = false;
    fromTop_ = false;
    tick_.store(0);
    renderedFrames_.store(0);
}

// What sounds changes: blocks rendered for what was asked before are dropped.
void MidiPlayer::ChangeLocked(PlayerMode mode)
{
    mode_.store(mode);
    ++request_;
    ringing_ = false;
    used_ = 0;
    for (auto& block : ready_)
        spare_.push_back(std::move(block));
    ready_.clear();
    wake_.notify_all();
}

bool MidiPlayer::Play()
{
    {
        std::lock_guard lock(mutex_);
        const PlayerMode mode = mode_.load();
        if (mode == PlayerMode::Closed)
            return false;
        if (mode == PlayerMode::Resumed)
            mode_.store(PlayerMode::Playing);
        if (mode == PlayerMode::Ready || mode == PlayerMode::Paused) {
            // AutoRewind: at the end of the piece, Play starts it again.
            if (atEnd_) {
                fromTop_ = true;
                atEnd_ = false;
            }
            ChangeLocked(PlayerMode::Playing);
        }
    }
    WakeOutput();
    return true;
}

bool MidiPlayer::Pause()
{
    {
        std::lock_guard lock(mutex_);
        switch (mode_.load()) {
        case PlayerMode::Playing:
        case PlayerMode::Resumed:
            ChangeLocked(PlayerMode::Paused);
            return true;
        case PlayerMode::Paused:
            ChangeLocked(PlayerMode::Resumed);
            break;
        default:
            return false;
        }
    }
    WakeOutput();
    return true;
}

bool MidiPlayer::Stop()
{
    std::lock_guard lock(mutex_);
    if (mode_.load() == PlayerMode::Closed)
        return false;
    ChangeLocked(PlayerMode::Ready);
    return true;
}

std::string MidiPlayer::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

// The piece cannot go on: it is closed where it is, and the bar hears of it
// through the end notice.
void MidiPlayer::FailLocked(const char* why)
{
    failure_ = why;
    loaded_ = false;
    atEnd_ = false;
    ChangeLocked(PlayerMode::Closed);
}

void MidiPlayer::SetEndNotice(std::function<void()> notice)
{
    std::lock_guard lock(noticeMutex_);
    notice_ = std::move(notice);
}

// The one thread that renders: it follows the requests, keeps kAhead blocks
// ready while the music sounds, and sleeps otherwise.
void MidiPlayer::RenderLoop()
{
    std::unique_lock lock(mutex_);
    std::uint64_t done = 0;  // request_ is past 0 once a piece was loaded
    bool rendering = false;  // blocks are wanted for `done`
    bool endSeen = false;
    for (;;) {
        wake_.wait(lock, [&] { return quit_ || !jobs_.empty() || (loaded_ && (done != request_ || (rendering && ready_.size() < kAhead))); });
        if (quit_)
            return;
        if (!jobs_.empty()) {
            std::function<void()> job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            lock.lock();
            busy_ = false;
            ++jobsDone_;
            parked_.notify_all();
            continue;
        }
        MidiSynth* synth = synth_.get();
        if (done != request_) {
            done = request_;
            const bool play = Sounds(mode_.load());
            const bool top = std::exchange(fromTop_, false);
            // Rendered ahead of the output: go back to where it was heard.
            const bool back = dirty_ && !top;
            const int at = tick_.load();
            busy_ = true;
            lock.unlock();
            if (top)
                synth->Load(piece_.data(), piece_.size());
            if (back && synth->Stop())
                synth->Seek(at);
            const bool started = play && synth->Play();
            const bool ended = synth->AtEnd();
            lock.lock();
            busy_ = false;
            parked_.notify_all();
            dirty_ = dirty_ && !top && !back;
            rendering = started;
            endSeen = ended;
            continue;
        }
        std::unique_ptr<Block> block;
        if (spare_.empty()) {
            block = std::make_unique<Block>();
        } else {
            block = std::move(spare_.back());
            spare_.pop_back();
        }
        busy_ = true;
        lock.unlock();
        synth->Render(block->samples.data(), kDeviceFrames);
        const bool sane = AllSane(block->samples.data(), block->samples.size());
        if (!sane)
            block->samples.fill(0.0f);
        block->tick = synth->Tick();
        const bool end = synth->AtEnd();
        const bool more = !end || synth->RingingOut();
        lock.lock();
        busy_ = false;
        parked_.notify_all();
        dirty_ = true;
        if (!sane && done == request_) {
            spare_.push_back(std::move(block));
            FailLocked(kRunAway);
            lock.unlock();
            Notify();
            lock.lock();
            continue;
        }
        block->end = end && !endSeen;
        endSeen = endSeen || end;
        if (done != request_) {
            spare_.push_back(std::move(block));
            continue;
        }
        ready_.push_back(std::move(block));
        rendering = more;
        ringing_ = more && end;
    }
}

bool MidiPlayer::MixInto(float* out, int frames)
{
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        const bool playing = Sounds(mode_.load());
        if (!loaded_ || !(playing || (atEnd_ && (ringing_ || !ready_.empty()))))
            return false;
        int mixed = 0;
        while (mixed < frames && !ready_.empty()) {
            Block& block = *ready_.front();
            const int n = std::min(frames - mixed, kDeviceFrames - used_);
            const float* from = block.samples.data() + static_cast<std::ptrdiff_t>(used_) * kDeviceChannels;
            float* to = out + static_cast<std::ptrdiff_t>(mixed) * kDeviceChannels;
            for (int i = 0; i < n * kDeviceChannels; ++i)
                to[i] += from[i];
            mixed += n;
            used_ += n;
            if (used_ < kDeviceFrames)
                break;
            used_ = 0;
            tick_.store(block.tick);
            if (block.end && playing) {
                atEnd_ = true;
                mode_.store(PlayerMode::Ready);
                ended = true;
            }
            spare_.push_back(std::move(ready_.front()));
            ready_.pop_front();
            if (ended)
                break;
        }
        renderedFrames_.fetch_add(static_cast<std::uint64_t>(mixed));
    }
    wake_.notify_one();
    if (ended)
        Notify();
    // Music that is late still holds the output open: it is on its way.
    return true;
}

void MidiPlayer::Notify()
{
    std::lock_guard lock(noticeMutex_);
    if (!notice_)
        return;
    try {
        notice_();
    } catch (...) {
        // Nothing on the audio thread can report it.
    }
}

std::unique_ptr<MusicDevice> MakeMidiPlayer() { return std::make_unique<MidiPlayer>(); }

}  // namespace audio
