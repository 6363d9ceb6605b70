/*
 * Assembles finished pictures into sheets that show how the windows and cards look, and writes
 * them as PNGs. Pictures are fetched by name, rendered at the wanted scale and pasted at positions
 * given in unscaled units. Leaving a raised button out lets the pressed one in the background
 * show, and zoomPair sets two such states side by side.
 */
#include "assets/pictures/preview.h"

#include <stdexcept>

#include "assets/pictures/card_art.h"
#include "assets/pictures/catalogue.h"
#include "assets/pictures/main_art.h"

namespace art {
namespace {

void place(QPainter& p, const QString& name, QPoint at, int scale)
{
    const QImage image = render(pictureByName(name), scale);
    // The painter itself is not scaled, so the position is multiplied here: a button at (60, 124)
    // goes to (120, 248) at scale 2.
    p.drawImage(at * scale, image);
}

// A fixed sample position. Squares 2, 12, 29 and 19 are each a knight's move from the one before:
// column 2 row 0, column 4 row 1, column 5 row 3, column 3 row 2.
QString squareFor(int index)
{
    if (index == 19)
        return QStringLiteral("square_knight");
    if (index == 2 || index == 12 || index == 29)
        return QStringLiteral("square_visited");
    return QStringLiteral("square_empty");
}

}  // namespace

QImage previewMainWindow(int scale, const QString& hidden)
{
    QImage out = render(pictureByName("backdrop"), scale);
    QPainter p(&out);
    for (const MenuButton& b : menuButtons()) {
        // The raised Music button is the picture music_out, but `hidden` is compared with the menu
        // name, so hiding it takes "music". An empty `hidden` matches no button and all six are
        // drawn.
        const QString name = b.name == QLatin1String("music") ? QStringLiteral("music_out") : b.name;
        if (b.name != hidden)
            place(p, name, b.rect.topLeft(), scale);
    }
    for (int i = 0; i < 64; ++i)
        place(p, squareFor(i), boardSquareRect(i).topLeft(), scale);
    return out;
}

QImage previewCards(int scale, bool pressed)
{
    // Two columns of 317-pixel cards with a 10-pixel gap, which is why the second column starts at
    // x 327.
    QImage out(QSize(317 * 2 + 10, 195 * 2 + 10 + 250) * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the gaps between the pictures need this fill.
    out.fill(Qt::black);
    QPainter p(&out);
    // Button places are relative to their card, hence the sum with `at`. When `pressed` is set the
    // raised buttons are skipped and the card's own background shows.
    const auto card = [&](const QString& back, QPoint at, std::initializer_list<CardButton> buttons) {
        place(p, back, at, scale);
        if (!pressed)
            for (const CardButton& b : buttons)
                place(p, b.name, at + b.rect.topLeft(), scale);
    };
    card("card_rules", {0, 0}, {kCardOk});
    card("card_about", {327, 0}, {kCardOk});
    card("yesno_back", {0, 205}, {kYes, kNo});
    place(p, "question_playagain", QPoint(11, 217), scale);
    card("fame_back", {0, 410}, {kFameOk});
    place(p, "name_back", QPoint(327, 410), scale);
    place(p, "ok", QPoint(327 + 130, 410 + 64), scale);
    place(p, "question_new", QPoint(327, 205), scale);
    place(p, "question_quit", QPoint(327, 300), scale);
    // The field goes down before the note and bar buttons, which are placed inside its 126 x 41
    // area and would otherwise be covered.
    place(p, "music_field", QPoint(327 + 100, 520), scale);
    place(p, "note", QPoint(327 + 106, 526), scale);
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringList{"bar_play", "bar_pause", "bar_stop"}[i];
        place(p, name, QPoint(327 + 142 + 28 * i, 527), scale);
        place(p, name + "_off", QPoint(327 + 142 + 28 * i, 545), scale);
    }
    place(p, "knight_icon_16", QPoint(330, 570), scale);
    place(p, "knight_icon", QPoint(350, 570), scale);
    place(p, "knight_icon_48", QPoint(390, 570), scale);
    place(p, "knight_icon_64", QPoint(445, 570), scale);
    place(p, "square_spare", QPoint(520, 570), scale);
    place(p, "music_in", QPoint(500, 610), scale);
    return out;
}

// Raised and pressed side by side, enlarged without smoothing, to check the edges.
QImage zoomPair(const QImage& raised, const QImage& pressed, const QRect& area, int factor)
{
    // The area is in image pixels, so it matches the places in places.h only for previews made at
    // scale 1. A 160 x 58 area at factor 4 gives two 640 x 232 halves and a sheet 1288 wide.
    const QImage a = raised.copy(area).scaled(area.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage b = pressed.copy(area).scaled(area.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QImage out(a.width() * 2 + 8, a.height(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 8, 0, b);
    return out;
}

void writePreviews(const QDir& dir)
{
    const auto save = [&](const QImage& image, const char* name) {
        // QImage::save does not create folders, so `dir` must exist already. A failure stops the
        // run and leaves the earlier files in place.
        if (!image.save(dir.filePath(QString::fromLatin1(name)), "PNG"))
            throw std::runtime_error(std::string("cannot write preview ") + name);
    };
    save(previewMainWindow(1), "main.png");
    save(previewMainWindow(2), "main@2x.png");
    save(previewMainWindow(1, QStringLiteral("new")), "main_new_pressed.png");
    save(previewCards(1, false), "cards.png");
    save(previewCards(1, true), "cards_pressed.png");
    save(previewCards(2, false), "cards@2x.png");
    // The area is the New button's place with 10 pixels added at each side and 8 above and below,
    // enough to include its recess.
    save(zoomPair(previewMainWindow(1), previewMainWindow(1, QStringLiteral("new")), QRect(50, 116, 160, 58), 4),
         "zoom_new.png");
    save(zoomPair(previewCards(1, false), previewCards(1, true), QRect(160, 140, 90, 50), 5), "zoom_ok.png");
    save(zoomPair(previewMainWindow(1), previewMainWindow(1), QRect(380, 150, 100, 60), 5), "zoom_squares.png");
    save(zoomPair(previewCards(1, false), previewMainWindow(1), QRect(328, 566, 70, 40), 6), "zoom_icons.png");
}

}  // namespace art
