#pragma once

#include <QByteArray>

#include "formats/ByteSpan.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class ContainerReader;

// Finds the metadata chunks of a PNG. After the 8-byte signature each chunk is
//   length(4, big-endian, at most 2^31-1) type(4) data(length) crc(4)
// with the CRC-32 taken over type and data. Exif lies in eXIf, XMP in the
// iTXt with keyword "XML:com.adobe.xmp". A writer that changes bytes of a
// chunk's data recomputes its CRC (chunkCrc) and writes it over crc.
namespace PngChunkReader {
struct Chunk {
    ByteSpan data;
    ByteSpan crc;
    // The stored CRC matched the chunk's bytes when it was read.
    bool crcValid = false;
};
struct Location {
    std::optional<Chunk> exifChunk;
    // The TIFF header inside eXIf (after an "Exif\0\0" some writers put first).
    std::optional<ByteSpan> tiff;
    std::optional<Chunk> xmpChunk;
    // The packet inside the iTXt; absent when it is compressed.
    std::optional<ByteSpan> xmp;
    bool xmpCompressed = false;
    // Where the first IDAT chunk begins (its length field): an eXIf
    // chunk added to the file goes before it.
    std::optional<uint64_t> firstImageData;
    // Text chunks that may hold dates this reader cannot follow: a
    // compressed XMP iTXt, ImageMagick's "Raw profile type exif" (iptc, xmp,
    // ...) tEXt, zTXt or iTXt; each chunk's data span and its keyword.
    struct TextChunk {
        ByteSpan data;
        QByteArray keyword;
    };
    std::vector<TextChunk> unreadTexts;
};

// nullopt when the file is no PNG or a chunk's length lies (the file is
// then no photo). A file that ends after a whole chunk without IEND is
// read as far as it goes.
std::optional<Location> locate(const ContainerReader& reader);

// The CRC-32 (ISO 3309, as zlib's crc32) of the chunk whose data span is
// given: over its 4 type bytes and its data. nullopt when they cannot be
// read.
std::optional<uint32_t> chunkCrc(const ContainerReader& reader, ByteSpan data);
// Continues a CRC-32 over more bytes; start with 0.
uint32_t updateCrc(uint32_t crc, const void* bytes, size_t length);

constexpr int maxChunks = 1 << 20;

} // namespace PngChunkReader

} // namespace chronoscribe
