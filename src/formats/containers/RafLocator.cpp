/*
 * Reads a RAF header's offset and length of the embedded JPEG and returns that span once it lies
 * in the file and starts like a JPEG.
 */
#include "formats/containers/RafLocator.h"

#include "formats/ContainerReader.h"

#include <QByteArray>

namespace chronoscribe {

std::optional<ByteSpan> RafLocator::locateJpeg(const ContainerReader& reader)
{
    const auto magic = reader.bytesAt({0, 16});
    if (!magic || *magic != "FUJIFILMCCD-RAW ")
        return std::nullopt;
    const auto offset = reader.be32At(jpegOffsetField);
    const auto length = reader.be32At(jpegLengthField);
    // The JPEG must start at byte 92 or later, past the length field itself.
    if (!offset || !length || *offset < jpegLengthField + 4 || *length < 4)
        return std::nullopt;
    const ByteSpan jpeg{*offset, *length};
    if (!jpeg.liesWithin(reader.size()))
        return std::nullopt;
    const auto soi = reader.bytesAt({jpeg.offset, 3});
    if (!soi || *soi != QByteArray("\xFF\xD8\xFF", 3))
        return std::nullopt;
    return jpeg;
}

} // namespace chronoscribe
