/*
 * Plays a piece through a separate program, writing one-line requests to its input and reading
 * notices from its output. Play, Pause and Stop change mode_ at once, while ReadNotices cuts the
 * output into lines and Follow applies each to the position, the mode or a waiting Open. Two
 * single-shot timers watch over the program: rest_ ends it after a quiet spell, and silence_ fails
 * the piece when ticks stop coming. file_, mode_ and tick_ outlive the program, so Sound can start
 * another and go on from the same place.
 */
#include "ui/music_process.h"

#include "audio/module_loader.h"

#include <QDeadlineTimer>
#include <QFile>

#include <utility>

namespace {

using audio::MusicMessage;
using audio::MusicWord;
using audio::PlayerMode;

using audio::EMCIDeviceError;
// A program that does not go at its input's end and the polite signal is
// killed after this; the two waits together stay under 100 ms.
constexpr int kTerminateMs = 30;
constexpr int kKillMs = 50;

MusicMessage Request(MusicWord word, std::optional<long long> number = std::nullopt, std::string text = {})
{
    return {word, number, std::move(text), ErrorId::UnknownError, {}};
}

}  // namespace

MusicProcess::MusicProcess(QString program, MusicTimings timings) : program_(std::move(program)), timings_(timings)
{
    if (program_.isEmpty())
        program_ = QFile::decodeName(audio::ModulePath({}, audio::kMusicProgramName).c_str());
    rest_.setSingleShot(true);
    rest_.setInterval(timings_.restAfter);
    connect(&rest_, &QTimer::timeout, this, [this] { End(); });
    silence_.setSingleShot(true);
    silence_.setInterval(timings_.silentLimit);
    connect(&silence_, &QTimer::timeout, this, [this] { Fail(EMCIDeviceError(ErrorId::MusicSilent)); });
}

MusicProcess::~MusicProcess()
{
    notice_ = nullptr;
    End();
    // End has just parked the last process in ending_, and no later End will come to free it.
    delete ending_;
}

void MusicProcess::Start()
{
    // Besides ending the program that ran before, this clears ready_, holdsPiece_ and any
    // half-read line, so nothing of it is taken for the new one's.
    End();
    process_ = std::make_unique<QProcess>();
    process_->setProgram(program_);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_.get(), &QProcess::readyReadStandardOutput, this, [this] { ReadNotices(); });
    connect(process_.get(), &QProcess::finished, this, [this] { Died(); });
    // QProcess emits no finished() for a program that never started, so this error is passed to
    // Died here; a crash comes through finished() and must not be counted twice.
    connect(process_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            Died();
    });
    // Cleared before start(), which may report a failure at once and have Died fill it again.
    early_.reset();
    process_->start(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

// Its input closed, then the polite signal, then at once the one it cannot refuse.
void MusicProcess::End()
{
    rest_.stop();
    silence_.stop();
    ready_ = false;
    holdsPiece_ = false;
    pending_.clear();
    std::unique_ptr<QProcess> process = std::move(process_);
    if (!process)
        return;
    // Otherwise the finished() raised by the waits below would run Died and turn a wanted end into
    // a failure.
    process->disconnect(this);
    if (process->state() != QProcess::NotRunning) {
        process->closeWriteChannel();
        process->terminate();
        if (!process->waitForFinished(kTerminateMs)) {
            process->kill();
            process->waitForFinished(kKillMs);
        }
    }
    // This may run inside one of the process's own signals: it goes later.
    delete ending_;
    ending_ = process.release();
}

void MusicProcess::Send(const MusicMessage& message)
{
    if (process_)
        process_->write(QByteArray::fromStdString(audio::MusicLine(message)));
}

void MusicProcess::Prepare()
{
    // Rest is armed here as well, so a prepared program that no Open follows ends after restAfter,
    // 10 seconds by default.
    if (!process_ && mode_ == PlayerMode::Closed) {
        Start();
        Rest();
    }
}

bool MusicProcess::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // No event loop runs here, but QProcess emits its signals from within its waitFor functions.
    // ReadNotices and Died thus run inside this loop and change what done() looks at.
    while (!done()) {
        if (!process_ || deadline.hasExpired() || process_->state() == QProcess::NotRunning)
            return done();
        if (process_->state() == QProcess::Starting)
            process_->waitForStarted(static_cast<int>(deadline.remainingTime()));
        else
            process_->waitForReadyRead(static_cast<int>(deadline.remainingTime()));
    }
    return true;
}

