#include "main_window_logic.h"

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
