// Stands in for brambleroute-music and misbehaves as FAKE_MUSIC asks:
//   (unset)        answers as the real one does, with a tick every 50 ms
//   never-ready    says nothing at all
//   hang-open      never answers an open
//   slow           waits 1.5 s before each answer
//   stop-on-play   stops itself (SIGSTOP) at the first play
//   crash-on-play  is killed at the first play
//   garbage-on-play  writes what is no notice at the first play
//   end-on-stop    hears the end just before each stop

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

std::string mode;
bool playing = false;
long long tick = 0;

void Say(const std::string& line)
{
    if (mode == "slow")
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void Follow(const std::string& line)
{
    if (line.rfind("open ", 0) == 0) {
        if (mode != "hang-open")
            Say("opened");
    } else if (line.rfind("play", 0) == 0) {
        if (mode == "stop-on-play")
            std::raise(SIGSTOP);
        if (mode == "crash-on-play")
            std::raise(SIGKILL);
        if (mode == "garbage-on-play")
            Say("\x01garbage");
        if (line.size() > 5)
            tick = std::atoll(line.c_str() + 5);
        playing = true;
    } else if (line == "stop") {
        playing = false;
        if (mode == "end-on-stop")
            Say("end " + std::to_string(tick));
        Say("stopped " + std::to_string(tick));
    } else if (line == "quit") {
        std::exit(0);
    }
}

}  // namespace

int main()
{
    const char* chosen = std::getenv("FAKE_MUSIC");
    mode = chosen ? chosen : "";
    if (mode == "never-ready")
        for (;;)
            pause();
    Say("ready");
    std::string pending;
    for (;;) {
        pollfd input{STDIN_FILENO, POLLIN, 0};
        if (::poll(&input, 1, playing ? 50 : -1) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0)
                return 0;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
                Follow(pending.substr(0, end));
                pending.erase(0, end + 1);
            }
        }
        if (playing) {
            tick += 48;
            Say("tick " + std::to_string(tick));
        }
    }
}
