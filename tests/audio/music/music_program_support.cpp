/*
 * Runs the music program as a child process with pipes on its standard input and output, and reads
 * what it played from the file that SDL's disk driver writes. The constructor starts the child,
 * Send writes requests to it, and Next cuts its output into notices, which WaitFor then filters by
 * their first word. Bytes read past one notice wait in pending_ for the next call, so both share
 * one stream in order. Exit collects the child and keeps the result in status_, which tells the
 * destructor whether there is still a child to kill.
 */
#include "tests/audio/music/music_program_support.h"

#include "audio/music/music_protocol.h"
#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace fixture {

MusicProgram::MusicProgram(const std::vector<std::string>& environment)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.push_back("SDL_AUDIODRIVER=disk");
    env.push_back("SDL_DISKAUDIOFILE=" + capturePath);
    env.insert(env.end(), environment.begin(), environment.end());
    // These pointers lead into the strings of env, so env must not change from here until the
    // spawn. The null pointer ends the list.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    int in[2];
    int out[2];
    // With O_CLOEXEC the child keeps just the copies made by dup2 on its standard streams. If it
    // inherited in[1] as well, it would hold its own input open and never see it end after
    // CloseInput.
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {const_cast<char*>(MUSIC_PROGRAM), nullptr};
    if (posix_spawn(&pid_, MUSIC_PROGRAM, &actions, nullptr, argv, envp.data()) != 0)
        pid_ = -1;
    // The parent then drops its copies of the child's ends. While it held out[1], reading output_
    // could not reach end of file once the child is gone.
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    input_ = in[1];
    output_ = out[0];
    // Writing to a program that has ended then fails with an error instead of killing the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
}

MusicProgram::~MusicProgram()
{
    // A negative status_ means that Exit has not collected the child. Once it has, the system may
    // give the pid to another process, so it must not be signalled.
    if (pid_ > 0 && status_ < 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0)
        ::close(input_);
    ::close(output_);
}

void MusicProgram::Send(const std::string& line)
{
    const std::string whole = line + "\n";
    if (input_ >= 0)
        (void)!::write(input_, whole.data(), whole.size());
}

void MusicProgram::CloseInput()
{
    ::close(input_);
    // From here on Send drops its lines, and the destructor does not close the descriptor a second
    // time.
    input_ = -1;
}

std::string MusicProgram::Next(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // Lines already buffered are handed out before the clock is looked at, so even a limit of
        // zero returns them. One read may bring "tick 10\ntick 20\n"; the second line then stays
        // for the next call.
        const std::size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return {};
        pollfd p{output_, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return {};
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        // Zero is the end of the output. An unfinished last line stays in pending_ and is not
        // returned.
        if (n <= 0)
            return {};
        pending_.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string MusicProgram::WaitFor(const std::string& word, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // The notices skipped share one deadline, so a steady stream of them cannot prolong the
        // wait.
        const std::string line = Next(std::max(left, std::chrono::milliseconds(0)));
        if (line.empty())
            return {};
        // The added space makes "tick" match "tick 120" but not "ticks 120".
        if (line == word || line.rfind(word + " ", 0) == 0)
            return line;
    }
}

int MusicProgram::Exit(std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (status_ < 0) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // A child ended by a signal gives 128 plus its number, as in a shell: SIGKILL (9)
            // gives 137. The result is never negative, so the loop condition can use -1 for "not
            // ended yet".
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            break;
        }
        if (std::chrono::steady_clock::now() > deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return status_;
}

std::string MusicProgram::Write(const std::string& name, const std::string& bytes)
{
    const std::string path = dir.File(name);
    WriteBytes(path, bytes);
    return path;
}

std::vector<float> MusicProgram::Capture() const { return ReadCapture(capturePath + ".music"); }

std::vector<float> MusicProgram::CaptureOf(std::size_t frames) const
{
    std::vector<float> capture;
    // The condition stores each reading in capture, so when the wait runs out the caller gets the
    // shorter capture read last. A frame is two samples.
    WaitUntil([&] { return (capture = Capture()).size() >= 2 * frames; });
    return capture;
}

std::string InEnglish(const std::string& notice)
{
    const std::optional<audio::MusicMessage> message = audio::ParseMusicLine(notice);
    if (!message || message->word != audio::MusicWord::Error)
        return notice;
    return std::string("error ") + GameError(message->error, message->arguments).what();
}

long long NumberIn(const std::string& notice)
{
    const std::size_t space = notice.find(' ');
    return space == std::string::npos ? -1 : std::atoll(notice.c_str() + space + 1);
}

std::size_t FirstSoundFrame(const std::vector<float>& capture, std::size_t from)
{
    // Either channel counts: a sound at sample 7 gives frame 3. Without any sound the result is
    // the frame count, which callers compare against.
    for (std::size_t i = from * 2; i < capture.size(); ++i)
        if (std::fabs(capture[i]) > 1e-4f)
            return i / 2;
    return capture.size() / 2;
}

double PeakDb(const std::vector<float>& samples)
{
    float peak = 0.0f;
    for (const float v : samples)
        peak = std::max(peak, std::fabs(v));
    // The floor keeps the logarithm finite: an empty or silent capture gives -180 dB, a peak of
    // 0.5 about -6 dB.
    return 20.0 * std::log10(std::max(peak, 1e-9f));
}

}  // namespace fixture
