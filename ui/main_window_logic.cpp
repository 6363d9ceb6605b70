#include "ui/main_window_logic.h"

#include "game/board_view.h"
#include "ui/menu_tags.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
constexpr char kMakerAddress[] = "WWW.MARROWFIELD.EXAMPLE";
constexpr char kPublisherAddress[] = "WWW.EMBERLINE.EXAMPLE";
}

QPoint SquareTopLeft(int index)
{
    return art::boardSquareRect(index).topLeft();
}

bool TypesCharacter(const QString& text)
{
    if (text.isEmpty())
        return false;
    const char16_t code = text.front().unicode();
    // Enter, Escape, Backspace and Ctrl with a letter type control codes and
    // count as characters. Tab stays with the focus chain; Delete types nothing.
    if (code >= 0x01 && code < 0x20)
        return code != u'\t';
    return text.front().category() != QChar::Other_Control;
}

QPoint CenteredOnScreen(const QSize& outer, const QRect& screen)
{
    return {screen.left() + (screen.width() - outer.width()) / 2,
            screen.top() + (screen.height() - outer.height()) / 2};
}

QString ProductInfoText()
{
    return QStringLiteral("\nBrambleroute");
}

QString MakerInfoText()
{
    return QStringLiteral("Marrowfield\n") + QString::fromLatin1(kMakerAddress);
}

QString PublisherInfoText()
{
    return QStringLiteral("EMBERLINE\n") + QString::fromLatin1(kPublisherAddress);
}

QString SpokenInfoText(const QString& shown)
{
    return shown.split(u'\n', Qt::SkipEmptyParts).join(u' ');
}

QString SquarePlaceName(int index)
{
    if (index < 0 || index >= 64)
        return {};
    const char place[] = {static_cast<char>('a' + index % 8), static_cast<char>('8' - index / 8), '\0'};
    return QString::fromLatin1(place);
}

QString SquareStateWord(SquareLook look)
{
    switch (look) {
    case SquareLook::KnightLook:
        return QCoreApplication::translate("Board", "knight");
    case SquareLook::VisitedLook:
        return QCoreApplication::translate("Board", "visited");
    case SquareLook::EmptyLook:
        break;
    }
    return QCoreApplication::translate("Board", "open");
}

QString SquareAccessibleName(int index, SquareLook look)
{
    return SquarePlaceName(index) + QStringLiteral(", ") + SquareStateWord(look);
}

QString GameResultWords(int knightIndex, int score)
{
    return QCoreApplication::translate("Board", "The knight ended on %1. Score %2.").arg(SquarePlaceName(knightIndex)).arg(score);
}

QString ScoreAccessibleName(const QString& shown)
{
    return QCoreApplication::translate("Board", "Score %1").arg(shown);
}

QString MenuButtonName(int tag)
{
    switch (tag) {
    case kNewTag:
        return QCoreApplication::translate("Menu", "New game");
    case kMusicTag:
        return QCoreApplication::translate("Menu", "Music");
    case kFameTag:
        return QCoreApplication::translate("Menu", "High scores");
    case kRulesTag:
        return QCoreApplication::translate("Menu", "Rules");
    case kAboutTag:
        return QCoreApplication::translate("Menu", "About");
    case kQuitTag:
        return QCoreApplication::translate("Menu", "Quit");
    default:
        return {};
    }
}
