#include "formats/additions/PacketAdditions.h"

#include "formats/MemoryContainerReader.h"
#include "formats/additions/SidecarAdditions.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/containers/RiffChunkReader.h"
#include "formats/twins/XmpDateReader.h"
#include "metadata/Crc32.h"
#include "metadata/IfdEntry.h"
#include "metadata/IfdTypes.h"
#include "metadata/Tiff.h"

#include <QtEndian>

namespace chronoscribe::PacketAdditions {

namespace {
constexpr uint8_t markerAPP1 = 0xE1;
constexpr uint8_t markerSOS = 0xDA;
constexpr uint8_t markerEOI = 0xD9;
constexpr qsizetype maxSegmentLength = 0xFFFF;
constexpr uint16_t tagXmp = 700;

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

namespace {
struct Grown {
    QByteArray packet;
    bool sameLength = false;
};

// The packet with the twins, at its own length where its padding allows.
std::optional<Grown> grown(QByteArrayView packet, const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    std::vector<AddedDates::Field> fields;
    const auto longer = SidecarAdditions::withAddedDates(packet, dates, nullptr, &fields);
    if (!longer || fields.empty())
        return std::nullopt;
    *added = fields;
    if (auto same = withinPadding(*longer, longer->size() - packet.size()))
        return Grown{std::move(*same), true};
    return Grown{*longer, false};
}

QByteArray be32(uint32_t v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

//   length(4) "iTXt" keyword\0 flag method language\0 translated\0 packet crc(4, over type and data)
// The chunk is written again whole, its CRC over the new bytes; one whose CRC
// did not match is left as it is.
std::optional<ByteSplice> ofPng(QByteArrayView file, const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    const auto location = PngChunkReader::locate(reader);
    if (!location || !location->xmpChunk || !location->xmp || !location->xmpChunk->crcValid
        || location->xmp->end() != location->xmpChunk->data.end())
        return std::nullopt;
    const ByteSpan data = location->xmpChunk->data;
    const ByteSpan packet = *location->xmp;
    const auto longer = grown(file.sliced(qsizetype(packet.offset), qsizetype(packet.length)), dates, added);
    if (!longer)
        return std::nullopt;
    const QByteArray typed = "iTXt" + file.sliced(qsizetype(data.offset), qsizetype(packet.offset - data.offset)).toByteArray()
        + longer->packet;
    const uint64_t start = data.offset - 8;
    const uint64_t end = location->xmpChunk->crc.end();
    return ByteSplice{start, file.sliced(qsizetype(start), qsizetype(end - start)).toByteArray(),
                      be32(uint32_t(typed.size() - 4)) + typed
                          + be32(Crc32::update(0, typed.constData(), size_t(typed.size())))};
}

// The "XMP " chunk's data in place, when its padding takes the twins: a
// longer chunk would move every chunk after it and change the RIFF size.
std::optional<ByteSplice> ofWebp(QByteArrayView file, const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    const auto location = RiffChunkReader::locate(reader);
    if (!location || !location->xmp)
        return std::nullopt;
    const ByteSpan packet = *location->xmp;
    const QByteArrayView old = file.sliced(qsizetype(packet.offset), qsizetype(packet.length));
    const auto longer = grown(old, dates, added);
    if (!longer || !longer->sameLength) {
        added->clear();
        return std::nullopt;
    }
    return ByteSplice{packet.offset, old.toByteArray(), longer->packet};
}

// The packet that IFD0's tag 700 points to, in place when its padding takes
// the twins: a longer value would have to move, and its entry with it.
std::optional<ByteSplice> ofTiff(QByteArrayView file, const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    const auto tiff = Tiff::fromBytes(reinterpret_cast<const uint8_t*>(file.data()), 0, uint64_t(file.size()));
    const IfdEntryRef entry = tiff ? tiff->entryWithIFDTag(tagXmp, Ifd::TIFF) : nullptr;
    if (!entry || entry->byteCount() <= 4 || entry->valueLength() < entry->byteCount())
        return std::nullopt;
    const uint64_t offset = tiff->tiffHeaderLocation() + entry->data();
    if (offset + entry->byteCount() > uint64_t(file.size()) || tiff->overlapsEntryRecords(offset, entry->byteCount()))
        return std::nullopt;
    const QByteArrayView old = file.sliced(qsizetype(offset), qsizetype(entry->byteCount()));
    const auto longer = grown(old, dates, added);
    if (!longer || !longer->sameLength) {
        added->clear();
        return std::nullopt;
    }
    return ByteSplice{offset, old.toByteArray(), longer->packet};
}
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
    const auto longer = grown(packet, dates, added);
    if (!longer)
        return std::nullopt;
    if (longer->sameLength)
        return ByteSplice{uint64_t(packetAt), packet.toByteArray(), longer->packet};
    const qsizetype newLength = length + (longer->packet.size() - packet.size());
    if (newLength > maxSegmentLength) {
        added->clear();
        return std::nullopt;
    }
    QByteArray segment;
    segment += char(newLength >> 8);
    segment += char(newLength & 0xFF);
    segment += XmpDateReader::jpegSignature().toByteArray() + longer->packet;
    return ByteSplice{uint64_t(*lengthAt), file.sliced(*lengthAt, length).toByteArray(), segment};
}

std::optional<ByteSplice> of(QByteArrayView file, FileKind::Kind kind, const AddedDates& dates,
                             std::vector<AddedDates::Field>* added)
{
    added->clear();
    switch (kind) {
    case FileKind::Jpeg:
        return ofJpeg(file, dates, added);
    case FileKind::Png:
        return ofPng(file, dates, added);
    case FileKind::WebP:
        return ofWebp(file, dates, added);
    case FileKind::Tiff:
        return ofTiff(file, dates, added);
    default:
        return std::nullopt;
    }
}

} // namespace chronoscribe::PacketAdditions
