#pragma once

#include "formats/ByteSpan.h"

#include <optional>

namespace chronoscribe {

class ContainerReader;

// Finds the metadata chunks of a WebP file:
//   "RIFF" size(4, little-endian) "WEBP", then chunks of
//   fourcc(4) size(4, little-endian) data(size) [one pad byte when size is odd]
// Exif lies in the EXIF chunk (some writers begin it with "Exif\0\0"), XMP
// in the "XMP " chunk.
namespace RiffChunkReader {
struct Location {
    std::optional<ByteSpan> exifChunk; // the EXIF chunk's data
    std::optional<ByteSpan> tiff;      // the TIFF header inside it
    std::optional<ByteSpan> xmp;       // the "XMP " chunk's data
    // The first chunk: VP8X (whose flags tell of Exif) in an extended
    // file, else the picture's VP8 or VP8L bitstream.
    uint32_t firstType = 0;
    ByteSpan first;
    uint64_t riffEnd = 0; // 8 + the RIFF's size
};

// nullopt when the file is no WebP or a size lies (the file is then no
// photo). Bytes after the RIFF's end are not looked at.
std::optional<Location> locate(const ContainerReader& reader);

constexpr int maxChunks = 1 << 20;

} // namespace RiffChunkReader

} // namespace chronoscribe
