#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What went wrong, as the player is told it. Each identity has one English
// text (error_texts.cpp) with %1, %2 where its arguments go; the windows show
// that text in the player's language, found by the identity. A new identity
// goes last, before kCount, with its text and its translations.
enum class ErrorId {
    // the high-score store
    StoreNotWritten,  // the name of the value
    StoreWrongType,  // the name of the value
    NotAnInteger,  // the stored text
    // the pictures
    PictureUnreadable,  // the picture's path
    JpegEmpty,
    JpegUnsupported,
    // anywhere
    UnknownError,
    LibraryText,  // a library's own words, shown as they came in every language
    kCount
};

// An argument: a name, a path or a library's words, shown as they are, or
// another identity, shown in the player's language too.
using ErrorArgument = std::variant<std::string, ErrorId>;

// The English text of an identity, with its %n. Never null.
const char* EnglishErrorText(ErrorId id);

// `text` with each %1 to %9 replaced by the part of that number, in one pass,
// so a part that holds a "%2" keeps it. A %n without its part stays.
std::string FillInErrorText(std::string_view text, const std::vector<std::string>& parts);

// An error raised below the windows. what() is the English text filled in,
// so logs and tests read the same as before identities.
class GameError : public std::runtime_error {
public:
    explicit GameError(ErrorId id, std::vector<ErrorArgument> arguments = {});

    ErrorId Id() const { return id_; }
    const std::vector<ErrorArgument>& Arguments() const { return arguments_; }

private:
    ErrorId id_;
    std::vector<ErrorArgument> arguments_;
};
