/*
 * Plays sound through one SDL device fed by queueing. Start opens it and lets it run, Queue hands
 * it samples, QueuedFrames tells how much still waits, and Silence empties it but keeps it open
 * for the next Start. A zero device id means not open, and the calls that use the device check for
 * it.
 */
#include "audio/music/music_output.h"

#include <cstdlib>
#include <cstring>

namespace audio {

namespace {

constexpr char kStreamName[] = "Brambleroute";
constexpr int kDeviceFrames = 1024;

}  // namespace

void SetUpMusicStream()
{
    SDL_SetHint(SDL_HINT_APP_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, kStreamName);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The game prints nothing on the terminal; SDL's own notes stay unsaid.
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    // "/tmp/a.raw" becomes "/tmp/a.raw.music". A second call would add the ending again.
    const char* capture = std::getenv("SDL_DISKAUDIOFILE");
    // A device such as /dev/null takes both streams as it is.
    if (capture && *capture && std::strncmp(capture, "/dev/", 5) != 0)
        setenv("SDL_DISKAUDIOFILE", (std::string(capture) + ".music").c_str(), 1);
}

MusicOutput::~MusicOutput()
{
    if (device_)
        SDL_CloseAudioDevice(device_);
    if (SDL_WasInit(SDL_INIT_AUDIO))
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MusicOutput::Start(std::string& error)
{
    if (!device_) {
        // After a failed open the audio subsystem stays up, so the next call only tries the device
        // again.
        if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = kChannels;
        wanted.samples = kDeviceFrames;
        // The null callback in `wanted` is what allows SDL_QueueAudio. With no changes allowed,
        // SDL converts for the hardware and the queue keeps this format.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (!device_) {
            error = SDL_GetError();
            return false;
        }
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void MusicOutput::Silence()
{
    if (!device_)
        return;
    SDL_PauseAudioDevice(device_, 1);
    // Pausing alone would keep the old samples, to be heard at the next Start.
    SDL_ClearQueuedAudio(device_);
}

bool MusicOutput::Queue(const float* samples, int frames)
{
    // 1024 frames of two floats are 8192 bytes.
    const auto bytes = static_cast<Uint32>(frames * kChannels * sizeof(float));
    return device_ && SDL_QueueAudio(device_, samples, bytes) == 0;
}

int MusicOutput::QueuedFrames() const
{
    return device_ ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / (kChannels * sizeof(float))) : 0;
}

}  // namespace audio
