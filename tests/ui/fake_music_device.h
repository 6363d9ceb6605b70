#pragma once

#include "audio/music/music_device.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A music device that plays nothing: it keeps the player's mode as the real
// one would, records the requests it gets, and fails them when told to.
class FakeMusicDevice : public audio::MusicDevice {
public:
    struct Shared {
        std::vector<std::string> calls;  // "Prepare", "Open <name>", "Play", "Pause", "Stop", "Close", "Destroyed"
        audio::PlayerMode mode = audio::PlayerMode::Closed;
        bool failRequests = false;  // Play, Pause and Stop answer false
        std::string openError;  // non-empty: Open throws it
        std::string failure;  // why the piece was stopped, after StopForGood
        std::function<void()> notice;
        std::mutex noticeLock;
    };

    // The state outlives the device, so a test can look after the window went.
    explicit FakeMusicDevice(std::shared_ptr<Shared> shared) : s_(std::move(shared)) { }
    ~FakeMusicDevice() override
    {
        s_->calls.push_back("Destroyed");
        std::lock_guard lock(s_->noticeLock);
        s_->notice = nullptr;
    }

    void Open(const std::string& fileName) override
    {
        s_->calls.push_back("Open " + fileName);
        s_->mode = audio::PlayerMode::Closed;
        s_->failure.clear();
        if (!s_->openError.empty())
            throw audio::EMCIDeviceError(ErrorId::LibraryText, {s_->openError});
        s_->mode = audio::PlayerMode::Ready;
    }
    void Prepare() override { s_->calls.push_back("Prepare"); }
    void Close() override
    {
        s_->calls.push_back("Close");
        s_->mode = audio::PlayerMode::Closed;
        s_->failure.clear();
    }
    bool Play() override { return Request("Play", audio::PlayerMode::Playing); }
    bool Pause() override
    {
        using audio::PlayerMode;
        const PlayerMode mode = s_->mode;
        if (mode == PlayerMode::Paused)
            return Request("Pause", PlayerMode::Resumed);
        return Request("Pause", mode == PlayerMode::Playing || mode == PlayerMode::Resumed ? PlayerMode::Paused : mode);
    }
    bool Stop() override { return Request("Stop", audio::PlayerMode::Ready); }
    audio::PlayerMode Mode() const override { return s_->mode; }
    // The stand-in's texts come as a library's words would.
    std::optional<audio::EMCIDeviceError> Failure() const override
    {
        if (s_->failure.empty())
            return std::nullopt;
        return audio::EMCIDeviceError(ErrorId::LibraryText, {s_->failure});
    }
    void SetEndNotice(std::function<void()> notice) override
    {
        std::lock_guard lock(s_->noticeLock);
        s_->notice = std::move(notice);
    }

    // The piece reaches its end: what the audio thread does.
    static void PlayToTheEnd(Shared& s)
    {
        s.mode = audio::PlayerMode::Ready;
        std::lock_guard lock(s.noticeLock);
        if (s.notice)
            s.notice();
    }

    // The device stops the piece for good while it plays: what the render
    // thread does when the synthesiser runs away.
    static void StopForGood(Shared& s, const std::string& why)
    {
        s.mode = audio::PlayerMode::Closed;
        s.failure = why;
        std::lock_guard lock(s.noticeLock);
        if (s.notice)
            s.notice();
    }

private:
    bool Request(const char* name, audio::PlayerMode after)
    {
        s_->calls.emplace_back(name);
        if (s_->failRequests || s_->mode == audio::PlayerMode::Closed)
            return false;
        s_->mode = after;
        return true;
    }

    std::shared_ptr<Shared> s_;
};
