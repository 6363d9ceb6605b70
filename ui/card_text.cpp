#include "ui/card_text.h"

#include "assets/pictures/card_words.h"

#include <QStringList>

namespace {

// The move patterns are drawn as dots; these words stand for them.
constexpr char kMovePatterns[]
    = "The patterns: two squares across and one up or down, or two squares up or down and one across.";

QString Sentence(QString text)
{
    if (!text.isEmpty() && !text.endsWith(u'.') && !text.endsWith(u'?'))
        text += u'.';
    return text;
}

QString Heading(const char* heading, const char* body)
{
    return QString::fromUtf8(heading) + QStringLiteral(": ") + PlainText(body);
}

QString CardTitle()
{
    return QString::fromUtf8(art::kCardTitle) + u' ' + QString::fromUtf8(art::kCardVersion) + u'.';
}

}  // namespace

QString PlainText(const char* drawn)
{
    return QString::fromUtf8(drawn).replace(u'\n', u' ');
}

QString LinesAsSentences(const char* drawn)
{
    QStringList sentences;
    for (const QString& line : QString::fromUtf8(drawn).split(u'\n'))
        sentences << Sentence(line);
    return sentences.join(u' ');
}

QString CardName(CardPicture picture)
{
    switch (picture) {
    case CardPicture::Rules:
        return QStringLiteral("Rules");
    case CardPicture::About:
        return QStringLiteral("About Brambleroute");
    case CardPicture::NewGame:
        return QStringLiteral("New game?");
    case CardPicture::Quit:
        return QStringLiteral("Quit?");
    case CardPicture::PlayAgain:
        return QStringLiteral("Play again?");
    case CardPicture::None:
        break;
    }
    return {};
}

QString CardDescription(CardPicture picture)
{
    switch (picture) {
    case CardPicture::Rules:
        return CardTitle() + u' ' + Heading(art::kRulesObjectHeading, art::kRulesObject) + u' '
            + Heading(art::kRulesMovesHeading, art::kRulesMoves) + u' ' + QString::fromUtf8(kMovePatterns);
    case CardPicture::About:
        return CardTitle() + u' ' + Sentence(QString::fromUtf8(art::kAboutAuthor)) + u' ' + PlainText(art::kAboutHistory) + u' '
            + LinesAsSentences(art::kAboutMaker);
    case CardPicture::NewGame:
        return PlainText(art::kNewGameQuestion);
    case CardPicture::Quit:
        return PlainText(art::kQuitQuestion);
    case CardPicture::PlayAgain:
        return Sentence(QString::fromUtf8(art::kGameOver)) + u' ' + PlainText(art::kPlayAgainQuestion);
    case CardPicture::None:
        break;
    }
    return {};
}
