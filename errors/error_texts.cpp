#include "errors/game_error.h"

// lupdate takes the texts into the catalogues from here; the windows translate
// them in this context. Qt's own macro is the same: the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

const char* EnglishErrorText(ErrorId id)
{
    switch (id) {
    case ErrorId::StoreNotWritten:
        return QT_TRANSLATE_NOOP("ErrorText", "Failed to set data for '%1'");
    case ErrorId::StoreWrongType:
        return QT_TRANSLATE_NOOP("ErrorText", "Invalid data type for '%1'");
    case ErrorId::NotAnInteger:
        return QT_TRANSLATE_NOOP("ErrorText", "'%1' is not a valid integer value");
    case ErrorId::PictureUnreadable:
        return QT_TRANSLATE_NOOP("ErrorText", "Cannot read the picture %1");
    case ErrorId::JpegEmpty:
        return QT_TRANSLATE_NOOP("ErrorText", "Empty JPEG picture");
    case ErrorId::JpegUnsupported:
        return QT_TRANSLATE_NOOP("ErrorText", "Unsupported JPEG picture");
    case ErrorId::UnknownError:
        return QT_TRANSLATE_NOOP("ErrorText", "Unknown error");
    case ErrorId::LibraryText:
        return "%1";  // not for the catalogues: it has no words of its own
    case ErrorId::kCount:
        break;
    }
    return "%1";
}
