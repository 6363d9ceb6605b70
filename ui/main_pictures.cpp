/*
 * Loads pictures from the compiled-in resources and turns a missing one into a GameError that
 * carries its path. Named PNG pictures leave the density to LoadPixmapForRatio, while the backdrop
 * picks its own file, as it goes through DecodeJpeg.
 */
#include "ui/main_pictures.h"

#include "errors/game_error.h"
#include "ui/jpeg_image.h"
#include "ui/picture_control.h"

#include <QFile>

namespace {

QString ResourcePath(const QString& name, const char* extension, bool doubleSize)
{
    return QStringLiteral(":/pictures/") + name + (doubleSize ? QStringLiteral("@2x") : QString())
        + QLatin1String(extension);
}

[[noreturn]] void Missing(const QString& path)
{
    throw GameError(ErrorId::PictureUnreadable, {path.toStdString()});
}

}

QString PicturePath(const QString& name)
{
    return ResourcePath(name, ".png", false);
}

QPixmap LoadPicture(const QString& name, qreal devicePixelRatio)
{
    const QString path = PicturePath(name);
    QPixmap picture = LoadPixmapForRatio(path, devicePixelRatio);
    if (picture.isNull())
        Missing(path);
    return picture;
}

QPixmap LoadBackdrop(qreal devicePixelRatio)
{
    const bool doubleSize = devicePixelRatio > 1;
    QFile file(ResourcePath(QStringLiteral("backdrop"), ".jpg", doubleSize));
    if (!file.open(QIODevice::ReadOnly))
        Missing(file.fileName());
    QPixmap picture = QPixmap::fromImage(DecodeJpeg(file.readAll()));
    // The ratio is the chosen file's, not the screen's: at 1.5 the "@2x" file is taken and marked
    // 2.0, so it is laid out at half its pixel size.
    picture.setDevicePixelRatio(doubleSize ? 2.0 : 1.0);
    return picture;
}