void MusicProcess::Open(const std::string& fileName)
{
    Close();
    // Close leaves a prepared program running. It is reused unless early_ says that something went
    // wrong with it.
    if (!process_ || early_)
        Start();
    // While this is set, Follow and Fail record the outcome in answer_ instead of closing and
    // notifying, and Died leaves process_ for this method to end.
    opening_ = true;
    answer_ = Answer::None;
    const auto failed = [this] { return answer_ == Answer::Failed || early_.has_value(); };
    // After a Prepare that had time enough, ready_ is already true and this returns without
    // waiting.
    const bool started = WaitFor([&] { return ready_ || failed(); }, timings_.fontLimit);
    if (started && !failed()) {
        Send(Request(MusicWord::Open, std::nullopt, fileName));
        holdsPiece_ = true;
        WaitFor([&] { return answer_ != Answer::None || failed(); }, timings_.checkLimit);
    }
    opening_ = false;
    if (answer_ == Answer::Opened && !early_) {
        file_ = fileName;
        mode_ = PlayerMode::Ready;
        Rest();
        return;
    }
    // The most telling reason comes first: an early failure, then the program's refusal, then
    // whichever of the two waits ran out. mode_ is still Closed from the Close above.
    const EMCIDeviceError why = early_ ? *early_
        : answer_ == Answer::Failed    ? *answerError_
        : started                      ? EMCIDeviceError(ErrorId::MidiCheckTooSlow)
                                       : EMCIDeviceError(ErrorId::MusicNotReady);
    End();
    throw audio::EMCIDeviceError(why);
}

// A program made ready by Prepare, with no piece yet, stays for the next Open.
void MusicProcess::Close()
{
    if (holdsPiece_)
        End();
    mode_ = PlayerMode::Closed;
    file_.clear();
    tick_ = 0;
    ended_ = false;
    failure_.reset();
}

// Playing or resumed: from where it was heard, from the top after the end,
// in a program started afresh after a rest.
void MusicProcess::Sound(PlayerMode mode)
{
    const bool fromTop = ended_;
    if (ended_)
        tick_ = 0;
    ended_ = false;
    mode_ = mode;
    rest_.stop();
    // A program that still holds the piece gets a bare Play and goes on by itself; the number 0 is
    // sent just when the piece had ended.
    if (process_ && holdsPiece_) {
        Send(fromTop ? Request(MusicWord::Play, 0) : Request(MusicWord::Play));
    } else {
        // Paused at tick 960 and then rested, the new program is sent Open with file_ and then
        // Play 960. Ready is not waited for, so the window does not block.
        Start();
        Send(Request(MusicWord::Open, std::nullopt, file_));
        Send(Request(MusicWord::Play, tick_));
        // Must follow Start, whose End clears it. From here on Died and error notices go to Fail
        // rather than into early_.
        holdsPiece_ = true;
    }
    // The first tick has to arrive within silentLimit, which after a rest includes the program's
    // start.
    silence_.start();
}

bool MusicProcess::Play()
{
    switch (mode_) {
    case PlayerMode::Closed:
        return false;
    case PlayerMode::Playing:
        return true;
    // The piece sounds already, so only the mode changes and nothing is sent.
    case PlayerMode::Resumed:
        mode_ = PlayerMode::Playing;
        return true;
    case PlayerMode::Ready:
    case PlayerMode::Paused:
        Sound(PlayerMode::Playing);
        return true;
    }
    return false;
}

// Works as a toggle: while paused it resumes, in mode Resumed instead of Playing. When Closed or
// Ready it does nothing and returns false.
bool MusicProcess::Pause()
{
    switch (mode_) {
    case PlayerMode::Playing:
    case PlayerMode::Resumed:
        Send(Request(MusicWord::Stop));
        mode_ = PlayerMode::Paused;
        Rest();
        return true;
    case PlayerMode::Paused:
        Sound(PlayerMode::Resumed);
        return true;
    default:
        return false;
    }
}

