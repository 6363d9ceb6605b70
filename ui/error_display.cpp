#include "error_display.h"

#include <QMessageBox>

QString ErrorDisplayText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowStandardError(const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle),
        ErrorDisplayText(message), QMessageBox::Ok);
    box.exec();
}
