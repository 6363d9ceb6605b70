#include "ui/error_display.h"

#include "ui/error_words.h"

#include <QApplication>

QString ErrorDisplayText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    // Over the window it interrupts, transient for it; at start-up there is none.
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void ShowStandardError(const QString& message)
{
    ShowPlainMessage(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorDisplayText(ErrorInPlayersLanguage(message)));
}
