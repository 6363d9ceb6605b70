/*
 * Compresses an image to a JPEG file with libjpeg, one row at a time.
 */
#include "assets/pictures/jpeg_writer.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
// jpeglib.h relies on stdio being declared first.
#include <jpeglib.h>

namespace art {

void writeJpeg(const QImage& image, const QString& path, int quality)
{
    // Gives three bytes a pixel in red, green, blue order, as input_components and JCS_RGB promise
    // below; alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // The pointer closes the file on return and on a throw alike.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.toLocal8Bit().constData(), "wb"), &std::fclose);
    if (!file)
        throw std::runtime_error("cannot write " + path.toStdString());

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);  // a libjpeg failure ends the generator with its message
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the colour space set above and would overwrite a quality set earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Flushed here because the result of the closing fclose is not looked at.
    if (std::fflush(file.get()) != 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

}  // namespace art
