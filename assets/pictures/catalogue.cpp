/*
 * Holds the table of pictures and turns an entry into a file name or an image. Each entry carries
 * a closure that paints it from 0,0 in 1x units, so render needs to know nothing about what it
 * draws. The table is built on the first call to catalogue() and then shared, and its order is the
 * order in which the generator writes the files. Words are fetched when a closure runs, not when
 * the table is built.
 */
#include "assets/pictures/catalogue.h"

#include <QStringList>

#include <stdexcept>

#include "assets/pictures/card_art.h"
#include "assets/pictures/icon_sides.h"
#include "assets/pictures/main_art.h"

namespace art {
namespace {

using Draw = std::function<void(QPainter&, const QSizeF&)>;

// Fits a painter that works at one set size into the Draw signature by dropping the size; the
// entry's own size then has to match what the function paints.
Draw fixed(void (*f)(QPainter&))
{
    return [f](QPainter& p, const QSizeF&) { f(p); };
}

Draw menuButton(const MenuButton& b)
{
    // The button is captured by value, since the closure stays in the table long after the loop
    // that made it. drawMenuButton paints at the button's place in the window, so a button at
    // 10,20 is moved by -10,-20 to start at the picture's corner. The move needs no undoing, as
    // render makes a new painter for each picture.
    return [b](QPainter& p, const QSizeF&) {
        p.translate(-b.rect.topLeft());
        drawMenuButton(p, b, false);
    };
}

Draw cardButton(const CardButton& b)
{
    return [b](QPainter& p, const QSizeF&) {
        p.translate(-b.rect.topLeft());
        drawCardButton(p, b, false);
    };
}

Draw square(SquareKind k)
{
    return [k](QPainter& p, const QSizeF&) { drawSquare(p, k); };
}

Draw question(Question q)
{
    return [q](QPainter& p, const QSizeF&) { drawQuestion(p, q); };
}

std::vector<PictureEntry> build()
{
    std::vector<PictureEntry> all;
    all.push_back({"backdrop", {640, 480}, FileKind::Jpeg, true, fixed(drawBackdrop)});
    // The plain "music" button is left out here; the entries from musicButtons() follow instead.
    for (const MenuButton& b : menuButtons())
        if (b.name != QLatin1String("music"))
            all.push_back({b.name, b.rect.size(), FileKind::Png, true, menuButton(b)});
    for (const MenuButton& b : musicButtons())
        all.push_back({b.name, b.rect.size(), FileKind::Png, true, menuButton(b)});
    all.push_back({"square_empty", kSquareSize, FileKind::Png, true, square(SquareKind::Empty)});
    all.push_back({"square_visited", kSquareSize, FileKind::Png, true, square(SquareKind::Visited)});
    all.push_back({"square_knight", kSquareSize, FileKind::Png, true, square(SquareKind::Knight)});
    all.push_back({"square_spare", kSquareSize, FileKind::Png, true, square(SquareKind::Spare)});
    // Side 32 becomes "knight_icon" and 16 becomes "knight_icon_16". No 2x copies are made, as
    // each side is a picture in its own right, and drawKnightIcon goes in without a wrapper
    // because it takes the size.
    for (int side : kIconSides) {
        const QString name = side == kDrawnIconSide ? QStringLiteral("knight_icon") : QStringLiteral("knight_icon_%1").arg(side);
        all.push_back({name, {side, side}, FileKind::Png, false, drawKnightIcon});
    }
    all.push_back({"music_field", {126, 41}, FileKind::Png, true, fixed(drawMusicField)});
    all.push_back({"note", {25, 25}, FileKind::Png, true, fixed(drawNote)});
    const std::pair<BarGlyph, const char*> glyphs[] = {
        {BarGlyph::Play, "bar_play"}, {BarGlyph::Pause, "bar_pause"}, {BarGlyph::Stop, "bar_stop"}};
    // Yields bar_play, bar_play_off, bar_pause and so on, the enabled look first.
    for (const auto& [glyph, name] : glyphs)
        for (bool enabled : {true, false})
            all.push_back({QLatin1String(name) + (enabled ? "" : "_off"), kBarGlyphSize, FileKind::Png, true,
                           [glyph, enabled](QPainter& p, const QSizeF&) { drawBarGlyph(p, glyph, enabled); }});
    // Names double as file names and lookup keys, so they must stay unique: a repeated one would
    // overwrite the earlier file, and pictureByName would find only the first.
    all.push_back({"ok", kCardOk.rect.size(), FileKind::Png, true, cardButton(kCardOk)});
    all.push_back({"yes", kYes.rect.size(), FileKind::Png, true, cardButton(kYes)});
    all.push_back({"no", kNo.rect.size(), FileKind::Png, true, cardButton(kNo)});
    all.push_back({"card_rules", {317, 195}, FileKind::Png, true, fixed(drawRulesCard)});
    all.push_back({"card_about", {317, 195}, FileKind::Png, true, fixed(drawAboutCard)});
    all.push_back({"yesno_back", {317, 195}, FileKind::Png, true, fixed(drawYesNoBack)});
    all.push_back({"question_new", {272, 83}, FileKind::Png, true, question(Question::NewGame)});
    all.push_back({"question_quit", {272, 83}, FileKind::Png, true, question(Question::Quit)});
    all.push_back({"question_playagain", {272, 120}, FileKind::Png, true, question(Question::PlayAgain)});
    all.push_back({"fame_back", {317, 250}, FileKind::Png, true, fixed(drawFameBack)});
    all.push_back({"name_back", {282, 104}, FileKind::Png, true, fixed(drawNameBack)});
    // Every picture with a label, a title or a text on it, the backdrops that
    // hold the buttons' pressed twins included.
    const QStringList withWords{"backdrop", "new", "music_out", "music_in", "fame", "rules", "about", "quit",
                                "ok", "yes", "no", "card_rules", "card_about", "yesno_back", "question_new",
                                "question_quit", "question_playagain", "fame_back", "name_back"};
    // Matched by exact name, so a new picture with words that is not in the list above is skipped
    // when a language's set is written.
    for (PictureEntry& entry : all)
        entry.words = withWords.contains(entry.name);
    return all;
}

}  // namespace

const std::vector<PictureEntry>& catalogue()
{
    // Built once and never changed afterwards, so references to entries, such as those from
    // pictureByName, stay valid until the program ends.
    static const std::vector<PictureEntry> all = build();
    return all;
}

// Throws std::out_of_range for an unknown name rather than returning an empty entry.
const PictureEntry& pictureByName(const QString& name)
{
    for (const PictureEntry& entry : catalogue())
        if (entry.name == name)
            return entry;
    throw std::out_of_range("no picture named " + name.toStdString());
}

QString fileName(const PictureEntry& entry, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    const QString ext = entry.kind == FileKind::Jpeg ? QStringLiteral(".jpg") : QStringLiteral(".png");
    return entry.name + suffix + ext;
}

QImage render(const PictureEntry& entry, int scale)
{
    // card_rules at scale 2 gets 634 by 390 pixels, while its closure still paints in 317 by 195
    // units. The fill is needed because a new QImage holds undefined pixels.
    QImage image(entry.size * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(scale, scale);
    entry.draw(p, QSizeF(entry.size));
    p.end();
    return image;
}

}  // namespace art
