/*
 * Walks the chunks of a WebP file within the size its RIFF header states and records the first
 * chunk, the first EXIF and the first XMP chunk. A size that overruns its container ends the walk
 * with nullopt.
 */
#include "formats/containers/RiffChunkReader.h"

#include "formats/ContainerReader.h"
#include "formats/containers/IsoBox.h"

#include <QByteArray>

#include <algorithm>

namespace chronoscribe {

std::optional<RiffChunkReader::Location> RiffChunkReader::locate(const ContainerReader& reader)
{
    const auto riff = reader.be32At(0);
    const auto riffSize = reader.le32At(4);
    const auto form = reader.be32At(8);
    if (!riff || !riffSize || !form || *riff != IsoBox::fourCC("RIFF") || *form != IsoBox::fourCC("WEBP"))
        return std::nullopt;
    const uint64_t end = 8 + uint64_t(*riffSize);
    if (end > reader.size() || end < 12)
        return std::nullopt;
    Location location;
    location.riffEnd = end;
    uint64_t at = 12;
    for (int n = 0; n < maxChunks; ++n) {
        if (end - at < 8) // the last chunk's missing pad byte is tolerated, as readers do
            return location;
        const auto type = reader.be32At(at);
        const auto size = reader.le32At(at + 4);
        if (!type || !size)
            return std::nullopt;
        const ByteSpan data{at + 8, *size};
        // At least 8 bytes remain here, so data.offset is at most end and the subtraction cannot
        // wrap.
        if (data.length > end - data.offset)
            return std::nullopt;
        if (at == 12) {
            location.firstType = *type;
            location.first = data;
        }
        if (*type == IsoBox::fourCC("EXIF") && !location.exifChunk) {
            location.exifChunk = data;
            location.tiff = reader.afterExifPrefix(data);
        } else if (*type == IsoBox::fourCC("XMP ") && !location.xmp) {
            location.xmp = data;
        }
        at = data.end() + (data.length & 1);
        // With the last pad byte missing, at is end + 1; returning here keeps end - at from
        // wrapping on the next pass.
        if (at >= end)
            return location;
    }
    return std::nullopt;
}

} // namespace chronoscribe
