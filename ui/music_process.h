#pragma once

#include "audio/music/music_device.h"
#include "audio/music/music_protocol.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// How long the player lets the music program take, and rest.
struct MusicTimings {
    std::chrono::milliseconds restAfter{10'000};  // quiet this long, the program ends
    std::chrono::milliseconds fontLimit{5'000};  // its start and its sound font, in Open
    std::chrono::milliseconds checkLimit{2'000};  // the file's check, in Open
    std::chrono::milliseconds silentLimit{5'000};  // no word while it plays: it hangs
};

// The player behind the music panel's bar: the music program
// (brambleroute-music), started for a piece and ended at rest. The player's
// modes live here and every request answers at once; the window waits for
// the program only in Open, for the font and the file's check, each bounded.
// Notices come back as the process's output, on the window's own thread.
class MusicProcess final : public QObject, public audio::MusicDevice {
public:
    // The program next to the game, or `program` when it is not empty.
    explicit MusicProcess(QString program = {}, MusicTimings timings = {});
    ~MusicProcess() override;

    void Open(const std::string& fileName) override;
    void Close() override;
    void Prepare() override;
    bool Play() override;
    bool Pause() override;
    bool Stop() override;
    audio::PlayerMode Mode() const override { return mode_; }
    void SetEndNotice(std::function<void()> notice) override { notice_ = std::move(notice); }
    std::optional<audio::EMCIDeviceError> Failure() const override { return failure_; }

    // The position heard, in MIDI ticks, as the program last told it.
    long long Tick() const { return tick_; }
    // Whether a program runs for this player now.
    bool Running() const { return process_ != nullptr; }
    qint64 ProcessId() const { return process_ ? process_->processId() : 0; }

private:
    enum class Answer {
        None,
        Opened,
        Failed
    };

    void Start();
    void End();
    void Send(const audio::MusicMessage& message);
    void Sound(audio::PlayerMode mode);
    void ReadNotices();
    void Follow(const audio::MusicMessage& notice);
    void Died();
    void Fail(const audio::EMCIDeviceError& why);
    void Notify();
    void Rest();
    bool Sounding() const;
    bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit);

    QString program_;
    MusicTimings timings_;
    std::unique_ptr<QProcess> process_;
    QProcess* ending_ = nullptr;  // the last one ended, deleted at the next end
    QByteArray pending_;
    bool ready_ = false;  // the program has its font
    bool holdsPiece_ = false;  // the open piece was sent to this program
    bool opening_ = false;  // inside Open
    Answer answer_ = Answer::None;
    std::optional<audio::EMCIDeviceError> answerError_;
    std::optional<audio::EMCIDeviceError> early_;  // what went wrong before any piece was sent

    std::string file_;
    audio::PlayerMode mode_ = audio::PlayerMode::Closed;
    long long tick_ = 0;
    bool ended_ = false;
    std::optional<audio::EMCIDeviceError> failure_;
    std::function<void()> notice_;
    QTimer rest_;
    QTimer silence_;
};
