/*
 * Renders an error's English message in two steps: identities among the arguments become their own
 * English text, then the resulting parts fill the numbered slots. The raw arguments are kept
 * beside it.
 */
#include "errors/game_error.h"

#include <utility>

namespace {

std::string InEnglish(const ErrorArgument& argument)
{
    if (const auto* id = std::get_if<ErrorId>(&argument))
        return EnglishErrorText(*id);
    return std::get<std::string>(argument);
}

std::string EnglishFilledIn(ErrorId id, const std::vector<ErrorArgument>& arguments)
{
    std::vector<std::string> parts;
    parts.reserve(arguments.size());
    for (const ErrorArgument& argument : arguments)
        parts.push_back(InEnglish(argument));
    return FillInErrorText(EnglishErrorText(id), parts);
}

}

std::string FillInErrorText(std::string_view text, const std::vector<std::string>& parts)
{
    std::string filled;
    filled.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool placeholder = text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9';
        const std::size_t number = placeholder ? static_cast<std::size_t>(text[i + 1] - '0') : 0;
        // With one part, "%1 %2" gives that part and then a literal "%2"; "%0" and a closing "%"
        // are copied too.
        if (placeholder && number <= parts.size()) {
            filled += parts[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The base is initialised first, so the message is built before the arguments are moved away.
GameError::GameError(ErrorId id, std::vector<ErrorArgument> arguments)
    : std::runtime_error(EnglishFilledIn(id, arguments)), id_(id), arguments_(std::move(arguments))
{
}
