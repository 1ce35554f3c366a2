/*
 * Walks a PNG's chunks from front to back and records where its Exif, its XMP, its first image
 * data and its text chunks with undecoded contents lie. locate() checks the signature, then steps
 * from chunk to chunk by the lengths they state, handing text chunks to the helpers above it.
 * Chunks kept for Exif or XMP pass through chunkAt(), which compares the stored CRC with one
 * computed by chunkCrc(). A mismatch is recorded in crcValid and does not stop the walk.
 */
#include "formats/containers/PngChunkReader.h"

#include "formats/ContainerReader.h"
#include "formats/containers/IsoBox.h"
#include "formats/FieldCursor.h"
#include "metadata/Crc32.h"

#include <QByteArray>

#include <algorithm>

namespace chronoscribe {

namespace {
PngChunkReader::Chunk chunkAt(const ContainerReader& reader, ByteSpan data)
{
    PngChunkReader::Chunk chunk;
    chunk.data = data;
    chunk.crc = {data.end(), 4};
    const auto stored = reader.be32At(chunk.crc.offset);
    const auto computed = PngChunkReader::chunkCrc(reader, data);
    chunk.crcValid = stored && computed && *stored == *computed;
    return chunk;
}

// iTXt: keyword(NUL-terminated) compression_flag(1) compression_method(1)
// language_tag(NUL-terminated) translated_keyword(NUL-terminated) text
void readXmpChunk(const ContainerReader& reader, ByteSpan data, PngChunkReader::Location* location)
{
    FieldCursor c(reader, data);
    if (c.string(80) != "XML:com.adobe.xmp")
        return;
    const auto compressed = c.read(1);
    c.read(1);
    c.string(0);
    c.string(0);
    if (c.failed())
        return;
    // Set only after the keyword matched and the fields before the text were read; locate() tells
    // from xmpChunk whether this iTXt was the XMP one.
    location->xmpChunk = chunkAt(reader, data);
    location->xmpCompressed = compressed != 0;
    if (!location->xmpCompressed)
        location->xmp = ByteSpan{c.position(), c.remaining()};
    else
        location->unreadTexts.push_back({data, QByteArrayLiteral("XML:com.adobe.xmp")});
}

// tEXt, zTXt and iTXt all begin with their NUL-terminated keyword.
void noteRawProfile(const ContainerReader& reader, ByteSpan data, PngChunkReader::Location* location)
{
    FieldCursor c(reader, data);
    const QByteArray keyword = c.string(80);
    if (!c.failed() && keyword.startsWith("Raw profile type "))
        location->unreadTexts.push_back({data, keyword});
}
}

uint32_t PngChunkReader::updateCrc(uint32_t crc, const void* bytes, size_t length)
{
    return Crc32::update(crc, bytes, length);
}

std::optional<uint32_t> PngChunkReader::chunkCrc(const ContainerReader& reader, ByteSpan data)
{
    // The type sits in the 4 bytes before the data, so a smaller offset would wrap the unsigned
    // subtraction below.
    if (data.offset < 4 || !data.liesWithin(reader.size()))
        return std::nullopt;
    uint32_t crc = 0;
    uint8_t buffer[8192];
    uint64_t at = data.offset - 4;
    uint64_t left = data.length + 4;
    while (left > 0) {
        const size_t n = size_t(std::min<uint64_t>(left, sizeof buffer));
        if (!reader.readAt(at, buffer, n))
            return std::nullopt;
        crc = updateCrc(crc, buffer, n);
        at += n;
        left -= n;
    }
    return crc;
}

std::optional<PngChunkReader::Location> PngChunkReader::locate(const ContainerReader& reader)
{
    uint8_t signature[8];
    if (!reader.readAt(0, signature, 8)
        || QByteArray::fromRawData(reinterpret_cast<const char*>(signature), 8) != QByteArray("\x89PNG\r\n\x1A\n", 8))
        return std::nullopt;
    Location location;
    uint64_t at = 8;
    for (int n = 0; n < maxChunks; ++n) {
        if (at == reader.size())
            return location;
        const auto length = reader.be32At(at);
        const auto type = reader.be32At(at + 4);
        if (!length || !type || *length > 0x7FFFFFFFu)
            return std::nullopt;
        const ByteSpan data{at + 8, *length};
        if (!reader.contains(data.offset, uint64_t(*length) + 4))
            return std::nullopt;
        // The first eXIf wins: a later one matches no branch and is stepped over.
        if (*type == IsoBox::fourCC("eXIf") && !location.exifChunk) {
            location.exifChunk = chunkAt(reader, data);
            location.tiff = reader.afterExifPrefix(data);
        } else if (*type == IsoBox::fourCC("iTXt") && !location.xmpChunk) {
            readXmpChunk(reader, data, &location);
            // An iTXt that was not taken as XMP may still hold a raw profile, so its keyword is
            // read again.
            if (!location.xmpChunk)
                noteRawProfile(reader, data, &location);
        } else if (*type == IsoBox::fourCC("tEXt") || *type == IsoBox::fourCC("zTXt")
                   || *type == IsoBox::fourCC("iTXt")) {
            noteRawProfile(reader, data, &location);
        } else if (*type == IsoBox::fourCC("IDAT") && !location.firstImageData) {
            location.firstImageData = at;
        } else if (*type == IsoBox::fourCC("IEND")) {
            return location;
        }
        // Steps over the CRC to the next length field: a chunk at 8 with 13 data bytes has its
        // data at 16 to 29, and the next chunk begins at 33.
        at = data.end() + 4;
    }
    return std::nullopt;
}

} // namespace chronoscribe
