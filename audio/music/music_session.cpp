#include "audio/music/music_session.h"

#include "audio/music/midi_file.h"
#include "audio/music/music_device.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace audio {

namespace {

constexpr auto kTellEvery = std::chrono::milliseconds(100);

// Music sums to about full scale at the most; a sample 36 dB above it (or
// not a number, or infinite, which nothing later undoes) comes from a
// synthesiser that has run away and would only get louder.
constexpr float kLoudest = 64.0f;

bool AllSane(const std::vector<float>& samples)
{
    return std::all_of(samples.begin(), samples.end(), [](float v) { return std::fabs(v) <= kLoudest; });
}

}  // namespace

MusicSession::MusicSession(MidiSynth& synth, MusicOutput& output, Say say)
    : synth_(synth), output_(output), say_(std::move(say)), block_(kBlockFrames * MusicOutput::kChannels)
{
}

void MusicSession::Open(const std::string& path)
{
    Halt();
    loaded_ = false;
    std::vector<unsigned char> bytes = ReadPiece(path);
    if (const std::optional<GameError> why = synth_.Check(bytes.data(), bytes.size()))
        throw EMCIDeviceError(why->Id(), why->Arguments());
    piece_ = std::move(bytes);
    Reload(0);
    loaded_ = true;
    say_({MusicWord::Opened, std::nullopt, {}, {}});
}

// Every start at a chosen tick is on a synthesiser made afresh, so the piece
// sounds there exactly as it did the first time; the seek replays what came
// before the tick but the notes.
void MusicSession::Reload(int tick)
{
    if (!synth_.Load(piece_.data(), piece_.size()))
        throw EMCIDeviceError(ErrorId::UnknownErrorCode);
    heard_ = tick;
    rendered_ = false;
    endRendered_ = false;
    if (tick > 0 && !synth_.Seek(tick)) {
        // Past the piece's end: it ends there.
        endRendered_ = true;
    }
}

void MusicSession::Play(std::optional<long long> tick)
{
    if (!loaded_)
        return;
    Halt();
    if (tick)
        Reload(static_cast<int>(std::min<long long>(*tick, 0x7fffffff)));
    else if (rendered_)
        Reload(heard_);
    std::string why;
    if (!output_.Start(why))
        throw EMCIDeviceError(ErrorId::MusicNoOutput, {why});
    sounding_ = true;
    queued_.clear();
    if (endRendered_) {
        rendering_ = false;
        Tell(MusicWord::End, heard_);
        return;
    }
    rendering_ = synth_.Play();
    lastTold_ = {};
}

void MusicSession::Stop()
{
    if (Halt())
        Tell(MusicWord::Stopped, heard_);
}

bool MusicSession::Halt()
{
    if (!sounding_)
        return false;
    output_.Silence();
    synth_.Stop();
    queued_.clear();
    sounding_ = false;
    rendering_ = false;
    return true;
}

int MusicSession::Pump()
{
    if (!sounding_)
        return -1;
    Heard();
    while (rendering_ && static_cast<int>(queued_.size()) < kAhead)
        RenderBlock();
    Heard();
    if (std::chrono::steady_clock::now() - lastTold_ >= kTellEvery)
        Tell(MusicWord::Tick, heard_);
    const int waiting = output_.QueuedFrames() - (kAhead - 1) * kBlockFrames;
    return std::clamp(waiting * 1000 / MusicOutput::kRate, 1, 20);
}

void MusicSession::RenderBlock()
{
    synth_.Render(block_.data(), kBlockFrames);
    if (!AllSane(block_))
        throw EMCIDeviceError(ErrorId::MusicRunAway);
    rendered_ = true;
    const bool end = synth_.AtEnd() && !endRendered_;
    endRendered_ = endRendered_ || end;
    queued_.push_back({synth_.Tick(), end});
    output_.Queue(block_.data(), kBlockFrames);
    rendering_ = !synth_.AtEnd() || synth_.RingingOut();
}

// The blocks the device has taken are heard: their positions and the end.
void MusicSession::Heard()
{
    const auto waiting = static_cast<std::size_t>((output_.QueuedFrames() + kBlockFrames - 1) / kBlockFrames);
    while (queued_.size() > waiting) {
        const Queued block = queued_.front();
        queued_.pop_front();
        heard_ = block.tick;
        if (block.end)
            Tell(MusicWord::End, heard_);
    }
}

void MusicSession::Tell(MusicWord word, long long number)
{
    lastTold_ = std::chrono::steady_clock::now();
    say_({word, number, {}, {}});
}

}  // namespace audio
