#include "ui/name_edit.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QValidator>

namespace {

const QChar kNameStopper = u'[';

// Typed text that is nothing but stoppers. Left to the field, it would
// replace the selection with nothing.
bool OnlyNameStoppers(const QString& typed)
{
    return !typed.isEmpty() && WithoutNameStoppers(typed).isEmpty();
}

// Cleans the text instead of refusing it, so a pasted name loses only its
// brackets rather than being dropped whole.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        if (!input.contains(kNameStopper))
            return Acceptable;
        pos -= static_cast<int>(input.left(pos).count(kNameStopper));
        input = WithoutNameStoppers(input);
        return Acceptable;
    }
};

}  // namespace

QString WithoutNameStoppers(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(kNameStopper);
    return cleaned;
}

NameEdit::NameEdit(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new NameValidator(this));
}

void NameEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // A popup closing hands the focus back; that is no new arrival at the field.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        selectAll();
}

void NameEdit::keyPressEvent(QKeyEvent* event)
{
    if (OnlyNameStoppers(event->text())) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NameEdit::inputMethodEvent(QInputMethodEvent* event)
{
    if (OnlyNameStoppers(event->commitString()) && event->preeditString().isEmpty()
        && event->replacementLength() == 0) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void NameEdit::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
    if (!event->isAutoRepeat())
        emit keyReleased(event->key());
}
