#pragma once

#include "formats/ByteSpan.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace chronoscribe {

// Random access to the bytes of one file, bounded by its size. The container
// walkers read only through this, so they can run over a file, a buffer or a
// fuzzer's input alike, and every read outside [0, size()) fails instead of
// touching memory it should not.
class ContainerReader {
public:
    virtual ~ContainerReader() = default;

    virtual uint64_t size() const = 0;
    // Fills buf with len bytes from offset; false (and buf unspecified) when
    // they do not all lie inside the data or could not be read.
    virtual bool readAt(uint64_t offset, void* buf, size_t len) const = 0;

    bool contains(uint64_t offset, uint64_t length) const { return ByteSpan{offset, length}.liesWithin(size()); }

    std::optional<uint8_t> u8At(uint64_t offset) const;
    std::optional<uint16_t> be16At(uint64_t offset) const;
    std::optional<uint32_t> be32At(uint64_t offset) const;
    std::optional<uint64_t> be64At(uint64_t offset) const;
    std::optional<uint32_t> le32At(uint64_t offset) const;
    // A big-endian number of 0, 4 or 8 bytes (the field widths ISO base media
    // files choose per box); a width of 0 reads as 0.
    std::optional<uint64_t> beAt(uint64_t offset, unsigned width) const;
    // The bytes of a span; nullopt when it leaves the data or is larger than
    // maxLength, so that a lying length never allocates gigabytes.
    std::optional<QByteArray> bytesAt(ByteSpan span, uint64_t maxLength = 1u << 24) const;
    // The span of an Exif block without the "Exif\0\0" that some writers put
    // before its TIFF header; the span itself when it has none.
    ByteSpan afterExifPrefix(ByteSpan span) const;
};

} // namespace chronoscribe
