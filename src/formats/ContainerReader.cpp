/*
 * Builds integer and byte-string reads on the readAt and size that a subclass supplies. Integers
 * are put together byte by byte, so the machine's own byte order does not matter. A failed read
 * gives nullopt, never a partial value.
 */
#include "formats/ContainerReader.h"

#include <algorithm>

namespace chronoscribe {

std::optional<uint8_t> ContainerReader::u8At(uint64_t offset) const
{
    uint8_t b;
    if (!readAt(offset, &b, 1))
        return std::nullopt;
    return b;
}

std::optional<uint64_t> ContainerReader::beAt(uint64_t offset, unsigned width) const
{
    // More than 8 bytes would overrun b; a width of 0 reads nothing and gives 0.
    if (width > 8)
        return std::nullopt;
    uint8_t b[8];
    if (width > 0 && !readAt(offset, b, width))
        return std::nullopt;
    uint64_t v = 0;
    // Bytes 01 02 at width 2 give 1, then 1 * 256 + 2 = 258.
    for (unsigned i = 0; i < width; ++i)
        v = (v << 8) | b[i];
    return v;
}

std::optional<uint16_t> ContainerReader::be16At(uint64_t offset) const
{
    const auto v = beAt(offset, 2);
    return v ? std::optional<uint16_t>(uint16_t(*v)) : std::nullopt;
}

std::optional<uint32_t> ContainerReader::be32At(uint64_t offset) const
{
    const auto v = beAt(offset, 4);
    return v ? std::optional<uint32_t>(uint32_t(*v)) : std::nullopt;
}

std::optional<uint64_t> ContainerReader::be64At(uint64_t offset) const
{
    return beAt(offset, 8);
}

std::optional<uint32_t> ContainerReader::le32At(uint64_t offset) const
{
    uint8_t b[4];
    if (!readAt(offset, b, 4))
        return std::nullopt;
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}

std::optional<QByteArray> ContainerReader::bytesAt(ByteSpan span, uint64_t maxLength) const
{
    // Checked before the allocation, so a false length in a file cannot ask for huge memory.
    if (!span.liesWithin(size()) || span.length > maxLength)
        return std::nullopt;
    QByteArray bytes(qsizetype(span.length), Qt::Uninitialized);
    if (span.length > 0 && !readAt(span.offset, bytes.data(), size_t(span.length)))
        return std::nullopt;
    return bytes;
}

ByteSpan ContainerReader::afterExifPrefix(ByteSpan span) const
{
    const auto head = bytesAt({span.offset, std::min<uint64_t>(span.length, 6)});
    // The length 6 keeps both zero bytes in the comparison. A match means the span has at least 6
    // bytes, so the subtraction cannot wrap: {100, 50} becomes {106, 44}.
    if (head && *head == QByteArray("Exif\0\0", 6))
        return {span.offset + 6, span.length - 6};
    return span;
}

} // namespace chronoscribe
