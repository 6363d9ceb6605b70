#include "audio/music/midi_player.h"

#include "audio/music/midi_file.h"
#include "audio/music/midi_loader.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <system_error>
#include <utility>

namespace audio {

namespace {

constexpr const char* kUnknownError = "Unknown error code";
constexpr const char* kCheckTooSlow = "The MIDI file could not be checked within 2 seconds";
// How long the window waits for the check of a file, once the synthesiser is there.
constexpr auto kCheckLimit = std::chrono::seconds(2);

}  // namespace

MidiPlayer::MidiPlayer(SoundOutput& output) : output_(output) { }

MidiPlayer::~MidiPlayer()
{
    Close();
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    bell_.Ring();
    // A Prepare still loading the sound font finishes alone and lets go of
    // everything it made; quitting does not wait for the font.
    int running = Abandon::Running;
    if (abandon_->phase.compare_exchange_strong(running, Abandon::Abandoned))
        renderer_.detach();
    else if (renderer_.joinable())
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
    // The job may outlive the player (see the destructor): it reaches the
    // output through its own reference, not through this.
    PostLocked([this, abandon = abandon_, hook = stepHook_, &output = output_] {
        if (hook)
            hook(Step::Preparing);
        std::unique_ptr<MidiSynth> made;
        try {
            // The device opens here too, off the window's thread, so the
            // first Play finds it ready.
            output.OutputAvailable();
            made = MakeMidiSynth();
            // The first check and load set up what every later one reuses.
            std::string ignored;
            const std::vector<unsigned char> song = SongSizedPiece();
            made->Check(song.data(), song.size(), ignored);
            made->Load(song.data(), song.size());
            made->Unload();
        } catch (...) {
            // Met again by the Open itself, with the files as they are then
            // and the same text as without Prepare; a later Prepare tries again.
            made.reset();
        }
        if (!abandon->Finish()) {
            made.reset();
            if (hook)
                hook(Step::Prepared);
            return false;
        }
        // From here the player waits for this job.
        {
            std::lock_guard lock(mutex_);
            if (!made)
                prepareAsked_ = false;
            else if (!synth_)
                synth_ = std::move(made);
        }
        if (hook)
            hook(Step::Prepared);
        return true;
    });
}

std::uint64_t MidiPlayer::PostLocked(std::function<bool()> job)
{
    jobs_.push_back(std::move(job));
    bell_.Ring();
    return ++jobsPosted_;
}

void MidiPlayer::Open(const std::string& fileName)
{
    Close();
    std::vector<unsigned char> bytes = ReadPiece(fileName);
    if (!output_.OutputAvailable())
        throw EMCIDeviceError("No sound output for the music: no sound device could be opened");
    try {
        StartRendering();
    } catch (const std::system_error&) {
        throw EMCIDeviceError("No thread could be started for the music");
    }
    auto job = std::make_shared<OpenJob>();
    job->bytes = std::move(bytes);
    std::unique_lock lock(mutex_);
    ++opening_;
    const std::uint64_t ticket = PostLocked([this, job] {
        try {
            OpenSynth(*job);
        } catch (...) {
            job->failed = std::current_exception();
        }
        std::lock_guard lock(mutex_);
        --opening_;
        return true;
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
    output_.AddSource(this);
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
    moved_ = false;
    endRendered_ = false;
    forceEnd_ = false;
    wanted_ = false;
    piece_ = bytes;
    loaded_ = true;
    failure_.clear();
    state_.Ask([](PlayState& s) { s = {s.serial, PlayerMode::Ready, false, 0}; });
}

void MidiPlayer::StartRendering()
{
    if (!renderer_.joinable())
        renderer_ = std::thread(&MidiPlayer::RenderLoop, this);
}

void MidiPlayer::Close()
{
    if (mixing_) {
        output_.RemoveSource(this);  // from here the audio thread no longer reads the ring
        mixing_ = false;
    }
    std::unique_lock lock(mutex_);
    loaded_ = false;
    state_.Ask([](PlayState& s) { s = {s.serial, PlayerMode::Closed, false, 0}; });
    bell_.Ring();
    parked_.wait(lock, [this] { return !busy_; });
    // An Open that gave up waiting may still be loading its piece on the
    // synthesiser; that job lets go of it by itself.
    if (synth_ && opening_ == 0)
        synth_->Unload();
    piece_.clear();
    failure_.clear();
    ring_.Reset();
    used_ = 0;
    renderedFrames_.store(0);
}

bool MidiPlayer::Play()
{
    {
        std::lock_guard lock(mutex_);
        switch (state_.Load().mode) {
        case PlayerMode::Closed:
            return false;
        case PlayerMode::Resumed:
            state_.Rename(PlayerMode::Resumed, PlayerMode::Playing);
            break;
        case PlayerMode::Ready:
        case PlayerMode::Paused:
            state_.Ask([](PlayState& s) {
                // AutoRewind: at the end of the piece, Play starts it again.
                if (s.ended)
                    s = {s.serial, s.mode, false, 0};
                s.mode = PlayerMode::Playing;
            });
            break;
        case PlayerMode::Playing:
            break;
        }
    }
    bell_.Ring();
    output_.WakeOutput();
    return true;
}

bool MidiPlayer::Pause()
{
    {
        std::lock_guard lock(mutex_);
        switch (state_.Load().mode) {
        case PlayerMode::Playing:
        case PlayerMode::Resumed:
            // Unless the end was heard meanwhile: then it stays Ready.
            state_.Ask([](PlayState& s) { s.mode = Sounds(s.mode) ? PlayerMode::Paused : s.mode; });
            bell_.Ring();
            return true;
        case PlayerMode::Paused:
            state_.Ask([](PlayState& s) { s.mode = PlayerMode::Resumed; });
            break;
        default:
            return false;
        }
    }
    bell_.Ring();
    output_.WakeOutput();
    return true;
}

bool MidiPlayer::Stop()
{
    {
        std::lock_guard lock(mutex_);
        if (state_.Load().mode == PlayerMode::Closed)
            return false;
        state_.Ask([](PlayState& s) { s.mode = PlayerMode::Ready; });
    }
    bell_.Ring();
    return true;
}

void MidiPlayer::SetEndNotice(std::function<void()> notice)
{
    std::lock_guard lock(noticeMutex_);
    notice_ = std::move(notice);
}

std::string MidiPlayer::Failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

std::unique_ptr<MusicDevice> MakeMidiPlayer(SoundOutput& output) { return std::make_unique<MidiPlayer>(output); }

}  // namespace audio
