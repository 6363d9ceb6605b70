// Loads the player's language as start-up does, from the desktop this process
// was started with, and prints what came of it, a line each:
//   chosen=<the language chosen, empty for English>
//   cancel=<a standard Cancel button's text>
//   error=<"Failed to set data for '0'" in the player's language>
//   pictures=<de or en: the language of the pictures the program finds>
#include "ui/error_words.h"
#include "ui/language.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QResource>

#include <cstdio>

namespace {

QByteArray Picture(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString PicturesLanguage()
{
    const QString path = QStringLiteral(":/pictures/new.png");
    const QByteArray found = Picture(path);
    const QByteArray german = QResource(path, QLocale(QLocale::German)).uncompressedData();
    const QByteArray english = QResource(path, QLocale::c()).uncompressedData();
    if (found.isEmpty() || german == english)
        return QStringLiteral("?");
    return found == german ? QStringLiteral("de") : found == english ? QStringLiteral("en")
                                                                     : QStringLiteral("?");
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString chosen = LoadPlayersLanguage(application);
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    const QString lines[] = {
        QStringLiteral("chosen=") + chosen,
        QStringLiteral("cancel=") + buttons.button(QDialogButtonBox::Cancel)->text(),
        QStringLiteral("error=") + ErrorInPlayersLanguage(ErrorId::StoreNotWritten, {"0"}),
        QStringLiteral("pictures=") + PicturesLanguage(),
    };
    for (const QString& line : lines)
        std::printf("%s\n", line.toUtf8().constData());
    return 0;
}