bool MusicProcess::Stop()
{
    if (mode_ == PlayerMode::Closed)
        return false;
    if (Sounding())
        Send(Request(MusicWord::Stop));
    // tick_ and ended_ stay as they are, so a later Play continues from the stopped position, or
    // from the top if the piece had ended.
    mode_ = PlayerMode::Ready;
    Rest();
    return true;
}

bool MusicProcess::Sounding() const { return mode_ == PlayerMode::Playing || mode_ == PlayerMode::Resumed; }

void MusicProcess::Rest()
{
    // A quiet program owes no ticks, so the silence watch must be off. When rest_ runs out, End
    // takes the program but leaves the mode: Paused stays Paused.
    silence_.stop();
    rest_.start();
}

void MusicProcess::ReadNotices()
{
    if (!process_)
        return;
    pending_ += process_->readAllStandardOutput();
    // A read may stop in mid-line: of "a\nb", "a" is followed and "b" waits in pending_ for its
    // newline. process_ is tested on each turn because following a line can end the program.
    for (qsizetype end; process_ && (end = pending_.indexOf('\n')) >= 0;) {
        const QByteArray line = pending_.left(end);
        pending_.remove(0, end + 1);
        const std::optional<MusicMessage> notice = audio::ParseMusicLine(line.toStdString());
        if (!notice) {
            Fail(EMCIDeviceError(ErrorId::MusicGarbage, {line.left(80).toStdString()}));
            return;
        }
        Follow(*notice);
    }
}

void MusicProcess::Follow(const MusicMessage& notice)
{
    switch (notice.word) {
    case MusicWord::Ready:
        ready_ = true;
        break;
    case MusicWord::Opened:
        // Sound also sends Open after a rest, and nobody waits for that answer.
        if (opening_)
            answer_ = Answer::Opened;
        break;
    case MusicWord::Tick:
        // A tick still on its way when Pause or Stop came is dropped; an accepted one restarts the
        // silence watch.
        if (Sounding()) {
            tick_ = *notice.number;
            silence_.start();
        }
        break;
    case MusicWord::Stopped:
        // A Stopped overtaken by a new Play must not set the position back.
        if (!Sounding())
            tick_ = *notice.number;
        break;
    case MusicWord::End:
        // Also after a Pause or Stop that the end overtook: the piece ended.
        if (mode_ == PlayerMode::Closed)
            break;
        tick_ = *notice.number;
        ended_ = true;
        mode_ = PlayerMode::Ready;
        Rest();
        Notify();
        break;
    case MusicWord::Error:
        if (opening_) {
            answer_ = Answer::Failed;
            answerError_ = EMCIDeviceError(notice.error, notice.arguments);
        } else if (!holdsPiece_) {
            // No piece is open to be closed for it, so it is kept until the next Open, which then
            // starts a fresh program.
            early_ = EMCIDeviceError(notice.error, notice.arguments);
        } else {
            Fail(EMCIDeviceError(notice.error, notice.arguments));
        }
        break;
    default:
        Fail(EMCIDeviceError(ErrorId::MusicGarbage, {audio::MusicLine(notice)}));
        break;
    }
}

void MusicProcess::Died()
{
    if (opening_ || !holdsPiece_) {
        // A reason already known says more than the bare fact that the program ended.
        if (!early_ && answer_ != Answer::Failed)
            early_ = EMCIDeviceError(ErrorId::MusicEnded);
        if (!opening_)
            End();
        return;
    }
    Fail(EMCIDeviceError(ErrorId::MusicEnded));
}

// The piece is closed with its reason; the bar hears of it through the notice.
void MusicProcess::Fail(const EMCIDeviceError& why)
{
    if (opening_) {
        answer_ = Answer::Failed;
        answerError_ = why;
        return;
    }
    End();
    // Read before Close sets the mode to Closed, so a player that was closed already sends no
    // notice.
    const bool open = mode_ != PlayerMode::Closed;
    Close();
    // Set after Close, which clears it, and before Notify, so the receiver finds it in Failure().
    failure_ = why;
    if (open)
        Notify();
}

void MusicProcess::Notify()
{
    if (notice_)
        notice_();
}
