#pragma once

// The music program's one piece: what each request does to the synthesiser
// and the output, and what it tells the game (music_protocol.h).

#include "audio/music/midi_synth.h"
#include "audio/music/music_output.h"
#include "audio/music/music_protocol.h"

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace audio {

class MusicSession {
public:
    using Say = std::function<void(const MusicMessage&)>;
    MusicSession(MidiSynth& synth, MusicOutput& output, Say say);

    // Each throws EMCIDeviceError with the text the game shows.
    void Open(const std::string& path);
    void Play(std::optional<long long> tick);
    void Stop();

    // Keeps the output fed while the music sounds, moves the position heard
    // and tells the game of it; returns how long the program may sleep before
    // calling again (negative: until a request comes).
    int Pump();

private:
    struct Queued {
        int tick;  // the position at the block's end
        bool end;  // the piece's last event is in it
    };
    static constexpr int kBlockFrames = 1024;
    static constexpr int kAhead = 3;  // blocks queued ahead of the device

    bool Halt();
    void Reload(int tick);
    void RenderBlock();
    void Heard();
    void Tell(MusicWord word, long long number);

    MidiSynth& synth_;
    MusicOutput& output_;
    Say say_;
    std::vector<unsigned char> piece_;
    bool loaded_ = false;
    bool sounding_ = false;  // asked to play and not stopped since
    bool rendering_ = false;  // blocks still to come: the piece, then its ring-out
    bool endRendered_ = false;
    bool rendered_ = false;  // the synthesiser went on past the position heard
    int heard_ = 0;
    std::deque<Queued> queued_;
    std::vector<float> block_;
    std::chrono::steady_clock::time_point lastTold_{};
};

}  // namespace audio
