#include "jpeg_image.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kNativeColourSpace = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kNativeColourSpace = JCS_EXT_XRGB;
#endif

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg's own error_exit ends the process; jump back to DecodeJpeg instead.
// No C++ object with a destructor lives between the setjmp and this longjmp.
[[noreturn]] void JumpOut(j_common_ptr info)
{
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Corrupt-data warnings would otherwise go to stderr; a damaged picture is an error to us.
void WarningIsError(j_common_ptr info, int level)
{
    if (level < 0)
        JumpOut(info);
}

bool DecodeInto(jpeg_decompress_struct& info, const QByteArray& bytes, QImage& image)
{
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Straight into Qt's native 32-bit layout, so the pixmap needs no conversion.
    info.out_color_space = kNativeColourSpace;
    jpeg_start_decompress(&info);
    if (info.output_components != 4)
        return false;
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB32);
    if (image.isNull())
        return false;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

}

QImage DecodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        throw EJpegError("Empty JPEG picture");
    jpeg_decompress_struct info;
    ErrorManager errors;
    errors.message[0] = '\0';
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    errors.base.emit_message = WarningIsError;
    jpeg_create_decompress(&info);

    // Kept outside the jump's reach so a longjmp leaves no live object behind.
    QImage* image = new QImage;
    volatile bool decoded = false;
    if (setjmp(errors.jump) == 0)
        decoded = DecodeInto(info, bytes, *image);
    jpeg_destroy_decompress(&info);

    QImage result = std::move(*image);
    delete image;
    if (!decoded) {
        const char* why = errors.message[0] ? errors.message : "Unsupported JPEG picture";
        throw EJpegError(why);
    }
    return result;
}
