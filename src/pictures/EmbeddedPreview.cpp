#include "pictures/EmbeddedPreview.h"

#include "formats/ByteSource.h"
#include "formats/ContainerDateReader.h"
#include "metadata/ByteReader.h"
#include "metadata/Tiff.h"

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr uint16_t tagNewSubfileType = 0x00FE;
constexpr uint16_t tagCompression = 0x0103;
constexpr uint16_t tagStripOffsets = 0x0111;
constexpr uint16_t tagStripByteCounts = 0x0117;
constexpr uint16_t tagJpegOffset = 0x0201;
constexpr uint16_t tagJpegLength = 0x0202;
// Panasonic's RW2 keeps its full-size JPEG in IFD0 as undefined bytes.
constexpr uint16_t tagJpgFromRaw = 0x002E;

constexpr uint16_t typeShort = 3;
constexpr uint16_t typeLong = 4;

// A number stored in the entry itself: one SHORT or LONG. The data field
// is read as 32 bits in the file's order, so a big-endian SHORT stands in
// its upper half.
std::optional<uint64_t> single(const Tiff& tiff, const Tiff::EntryTable& table, uint16_t tag)
{
    const auto found = table.find(Ifd::key(Ifd::TIFF, tag));
    if (found == table.end() || found->second->dataCount() != 1)
        return std::nullopt;
    const IfdEntry& entry = *found->second;
    if (entry.type() == typeShort)
        return tiff.isBigEndian() ? entry.data() >> 16 : entry.data() & 0xFFFF;
    return entry.type() == typeLong ? std::optional<uint64_t>(entry.data()) : std::nullopt;
}

class JpegCollector {
public:
    JpegCollector(const Tiff& tiff, ByteSource& bytes) : m_tiff(tiff), m_bytes(bytes) {}

    void consider(const Tiff::EntryTable& table)
    {
        take(single(m_tiff, table, tagJpegOffset), single(m_tiff, table, tagJpegLength));
        if (const auto found = table.find(Ifd::key(Ifd::TIFF, tagJpgFromRaw)); found != table.end())
            take(found->second->data(), found->second->byteCount());
        const auto compression = single(m_tiff, table, tagCompression);
        if (compression == 6u || compression == 7u)
            take(single(m_tiff, table, tagStripOffsets), single(m_tiff, table, tagStripByteCounts));
    }

    std::vector<ByteSpan> spans() const { return m_spans; }

private:
    void take(std::optional<uint64_t> offset, std::optional<uint64_t> length)
    {
        if (!offset || !length || *length < 4)
            return;
        const ByteSpan span{m_tiff.tiffHeaderLocation() + *offset, *length};
        const uint8_t* head = span.liesWithin(m_bytes.size()) ? m_bytes.span(span.offset, 2) : nullptr;
        if (head && head[0] == 0xFF && head[1] == 0xD8
            && std::find(m_spans.begin(), m_spans.end(), span) == m_spans.end())
            m_spans.push_back(span);
    }

    const Tiff& m_tiff;
    ByteSource& m_bytes;
    std::vector<ByteSpan> m_spans;
};
}

std::vector<ByteSpan> EmbeddedPreview::jpegs(ByteSource& bytes)
{
    const auto tiff = ContainerDateReader::tiffIn(bytes, {0, bytes.size()});
    return tiff ? jpegsIn(*tiff, bytes) : std::vector<ByteSpan>();
}

std::vector<ByteSpan> EmbeddedPreview::jpegsIn(const Tiff& tiff, ByteSource& bytes)
{
    JpegCollector collector(tiff, bytes);
    for (const Tiff::EntryTable& table : tiff.IFDs())
        collector.consider(table);
    if (tiff.IFDs().empty())
        return collector.spans();
    // The full-size picture of a raw lies in a SubIFD too, often as lossless
    // JPEG that no picture decoder reads: only the reduced ones count.
    const ByteReader reader(bytes.size(),
                            [&bytes](uint64_t position, uint64_t length) { return bytes.span(position, length); });
    for (const Tiff::EntryTable& sub : tiff.subIfds(reader, tiff.IFDs().front())) {
        if (single(tiff, sub, tagNewSubfileType) == 1u)
            collector.consider(sub);
    }
    return collector.spans();
}

} // namespace chronoscribe
