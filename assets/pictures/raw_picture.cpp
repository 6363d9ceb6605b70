/*
 * Stores an image as a fixed header followed by its bare pixel rows, and turns such bytes back
 * into an image without decoding. The writer and reader share the header layout, the magic, the
 * byte-order mark and the list of accepted formats, so a change to any of these makes stored
 * pictures unreadable until they are rebuilt. Input that is refused yields an empty array or a
 * null image, not an exception.
 */
#include "raw_picture.h"

#include <cstdint>
#include <cstring>

namespace brambleroute {

namespace {

constexpr char kMagic[4] = {'B', 'R', 'R', 'W'};
// Written in the writer's byte order; read back unchanged only in the same.
constexpr std::uint32_t kByteOrderMark = 0x01020304;
// At this limit the pixels take 16384 * 4 * 16384 = 1073741824 bytes, so the size sums below fit
// even a 32-bit qsizetype.
constexpr int kLargestSide = 16384;

struct Header {
    char magic[4];
    std::uint32_t byteOrder;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
};

// Takes the bare number so a value read from a header can be checked before it is cast to the
// enum.
bool IsStoredFormat(std::uint32_t format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

QByteArray writeRawPicture(const QImage& image)
{
    if (image.isNull() || !IsStoredFormat(static_cast<std::uint32_t>(image.format())))
        return {};
    const Header header = {{kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, kByteOrderMark,
        static_cast<std::uint32_t>(image.width()), static_cast<std::uint32_t>(image.height()),
        static_cast<std::uint32_t>(image.format())};
    // Both formats use four bytes a pixel, so rows need no padding: a 3 by 2 picture takes 20
    // header bytes plus 2 * 12, 44 in all.
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.reserve(bytes.size() + rowBytes * image.height());
    for (int y = 0; y < image.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
    return bytes;
}

QImage readRawPicture(QByteArrayView bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    // Copied out because the bytes may not be aligned for a Header.
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.byteOrder != kByteOrderMark
        || !IsStoredFormat(header.format) || header.width == 0 || header.height == 0
        || header.width > kLargestSide || header.height > kLargestSide)
        return {};
    const qsizetype rowBytes = qsizetype(header.width) * 4;
    // Trailing bytes are refused as well as missing ones.
    if (bytes.size() != qsizetype(sizeof header) + rowBytes * qsizetype(header.height))
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data()) + sizeof header;
    const auto format = static_cast<QImage::Format>(header.format);
    const QImage shared(pixels, int(header.width), int(header.height), rowBytes, format);
    // Qt wants 32-bit pixels on 32-bit boundaries; resource data need not be.
    return reinterpret_cast<quintptr>(pixels) % 4 == 0 ? shared : shared.copy();
}

}  // namespace brambleroute
