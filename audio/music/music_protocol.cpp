/*
 * Turns messages into lines of text and lines back into messages. One table of words serves both
 * directions: writing looks a word up by its value, parsing by its name, and the table also says
 * which words must carry a number. Parsing is strict and gives nullopt for a line that breaks the
 * form, while writing does no such checks. Escaping keeps line breaks and tabs inside a text from
 * being taken for the separators around it.
 */
#include "audio/music/music_protocol.h"

#include <charconv>
#include <iterator>

namespace audio {

namespace {

struct WordName {
    MusicWord word;
    std::string_view name;
    bool number;  // takes a number (optional only for play)
};

// clang-format off
constexpr WordName kWords[] = {
    {MusicWord::Open, "open", false},     {MusicWord::Play, "play", true},
    {MusicWord::Stop, "stop", false},     {MusicWord::Quit, "quit", false},
    {MusicWord::Ready, "ready", false},   {MusicWord::Opened, "opened", false},
    {MusicWord::Tick, "tick", true},      {MusicWord::Stopped, "stopped", true},
    {MusicWord::End, "end", true},        {MusicWord::Error, "error", false},
};
// clang-format on

const WordName* Find(MusicWord word)
{
    for (const WordName& w : kWords)
        if (w.word == word)
            return &w;
    return nullptr;
}

// Takes the whole text or nothing: "12x", "+5", an empty text and a value too large for long long
// all give nullopt. from_chars accepts a minus sign, hence the separate test for negatives.
std::optional<long long> Number(std::string_view text)
{
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty() || value < 0)
        return std::nullopt;
    return value;
}

// "<id>" then a tab and "=text" or "#id" for each argument.
bool ParseError(std::string_view rest, MusicMessage& message)
{
    std::size_t tab = rest.find('\t');
    message.error = ErrorIdByName(rest.substr(0, tab));
    // kCount is the answer for a name that is no identity, here and for the "#" arguments below.
    if (message.error == ErrorId::kCount)
        return false;
    while (tab != std::string_view::npos) {
        const std::size_t from = tab + 1;
        tab = rest.find('\t', from);
        // For the last field `tab` is npos and substr runs to the end. In "X", tab, "=ab" the
        // first tab is at 1, so `from` is 2 and the field is "=ab".
        const std::string_view field = rest.substr(from, tab == std::string_view::npos ? tab : tab - from);
        // Two tabs in a row or one at the end are refused; an empty text is still a field, a lone
        // "=".
        if (field.empty())
            return false;
        if (field[0] == '=') {
            message.arguments.emplace_back(DecodePath(field.substr(1)));
        } else if (field[0] == '#' && ErrorIdByName(field.substr(1)) != ErrorId::kCount) {
            message.arguments.emplace_back(ErrorIdByName(field.substr(1)));
        } else {
            return false;
        }
    }
    return true;
}

std::string ErrorLine(const MusicMessage& message)
{
    std::string line = ErrorIdName(message.error);
    for (const ErrorArgument& argument : message.arguments) {
        if (const auto* id = std::get_if<ErrorId>(&argument))
            line += std::string("\t#") + ErrorIdName(*id);
        else
            line += "\t=" + EncodePath(std::get<std::string>(argument));
    }
    return line;
}

}  // namespace

MusicMessage ErrorNotice(const GameError& error) { return {MusicWord::Error, std::nullopt, {}, error.Id(), error.Arguments()}; }

// The percent sign is escaped too, so a path that really contains "%0A" travels as "%250A" and
// does not come back as a line break.
std::string EncodePath(std::string_view path)
{
    std::string out;
    for (const char c : path) {
        if (c == '%')
            out += "%25";
        else if (c == '\n')
            out += "%0A";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\t')
            out += "%09";
        else
            out += c;
    }
    return out;
}

std::string DecodePath(std::string_view encoded)
{
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        // Near the end substr gives fewer than three characters, which match no escape and are
        // copied as they stand.
        const std::string_view rest = encoded.substr(i, 3);
        if (rest == "%25" || rest == "%0A" || rest == "%0D") {
            out += rest == "%25" ? '%' : rest == "%0A" ? '\n'
                                                       : '\r';
            // The loop's own step adds the third: in "%250A" the first three characters give "%",
            // and reading goes on at "0".
            i += 2;
        } else {
            out += encoded[i];
        }
    }
    return out;
}

std::optional<MusicMessage> ParseMusicLine(std::string_view line)
{
    const std::size_t space = line.find(' ');
    const std::string_view name = line.substr(0, space);
    // An empty `rest` can mean no space or nothing after it; the tests below look at `space` to
    // tell "stop" from "stop " and refuse the second.
    const std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    for (const WordName& w : kWords) {
        if (w.name != name)
            continue;
        MusicMessage message{w.word, std::nullopt, {}, ErrorId::UnknownError, {}};
        if (w.word == MusicWord::Open) {
            if (rest.empty())
                return std::nullopt;
            message.text = DecodePath(rest);
        } else if (w.word == MusicWord::Error) {
            if (!ParseError(rest, message))
                return std::nullopt;
        } else if (w.number) {
            message.number = Number(rest);
            // A bare "play" passes without a number, but "play " with nothing after the space is
            // refused, as is "tick" alone.
            if (!message.number && !(w.word == MusicWord::Play && space == std::string_view::npos))
                return std::nullopt;
        } else if (space != std::string_view::npos) {
            return std::nullopt;
        }
        return message;
    }
    return std::nullopt;
}

std::string MusicLine(const MusicMessage& message)
{
    const WordName* w = Find(message.word);
    std::string line(w ? w->name : "");
    if (message.word == MusicWord::Open)
        line += ' ' + EncodePath(message.text);
    else if (message.word == MusicWord::Error)
        line += ' ' + ErrorLine(message);
    else if (message.number)
        line += ' ' + std::to_string(*message.number);
    return line + '\n';
}

}  // namespace audio
