#pragma once

#include "midi_player.h"
#include "midi_synth.h"
#include "sound_source.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace audio {

// The MIDI player behind MakeMidiPlayer: a synthesiser from the music module,
// mixed into the shared sound output. Requests come from the GUI thread;
// the piece advances only as the audio thread renders it.
class MidiPlayer final : public MusicDevice, private SoundSource {
public:
    MidiPlayer() = default;
    ~MidiPlayer() override;
    MidiPlayer(const MidiPlayer&) = delete;
    MidiPlayer& operator=(const MidiPlayer&) = delete;

    void Open(const std::string& fileName) override;
    void Close() override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    PlayerMode Mode() const override { return mode_.load(); }
    void SetEndNotice(std::function<void()> notice) override;

    // The piece's position in MIDI ticks.
    int Tick() const;
    // Frames of music rendered since the last Open or Close; safe to read from the end
    // notice.
    std::uint64_t RenderedFrames() const { return renderedFrames_.load(); }

private:
    bool MixInto(float* out, int frames) override;
    void OpenSynth(const std::vector<unsigned char>& bytes);
    void Notify();

    // Held by requests and by each render; never across file or font loading.
    mutable std::mutex mutex_;
    std::unique_ptr<MidiSynth> synth_;  // made at the first Open, kept for the font
    std::vector<unsigned char> piece_;  // the open file, for playing it again from the top
    bool atEnd_ = false;
    std::atomic<PlayerMode> mode_{PlayerMode::Closed};
    std::atomic<std::uint64_t> renderedFrames_{0};

    bool mixing_ = false;  // GUI thread only: added to the sound output
    std::array<float, kDeviceFrames * kDeviceChannels> block_{};  // audio thread only

    std::mutex noticeMutex_;
    std::function<void()> notice_;
};

}  // namespace audio
