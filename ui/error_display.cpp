/*
 * Shows errors in a modal box: ShowCaughtError turns the current exception into a message,
 * ShowStandardError adds the caption and final stop, and ShowPlainMessage waits until the box is
 * closed.
 */
#include "ui/error_display.h"

#include "ui/error_words.h"

#include <QApplication>

#include <exception>

QString ErrorDisplayText(const QString& message)
{
    if (message.isEmpty() || message.back().unicode() <= u'.')
        return message;
    return message + u'.';
}

void ShowPlainMessage(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, QString(), QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void ShowStandardError(const QString& message)
{
    ShowPlainMessage(QMessageBox::Critical, QString::fromLatin1(kApplicationTitle), ErrorDisplayText(message));
}

void ShowCaughtError() noexcept
{
    QString message;
    try {
        // Throws the exception being handled again, so that the clauses below can sort it by type;
        // with none being handled, this ends the program.
        throw;
    } catch (const GameError& error) {
        message = ErrorInPlayersLanguage(error);
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());  // a library's own words
    } catch (...) {
        message = ErrorInPlayersLanguage(ErrorId::UnknownError);
    }
    ShowStandardError(message);
}
