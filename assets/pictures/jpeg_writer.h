#pragma once

#include <QImage>
#include <QString>

namespace art {

// Baseline, three 8-bit components; throws std::runtime_error when the file cannot be written.
void writeJpeg(const QImage& image, const QString& path, int quality);

}  // namespace art
