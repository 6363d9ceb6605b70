#include "ui/jpeg_image.h"

#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <sys/mman.h>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kNativeColourSpace = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kNativeColourSpace = JCS_EXT_XRGB;
#endif

// Pixels in memory of their own, whose pages are all in place before the first
// row is written: written to for the first time row by row, each of the 300
// fresh pages of the backdrop would cost a page fault, which on a virtual
// machine makes up about a third of the decode. Up to this size; a larger
// picture takes ordinary memory, paged in as it is written.
constexpr std::size_t kMostPrefaultedBytes = std::size_t(64) << 20;

struct Mapping {
    void* start;
    std::size_t size;
};

void Unmap(void* info)
{
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->start, mapping->size);
    delete mapping;
}

QImage NewImage(int width, int height)
{
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t size = std::size_t(bytesPerLine) * std::size_t(height);
    if (size == 0 || size > kMostPrefaultedBytes)
        return QImage(width, height, QImage::Format_RGB32);
    void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED)
        return QImage(width, height, QImage::Format_RGB32);
    return QImage(static_cast<uchar*>(start), width, height, bytesPerLine, QImage::Format_RGB32, Unmap,
                  new Mapping{start, size});
}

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
    image = NewImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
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
        throw EJpegError(ErrorId::JpegEmpty);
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
        if (errors.message[0])
            throw EJpegError(ErrorId::LibraryText, {std::string(errors.message)});
        throw EJpegError(ErrorId::JpegUnsupported);
    }
    return result;
}
