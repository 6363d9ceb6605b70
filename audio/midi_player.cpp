#include "midi_device.h"

#include "midi_loader.h"
#include "play_cue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace audio {

namespace {

constexpr const char* kUnknownError = "Unknown error code";

// FluidSynth's own words for a file it cannot open.
constexpr const char* kCannotOpen = "Couldn't open the MIDI file";

// Only a regular file is read: a named pipe or a device would block the
// caller (the GUI thread) until someone writes to it, or for good. The file
// is opened without blocking and checked again, in case it was swapped.
std::vector<unsigned char> ReadPiece(const std::string& fileName)
{
    struct stat named {};
    if (::stat(fileName.c_str(), &named) != 0 || !S_ISREG(named.st_mode))
        throw EMCIDeviceError(kCannotOpen);
    const int fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw EMCIDeviceError(kCannotOpen);
    struct stat opened {};
    std::vector<unsigned char> bytes;
    bool read = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode);
    try {
        if (read)
            bytes.reserve(static_cast<std::size_t>(opened.st_size));
        unsigned char chunk[64 * 1024];
        while (read) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n > 0)
                bytes.insert(bytes.end(), chunk, chunk + n);
            else if (n == 0)
                break;
            else if (errno != EINTR)
                read = false;
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
    if (!read)
        throw EMCIDeviceError(kCannotOpen);
    return bytes;
}

bool Sounds(PlayerMode mode) { return mode == PlayerMode::Playing || mode == PlayerMode::Resumed; }

}  // namespace

MidiPlayer::~MidiPlayer() { Close(); }

void MidiPlayer::Open(const std::string& fileName)
{
    Close();
    const std::vector<unsigned char> bytes = ReadPiece(fileName);
    if (!OutputAvailable())
        throw EMCIDeviceError("No sound output for the music: no sound device could be opened");
    OpenSynth(bytes);
    AddSource(this);
    mixing_ = true;
}

void MidiPlayer::OpenSynth(const std::vector<unsigned char>& bytes)
{
    // The output does not render this player while it is closed, so the
    // slow parts need no lock.
    if (!synth_) {
        std::unique_ptr<MidiSynth> made = MakeMidiSynth();
        std::lock_guard lock(mutex_);
        synth_ = std::move(made);
    }
    std::string why;
    if (!synth_->Check(bytes.data(), bytes.size(), why))
        throw EMCIDeviceError(why.empty() ? kUnknownError : why);
    std::lock_guard lock(mutex_);
    if (!synth_->Load(bytes.data(), bytes.size()))
        throw EMCIDeviceError(kUnknownError);
    piece_ = bytes;
    atEnd_ = false;
    renderedFrames_.store(0);
    mode_.store(PlayerMode::Ready);
}

void MidiPlayer::Close()
{
    if (mixing_) {
        RemoveSource(this);
        mixing_ = false;
    }
    std::lock_guard lock(mutex_);
    if (synth_)
        synth_->Unload();
    piece_.clear();
    atEnd_ = false;
    renderedFrames_.store(0);
    mode_.store(PlayerMode::Closed);
}

bool MidiPlayer::Play()
{
    {
        std::lock_guard lock(mutex_);
        const PlayerMode mode = mode_.load();
        if (mode == PlayerMode::Closed)
            return false;
        if (mode != PlayerMode::Playing) {
            // A player cannot seek before it has rendered, so the top of the
            // piece is a fresh player.
            if (atEnd_ && !synth_->Load(piece_.data(), piece_.size()))
                return false;
            atEnd_ = false;
            if (!synth_->Play())
                return false;
            mode_.store(PlayerMode::Playing);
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
            if (!synth_->Stop())
                return false;
            mode_.store(PlayerMode::Paused);
            return true;
        case PlayerMode::Paused:
            if (!synth_->Play())
                return false;
            mode_.store(PlayerMode::Resumed);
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
    if (mode_.load() == PlayerMode::Closed || !synth_->Stop())
        return false;
    mode_.store(PlayerMode::Ready);
    return true;
}

void MidiPlayer::SetEndNotice(std::function<void()> notice)
{
    std::lock_guard lock(noticeMutex_);
    notice_ = std::move(notice);
}

int MidiPlayer::Tick() const
{
    std::lock_guard lock(mutex_);
    return synth_ ? synth_->Tick() : 0;
}

bool MidiPlayer::MixInto(float* out, int frames)
{
    bool ended = false;
    {
        std::lock_guard lock(mutex_);
        const bool playing = Sounds(mode_.load());
        if (!synth_ || !(playing || synth_->RingingOut()))
            return false;
        for (int done = 0; done < frames;) {
            const int n = std::min(frames - done, kDeviceFrames);
            synth_->Render(block_.data(), n);
            float* to = out + static_cast<std::ptrdiff_t>(done) * kDeviceChannels;
            for (int i = 0; i < n * kDeviceChannels; ++i)
                to[i] += block_[static_cast<std::size_t>(i)];
            done += n;
        }
        renderedFrames_.fetch_add(static_cast<std::uint64_t>(frames));
        if (playing && synth_->AtEnd()) {
            atEnd_ = true;
            mode_.store(PlayerMode::Ready);
            ended = true;
        }
    }
    if (ended)
        Notify();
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
