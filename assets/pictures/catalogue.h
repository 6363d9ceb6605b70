#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace art {

enum class FileKind {
    Png,
    Jpeg
};

struct PictureEntry {
    QString name;  // without extension
    QSize size;  // at 1x
    FileKind kind;
    bool hiDpi;  // also written as name@2x
    std::function<void(QPainter&, const QSizeF&)> draw;
    bool words = false;  // shows words, so each language has its own
};

// Every picture the program uses, in the order they are written.
const std::vector<PictureEntry>& catalogue();
const PictureEntry& pictureByName(const QString& name);

QString fileName(const PictureEntry& entry, int scale);
// Draws at `scale` device pixels per picture pixel; the painter is scaled, not the image.
QImage render(const PictureEntry& entry, int scale);

}  // namespace art
