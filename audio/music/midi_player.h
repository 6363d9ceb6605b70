#pragma once

#include "audio/music/block_ring.h"
#include "audio/music/doorbell.h"
#include "audio/music/midi_synth.h"
#include "audio/music/music_device.h"
#include "audio/music/player_state.h"
#include "audio/output/sound_output.h"
#include "audio/output/sound_source.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace audio {

// The MIDI player behind MakeMidiPlayer: a synthesiser from the music module,
// mixed into the sound output it is given. Three threads meet here:
// - the GUI thread makes requests (Open, Play, Pause, Stop, Close) and
//   never waits for FluidSynth, except Open and Close for their own work;
// - the render thread does everything with the synthesiser (set-up, check,
//   load, positioning, rendering) and delivers the end notice;
// - the audio thread copies rendered blocks into the output; it takes no
//   lock, allocates nothing and never waits.
// What was asked and what was heard is `state_` (player_state.h); blocks go
// from the render thread to the audio thread through a fixed ring.
class MidiPlayer final : public MusicDevice, private SoundSource {
public:
    // Plays through `output`, which must outlive the player and a Prepare it
    // leaves to finish alone (the process's own output lives to the end).
    explicit MidiPlayer(SoundOutput& output);
    ~MidiPlayer() override;
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    void Open(const std::string& fileName) override;
    void Close() override;
    void Prepare() override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    PlayerMode Mode() const override { return state_.Load().mode; }
    void SetEndNotice(std::function<void()> notice) override;

    // The piece's position in MIDI ticks, as far as it has reached the output.
    int Tick() const { return state_.Load().heard; }
    // Frames of music mixed into the output since the last Open or Close;
    // safe to read from the end notice.
    std::uint64_t RenderedFrames() const { return renderedFrames_.load(); }
    // Why the player closed by itself (the render thread ran out of memory,
    // or the synthesiser ran away); empty otherwise. Cleared by Open and Close.
    std::string Failure() const override;

    // For tests: the points where a test may hold a thread. All but Mixing
    // run on the render thread with no lock held: Preparing as a Prepare
    // starts, Following after it took a request and before it moves the
    // synthesiser, Rendering inside a render, Rendered once the block is
    // handed over, Prepared at the end of a Prepare (the last thing one left
    // to finish alone does). Mixing runs on the audio thread at each
    // callback. Set before the first Prepare or Open.
    enum class Step {
        Preparing,
        Prepared,
        Following,
        Rendering,
        Rendered,
        Mixing
    };
    void SetStepHook(std::function<void(Step)> hook) { stepHook_ = std::move(hook); }
    // For tests: runs on the render thread as the check of each opened file
    // begins, so a test can hold it there.
    void SetCheckHook(std::function<void()> hook) { checkHook_ = std::move(hook); }

private:
    static constexpr int kAhead = 3;  // blocks rendered ahead of the output

    struct Block {
        std::array<float, kDeviceFrames * kDeviceChannels> samples{};
        std::uint32_t serial = 0;  // the request it was rendered for
        int tick = 0;  // the position at its end
        bool end = false;  // the piece's last event is in it
    };
    // A job left to finish alone when the player is destroyed: the job and
    // the destructor each move it once, and whoever moves it first decides.
    struct Abandon {
        enum Phase {
            Idle,
            Running,
            Abandoned
        };
        std::atomic<int> phase{Idle};
        // The job's move: false when the player is gone already.
        bool Finish()
        {
            int running = Running;
            return phase.compare_exchange_strong(running, Idle) || running == Idle;
        }
    };

    // An Open's work on the render thread, which may finish it after the Open
    // gave up waiting. Guarded by mutex_.
    struct OpenJob {
        std::vector<unsigned char> bytes;
        std::exception_ptr failed;
        bool checking = false;  // the synthesiser is there and the check began
        bool abandoned = false;  // the Open gave up: nothing of it is kept
    };

    bool MixInto(float* out, int frames) override;
    std::uint64_t PostLocked(std::function<bool()> job);
    void OpenSynth(OpenJob& job);
    void StartRendering();

    // The render thread's loop and its steps; each returns whether it did
    // something, and the thread sleeps only when none did.
    void RenderLoop();
    enum class Work {
        None,
        Done,
        Quit,
        Gone
    };
    Work RunJob();
    bool DeliverEnd();
    bool FollowRequest();
    void MoveTo(int tick);
    bool RenderBlock();
    int BlocksAhead();
    void Fail(const char* what);

    SoundOutput& output_;

    // Guards the fields below; never held while FluidSynth works.
    mutable std::mutex mutex_;
    std::condition_variable parked_;  // a job ended or the render thread let go of the synthesiser
    std::unique_ptr<MidiSynth> synth_;  // made at Prepare or the first Open, kept for the font
    std::deque<std::function<bool()>> jobs_;  // for the render thread; a job returns false when the player is gone
    std::uint64_t jobsPosted_ = 0;
    std::uint64_t jobsDone_ = 0;
    bool prepareAsked_ = false;
    std::vector<unsigned char> piece_;  // the open file, for loading it again
    bool loaded_ = false;  // a piece is on synth_: the render thread may use it
    int opening_ = 0;  // Open jobs posted and not yet finished
    bool quit_ = false;
    bool busy_ = false;  // the render thread is inside synth_
    std::string failure_;
    std::function<void()> checkHook_;  // set before an Open; read by the render thread

    SharedPlayState state_;
    Doorbell bell_;  // wakes the render thread: requests, jobs, room in the ring, the end heard
    BlockRing<Block, 2 * kAhead + 2> ring_;
    std::atomic<bool> endHeard_{false};  // set by the audio thread, delivered by the render thread
    std::atomic<std::uint32_t> ringingFor_{0};  // serial + 1 whose end still rings out; 0 none
    std::atomic<std::uint64_t> renderedFrames_{0};

    // The render thread's own: where the synthesiser stands.
    std::uint32_t followed_ = 0;  // the serial it renders for
    bool followedOnce_ = false;
    bool wanted_ = false;  // blocks are wanted for followed_
    bool moved_ = false;  // it rendered since it was put at a heard tick
    bool endRendered_ = false;  // the piece's end is in a block since then
    bool forceEnd_ = false;  // the heard tick is out of reach: the next block ends the piece there
    int forcedTick_ = 0;

    int used_ = 0;  // audio thread's own: frames of the front block already mixed

    std::shared_ptr<Abandon> abandon_ = std::make_shared<Abandon>();
    std::function<void(Step)> stepHook_;
    std::thread renderer_;
    bool mixing_ = false;  // GUI thread only: added to the sound output

    std::mutex noticeMutex_;  // the GUI thread's SetEndNotice against the render thread
    std::function<void()> notice_;
};

}  // namespace audio
