#include "ui/error_words.h"

#include <QCoreApplication>

namespace {

constexpr char kContext[] = "ErrorText";

std::string InPlayersLanguage(const ErrorArgument& argument)
{
    if (const auto* id = std::get_if<ErrorId>(&argument))
        return ErrorInPlayersLanguage(*id).toStdString();
    return std::get<std::string>(argument);
}

}

QString ErrorInPlayersLanguage(ErrorId id, const std::vector<ErrorArgument>& arguments)
{
    std::vector<std::string> parts;
    parts.reserve(arguments.size());
    for (const ErrorArgument& argument : arguments)
        parts.push_back(InPlayersLanguage(argument));
    const QString text = QCoreApplication::translate(kContext, EnglishErrorText(id));
    return QString::fromStdString(FillInErrorText(text.toStdString(), parts));
}

QString ErrorInPlayersLanguage(const GameError& error)
{
    return ErrorInPlayersLanguage(error.Id(), error.Arguments());
}
