#include "ui/error_display.h"

#include "ui/error_words.h"

QString ErrorDisplayText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void ShowStandardError(const QString& message)
{
    ShowPlainMessage(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorDisplayText(ErrorInPlayersLanguage(message)));
}
