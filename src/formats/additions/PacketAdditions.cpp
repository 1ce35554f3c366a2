#include "formats/additions/PacketAdditions.h"

#include "formats/additions/SidecarAdditions.h"
#include "formats/twins/XmpDateReader.h"

namespace chronoscribe::PacketAdditions {

namespace {
constexpr uint8_t markerAPP1 = 0xE1;
constexpr uint8_t markerSOS = 0xDA;
constexpr uint8_t markerEOI = 0xD9;
constexpr qsizetype maxSegmentLength = 0xFFFF;

bool isPadding(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Where the first XMP APP1's length field stands:
//   FF E1 length(2, big-endian, itself included) "http://ns.adobe.com/xap/1.0/\0" packet
// Segments stand in a row after SOI; a walk that meets anything else
// (fill bytes, a standalone marker, a broken length) finds nothing.
std::optional<qsizetype> xmpSegment(QByteArrayView file)
{
    qsizetype cursor = 2;
    while (cursor + 4 <= file.size() && uint8_t(file[cursor]) == 0xFF) {
        const auto marker = uint8_t(file[cursor + 1]);
        if (marker == markerSOS || marker == markerEOI)
            return std::nullopt;
        const qsizetype length = qsizetype(uint8_t(file[cursor + 2])) << 8 | uint8_t(file[cursor + 3]);
        if (length < 2 || cursor + 2 + length > file.size())
            return std::nullopt;
        if (marker == markerAPP1 && file.sliced(cursor + 4, length - 2).startsWith(XmpDateReader::jpegSignature()))
            return cursor + 2;
        cursor += 2 + length;
    }
    return std::nullopt;
}
}

std::optional<QByteArray> withinPadding(const QByteArray& grown, qsizetype growth)
{
    const qsizetype trailer = grown.lastIndexOf("<?xpacket end");
    if (trailer < 0)
        return std::nullopt;
    qsizetype start = trailer;
    while (start > 0 && isPadding(grown[start - 1]))
        --start;
    if (trailer - start < growth)
        return std::nullopt;
    // The padding's last bytes go: a packet written with lines of spaces
    // keeps its first lines as they were.
    QByteArray packet = grown;
    packet.remove(trailer - growth, growth);
    return packet;
}

std::optional<ByteSplice> ofJpeg(QByteArrayView file, const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    added->clear();
    const auto lengthAt = xmpSegment(file);
    if (!lengthAt)
        return std::nullopt;
    const qsizetype length = qsizetype(uint8_t(file[*lengthAt])) << 8 | uint8_t(file[*lengthAt + 1]);
    const qsizetype packetAt = *lengthAt + 2 + XmpDateReader::jpegSignature().size();
    const QByteArrayView packet = file.sliced(packetAt, *lengthAt + length - packetAt);
    std::vector<AddedDates::Field> fields;
    const auto grown = SidecarAdditions::withAddedDates(packet, dates, nullptr, &fields);
    if (!grown || fields.empty())
        return std::nullopt;
    *added = fields;
    if (const auto same = withinPadding(*grown, grown->size() - packet.size()))
        return ByteSplice{uint64_t(packetAt), packet.toByteArray(), *same};
    const qsizetype newLength = length + (grown->size() - packet.size());
    if (newLength > maxSegmentLength) {
        added->clear();
        return std::nullopt;
    }
    QByteArray segment;
    segment += char(newLength >> 8);
    segment += char(newLength & 0xFF);
    segment += XmpDateReader::jpegSignature().toByteArray() + *grown;
    return ByteSplice{uint64_t(*lengthAt), file.sliced(*lengthAt, length).toByteArray(), segment};
}

} // namespace chronoscribe::PacketAdditions
