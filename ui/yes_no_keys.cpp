/*
 * Sorts a key code into a yes/no card's answer, and takes from the translation catalogue the
 * letter that the spoken hint names.
 */
#include "ui/yes_no_keys.h"

#include <QCoreApplication>

// Qt names a letter key by its capital's code point.
YesNoKey JudgeYesNoKey(int key, QChar yesLetter)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return YesNoKey::Modifier;
    // Settled before yesLetter is compared, so N stays No even if 'N' is passed.
    case Qt::Key_Y:
        return YesNoKey::Yes;
    case Qt::Key_N:
        return YesNoKey::No;
    default:
        break;
    }
    // For 'j', toUpper gives 0x4A, equal to Qt::Key_J, hence Yes.
    return key == static_cast<int>(yesLetter.toUpper().unicode()) ? YesNoKey::Yes : YesNoKey::Other;
}

QChar YesLetter()
{
    const QString letter
        = QCoreApplication::translate("YesNoKeys", "Y", "The letter that answers Yes on the yes/no cards: one capital letter").trimmed();
    // The size test comes first because front() needs a non-empty string; "n" falls back too, as
    // it would clash with No.
    if (letter.size() != 1 || !letter.front().isLetter() || letter.front().toUpper() == QChar(u'N'))
        return QChar(u'Y');
    return letter.front().toUpper();
}

QString YesNoKeysWords()
{
    return QCoreApplication::translate("YesNoKeys", "%1 for yes, N for no.", "Spoken after a yes/no card's question; %1 is the yes letter")
        .arg(YesLetter());
}
