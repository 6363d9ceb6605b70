#include "ui/main_window_logic.h"

#include "game/board_view.h"
#include "ui/menu_tags.h"

#include <QStringList>

namespace {
constexpr int kBoardLeft = 268;
constexpr int kBoardTop = 83;
constexpr int kColumnGap = 4;
constexpr int kRowGap = 2;

constexpr char kMakerAddress[] = "WWW.MARROWFIELD.EXAMPLE";
constexpr char kPublisherAddress[] = "WWW.EMBERLINE.EXAMPLE";
}

QPoint SquareTopLeft(int index)
{
    return {kBoardLeft + (kSquareWidth + kColumnGap) * (index % 8),
            kBoardTop + (kSquareHeight + kRowGap) * (index / 8)};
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
        return QStringLiteral("knight");
    case SquareLook::VisitedLook:
        return QStringLiteral("visited");
    case SquareLook::EmptyLook:
        break;
    }
    return QStringLiteral("open");
}

QString SquareAccessibleName(int index, SquareLook look)
{
    return SquarePlaceName(index) + QStringLiteral(", ") + SquareStateWord(look);
}

QString GameResultWords(int knightIndex, int score)
{
    return QStringLiteral("The knight ended on %1. Score %2.").arg(SquarePlaceName(knightIndex)).arg(score);
}

QString ScoreAccessibleName(const QString& shown)
{
    return QStringLiteral("Score ") + shown;
}

QString MenuButtonName(int tag)
{
    switch (tag) {
    case kNewTag:
        return QStringLiteral("New game");
    case kMusicTag:
        return QStringLiteral("Music");
    case kFameTag:
        return QStringLiteral("High scores");
    case kRulesTag:
        return QStringLiteral("Rules");
    case kAboutTag:
        return QStringLiteral("About");
    case kQuitTag:
        return QStringLiteral("Quit");
    default:
        return {};
    }
}
