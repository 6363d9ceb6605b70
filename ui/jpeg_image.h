#pragma once

#include <QByteArray>
#include <QImage>

#include <stdexcept>

// A picture that libjpeg refused; the message is libjpeg's own.
class EJpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decodes a baseline colour JPEG held in memory into a QImage::Format_RGB32 image.
// Throws EJpegError for anything libjpeg cannot read.
QImage DecodeJpeg(const QByteArray& bytes);
