// brambleroute-music: plays one MIDI piece at a time for the game, which
// drives it through its standard input and output (music_protocol.h). A
// piece the player chose is read, checked and rendered here, so whatever it
// does to the synthesiser costs the game nothing: the game ends this process
// when it no longer wants it.

#include "audio/music/midi_loader.h"
#include "audio/music/music_device.h"
#include "audio/music/music_output.h"
#include "audio/music/music_protocol.h"
#include "audio/music/music_session.h"

#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <new>
#include <string>

namespace {

using audio::MusicMessage;
using audio::MusicWord;

// FluidSynth's OpenMP team is sized to the machine's cores when its library
// starts, before main: one piece needs one thread, so the program starts
// itself once more with that said.
void OneOpenMpThread(char** argv)
{
    const char* threads = std::getenv("OMP_NUM_THREADS");
    if (threads && std::strcmp(threads, "1") == 0)
        return;
    setenv("OMP_NUM_THREADS", "1", 1);
    execv("/proc/self/exe", argv);
    // Without the exec the music plays all the same, on more threads.
}

void Say(const MusicMessage& message)
{
    const std::string line = audio::MusicLine(message);
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, line.data() + done, line.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            std::_Exit(0);  // the game is gone
    }
}

[[noreturn]] void Fail(const GameError& error)
{
    Say(audio::ErrorNotice(error));
    std::_Exit(1);
}

// Waits up to `timeout` ms (negative: for good) for the game's next lines;
// false when the game closed the input.
bool ReadRequests(std::string& pending, int timeout)
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = ::poll(&input, 1, timeout);
    if (ready <= 0)
        return true;
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
        return false;
    if (n > 0)
        pending.append(buffer, static_cast<std::size_t>(n));
    return true;
}

// One request; false for quit.
bool Follow(audio::MusicSession& session, const std::string& line)
{
    const std::optional<MusicMessage> request = audio::ParseMusicLine(line);
    if (!request)
        Fail(GameError(ErrorId::MusicUnknownRequest, {line}));
    switch (request->word) {
    case MusicWord::Open:
        session.Open(request->text);
        break;
    case MusicWord::Play:
        session.Play(request->number);
        break;
    case MusicWord::Stop:
        session.Stop();
        break;
    case MusicWord::Quit:
        return false;
    default:
        Fail(GameError(ErrorId::MusicUnknownRequest, {line}));
    }
    return true;
}

}  // namespace

int main(int, char** argv)
{
    OneOpenMpThread(argv);
    // Never outlive the game, even one that was killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1)
        return 0;
    std::signal(SIGPIPE, SIG_IGN);
    audio::SetUpMusicStream();
    try {
        std::unique_ptr<audio::MidiSynth> synth = audio::MakeMidiSynth();
        audio::MusicOutput output;
        audio::MusicSession session(*synth, output, Say);
        Say({MusicWord::Ready, std::nullopt, {}, ErrorId::UnknownError, {}});
        std::string pending;
        int timeout = -1;
        for (;;) {
            if (!ReadRequests(pending, timeout))
                return 0;
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                if (!Follow(session, line))
                    return 0;
            }
            timeout = session.Pump();
        }
    } catch (const GameError& error) {
        Fail(error);
    } catch (const std::bad_alloc&) {
        Fail(GameError(ErrorId::MusicNoMemory));
    } catch (const std::exception& error) {
        Fail(GameError(ErrorId::LibraryText, {error.what()}));
    }
}
