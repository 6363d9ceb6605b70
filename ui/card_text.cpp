/*
 * Puts the words drawn on a card into plain text for a screen reader. CardName and CardDescription
 * each choose by picture and give an empty string for None. A description is joined from pieces
 * with single blanks between them: PlainText flattens line breaks, LinesAsSentences turns them
 * into sentence ends. Nothing is kept between calls.
 */
#include "ui/card_text.h"

#include "assets/pictures/card_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The move patterns are drawn as dots; these words stand for them.
constexpr char kMovePatterns[]
    = QT_TRANSLATE_NOOP("CardWords", "The patterns: two squares across and one up or down, or two squares up or down and one across.");

QString Sentence(QString text)
{
    // An empty text stays empty and "a?" stays as it is, while "a" becomes "a.".
    if (!text.isEmpty() && !text.endsWith(u'.') && !text.endsWith(u'?'))
        text += u'.';
    return text;
}

// Both places are filled by one call of arg, so a "%2" inside the heading's own words is not taken
// for a place to fill.
QString Heading(const char* heading, const char* body)
{
    // French sets a no-break space before the colon.
    return QCoreApplication::translate("Cards", "%1: %2", "A card's heading and the text under it, read as one")
        .arg(art::words(heading), PlainText(body));
}

QString CardTitle()
{
    return QString::fromUtf8(art::kCardTitle) + u' ' + QString::fromUtf8(art::kCardVersion) + u'.';
}

}  // namespace

QString PlainText(const char* drawn)
{
    return art::words(drawn).replace(u'\n', u' ');
}

QString LinesAsSentences(const char* drawn)
{
    QStringList sentences;
    // The split keeps empty parts: a blank line, as in "a\n\nb", adds no stop but leaves two
    // blanks, "a.  b.".
    for (const QString& line : art::words(drawn).split(u'\n'))
        sentences << Sentence(line);
    return sentences.join(u' ');
}

QString CardName(CardPicture picture)
{
    switch (picture) {
    case CardPicture::Rules:
        return QCoreApplication::translate("Cards", "Rules");
    case CardPicture::About:
        return QCoreApplication::translate("Cards", "About Brambleroute");
    case CardPicture::NewGame:
        return QCoreApplication::translate("Cards", "New game?");
    case CardPicture::Quit:
        return QCoreApplication::translate("Cards", "Quit?");
    case CardPicture::PlayAgain:
        return QCoreApplication::translate("Cards", "Play again?");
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
            + Heading(art::kRulesMovesHeading, art::kRulesMoves) + u' ' + art::words(kMovePatterns);
    case CardPicture::About:
        return CardTitle() + u' ' + Sentence(art::words(art::kAboutAuthor)) + u' ' + PlainText(art::kAboutHistory) + u' '
            + LinesAsSentences(art::kAboutMaker);
    case CardPicture::NewGame:
        return PlainText(art::kNewGameQuestion);
    case CardPicture::Quit:
        return PlainText(art::kQuitQuestion);
    case CardPicture::PlayAgain:
        // The stop keeps the first words from running into the question when read aloud.
        return Sentence(art::words(art::kGameOver)) + u' ' + PlainText(art::kPlayAgainQuestion);
    case CardPicture::None:
        break;
    }
    return {};
}
