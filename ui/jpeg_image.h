#pragma once

#include <QByteArray>
#include <QImage>

#include "errors/game_error.h"

// A picture that libjpeg refused; the message is libjpeg's own where it gave one.
class EJpegError : public GameError {
public:
    using GameError::GameError;
};

// Decodes a baseline colour JPEG held in memory into a QImage::Format_RGB32 image.
// Throws EJpegError for anything libjpeg cannot read.
QImage DecodeJpeg(const QByteArray& bytes);
