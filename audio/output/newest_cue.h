#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>

namespace audio {

struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using CueFile = std::unique_ptr<std::FILE, FileClose>;

struct CueRequest {
    CueFile file;
    std::uint64_t ticket;  // larger is newer
};

// The cue request waiting to be played: the newest one wins. A newer request
// replaces the one waiting, and a missing file (null) is a request too: it
// silences the one waiting and leaves nothing. Not locked: its owner's lock
// guards it.
class NewestCue {
public:
    // Returns the file that lost (the one replaced, or `file` itself when a
    // newer one is waiting), so the caller may close it outside its lock.
    CueFile Offer(CueFile file, std::uint64_t ticket)
    {
        if (waiting_ && waiting_->ticket > ticket)
            return file;
        CueFile replaced = waiting_ ? std::move(waiting_->file) : nullptr;
        waiting_.reset();
        if (file)
            waiting_ = CueRequest{std::move(file), ticket};
        return replaced;
    }

    bool Waiting() const { return waiting_.has_value(); }
    std::optional<CueRequest> Take() { return std::exchange(waiting_, std::nullopt); }
    void Clear() { waiting_.reset(); }

private:
    std::optional<CueRequest> waiting_;
};

}  // namespace audio
