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
    // A library's words have no text of their own to look up: Qt would find
    // another "%1" of the catalogue's for them.
    const QString text = id == ErrorId::LibraryText
        ? QString::fromUtf8(EnglishErrorText(id))
        : QCoreApplication::translate(kContext, EnglishErrorText(id), ErrorTextDisambiguation(id));
    return QString::fromStdString(FillInErrorText(text.toStdString(), parts));
}

QString ErrorInPlayersLanguage(const GameError& error)
{
    return ErrorInPlayersLanguage(error.Id(), error.Arguments());
}
