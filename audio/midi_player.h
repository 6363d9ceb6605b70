#pragma once

#include "midi_synth.h"
#include "music_device.h"
#include "sound_source.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace audio {

// The MIDI player behind MakeMidiPlayer: a synthesiser from the music module,
// mixed into the shared sound output. Requests come from the GUI thread. The
// music is rendered on a thread of its own, a few blocks ahead, so the audio
// thread only copies it: a slow piece leaves gaps in the music, never in the
// cues, and no request waits for FluidSynth. At rest that thread sleeps and
// the output pauses as after a cue. The same thread makes the synthesiser
// (at Prepare or the first Open) and checks and loads each piece.
class MidiPlayer final : public MusicDevice, private SoundSource {
public:
    MidiPlayer() = default;
    ~MidiPlayer() override;
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    void Open(const std::string& fileName) override;
    void Close() override;
    void Prepare() override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    PlayerMode Mode() const override { return mode_.load(); }
    void SetEndNotice(std::function<void()> notice) override;

    // The piece's position in MIDI ticks, as far as it has reached the output.
    int Tick() const { return tick_.load(); }
    // Frames of music mixed into the output since the last Open or Close;
    // safe to read from the end notice.
    std::uint64_t RenderedFrames() const { return renderedFrames_.load(); }
    // Why the piece was stopped and closed while it played ("" if it was not);
    // the end notice is sent then. Cleared by Open and Close.
    std::string Failure() const override;
    // For tests: runs on the render thread as the check of each opened file
    // begins, so a test can hold it there.
    void SetCheckHook(std::function<void()> hook) { checkHook_ = std::move(hook); }

private:
    static constexpr int kAhead = 3;  // blocks rendered ahead of the output

    struct Block {
        std::array<float, kDeviceFrames * kDeviceChannels> samples{};
        int tick = 0;  // the position at its end
        bool end = false;  // the piece's last event is in it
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
    std::uint64_t PostLocked(std::function<void()> job);
    void OpenSynth(OpenJob& job);
    void FailLocked(const char* why);
    void StartRendering();
    void ChangeLocked(PlayerMode mode);
    void RenderLoop();
    void Notify();

    // Guards the fields below; never held while FluidSynth works, so the
    // audio thread and the requests never wait for it.
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // for the render thread
    std::condition_variable parked_;  // the render thread let go of the synthesiser
    std::unique_ptr<MidiSynth> synth_;  // made at Prepare or the first Open, kept for the font
    std::deque<std::function<void()>> jobs_;  // for the render thread, in turn
    std::uint64_t jobsPosted_ = 0;
    std::uint64_t jobsDone_ = 0;
    bool prepareAsked_ = false;
    std::vector<unsigned char> piece_;  // the open file, for playing it again from the top
    bool loaded_ = false;  // a piece is on synth_: the render thread may use it
    bool quit_ = false;
    bool busy_ = false;  // the render thread is inside synth_
    std::uint64_t request_ = 0;  // bumped by each change of what is to sound
    bool fromTop_ = false;  // the next Play starts the piece again
    bool atEnd_ = false;  // the piece played to its end; its last notes may still ring
    bool ringing_ = false;  // the render thread has more of the ring-out to give
    bool dirty_ = false;  // the synthesiser has rendered since it was last set to tick_
    int used_ = 0;  // frames of ready_.front() already mixed
    std::deque<std::unique_ptr<Block>> ready_;  // rendered for request_, oldest first
    std::vector<std::unique_ptr<Block>> spare_;
    std::atomic<PlayerMode> mode_{PlayerMode::Closed};
    std::atomic<int> tick_{0};
    std::atomic<std::uint64_t> renderedFrames_{0};
    std::string failure_;
    std::function<void()> checkHook_;  // set before an Open; read by the render thread
    std::thread renderer_;

    bool mixing_ = false;  // GUI thread only: added to the sound output

    std::mutex noticeMutex_;
    std::function<void()> notice_;
};

}  // namespace audio
