/*
 * Plans the edits that put an Exif chunk into a PNG or a WebP. Both formats follow one path:
 * locate the chunks, then either extend the existing Exif block and replace its whole chunk, or
 * build a fresh block and insert a new chunk. WebP also needs its header flag and the RIFF size
 * kept in step with that edit. Nothing is applied here; the result carries splices in file order
 * and the fields really added, and an empty added list means no change is needed.
 */
#include "formats/additions/ChunkAdditions.h"

#include "formats/MemoryContainerReader.h"
#include "formats/additions/AdditionTexts.h"
#include "formats/containers/IsoBox.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/containers/RiffChunkReader.h"
#include "metadata/Crc32.h"

#include <QtEndian>

namespace chronoscribe {

namespace {
constexpr uint64_t maxPngChunk = 0x7FFFFFFF;
constexpr uint8_t webpExifFlag = 0x08;
constexpr uint8_t webpAlphaFlag = 0x10;

std::optional<TiffAppender::Result> failed(QString* reason, const QString& why)
{
    if (reason)
        *reason = why;
    return std::nullopt;
}

QByteArray be32(uint32_t v)
{
    QByteArray out(4, '\0');
    qToBigEndian(v, out.data());
    return out;
}

QByteArray le32(uint32_t v)
{
    QByteArray out(4, '\0');
    qToLittleEndian(v, out.data());
    return out;
}

QByteArray le24(uint32_t v)
{
    return le32(v).left(3);
}

QByteArray bytesOf(QByteArrayView file, ByteSpan span)
{
    return file.sliced(qsizetype(span.offset), qsizetype(span.length)).toByteArray();
}

// The Exif block of a chunk extended: whatever came before its TIFF header
// ("Exif\0\0" of some writers) kept.
std::optional<QByteArray> extendedExif(QByteArrayView file, ByteSpan data, ByteSpan tiff, const AddedDates& dates,
                                       uint64_t maxLength, TiffAppender::Result& result, QString* reason)
{
    const uint64_t prefix = tiff.offset - data.offset;
    // The limit is for the whole chunk data, so the kept prefix is taken off what the TIFF part
    // may use.
    const auto extended = TiffAppender::extended(file.sliced(qsizetype(tiff.offset), qsizetype(tiff.length)), dates,
                                                 maxLength - prefix, reason, &result.added);
    if (!extended)
        return std::nullopt;
    return bytesOf(file, {data.offset, prefix}) + *extended;
}

//   length(4) "eXIf" data crc(4, over type and data)
QByteArray pngChunk(const QByteArray& data)
{
    const QByteArray typed = "eXIf" + data;
    // The length counts the data alone, without type or CRC.
    return be32(uint32_t(data.size())) + typed + be32(Crc32::update(0, typed.constData(), size_t(typed.size())));
}

//   fourcc size(4, little-endian) data [pad byte when size is odd]
QByteArray riffChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk = QByteArray(type, 4) + le32(uint32_t(data.size())) + data;
    // The pad byte keeps the next chunk on an even offset and is not counted in the size field,
    // which was written from the unpadded data.
    if (data.size() % 2)
        chunk += '\0';
    return chunk;
}

// The canvas of a simple WebP, for the VP8X chunk it gets:
//   VP8   frame tag(3) 9D 01 2A width(2, little-endian, 14 bits) height(2)
//   VP8L  2F then 32 bits, little-endian: width-1 (14) height-1 (14) alpha (1)
std::optional<QByteArray> vp8xFor(QByteArrayView file, uint32_t type, ByteSpan bitstream)
{
    const auto* p = reinterpret_cast<const uchar*>(file.data()) + bitstream.offset;
    uint32_t width = 0, height = 0;
    uint8_t flags = webpExifFlag;
    if (type == IsoBox::fourCC("VP8 ") && bitstream.length >= 10 && p[3] == 0x9D && p[4] == 0x01 && p[5] == 0x2A) {
        // The low 14 bits are the size; the top two hold a scaling hint that is not part of it.
        width = qFromLittleEndian<uint16_t>(p + 6) & 0x3FFF;
        height = qFromLittleEndian<uint16_t>(p + 8) & 0x3FFF;
    } else if (type == IsoBox::fourCC("VP8L") && bitstream.length >= 5 && p[0] == 0x2F) {
        const uint32_t bits = qFromLittleEndian<uint32_t>(p + 1);
        // Stored less one: a width field of 639 means 640 pixels.
        width = (bits & 0x3FFF) + 1;
        height = ((bits >> 14) & 0x3FFF) + 1;
        if (bits & (1u << 28))
            flags |= webpAlphaFlag;
    } else {
        return std::nullopt;
    }
    if (width == 0 || height == 0)
        return std::nullopt;
    QByteArray data(4, '\0');
    // The flags take the first byte and the other three stay zero. The canvas is stored less one
    // in three bytes each, so a width of 640 is written as 639, bytes 7F 02 00.
    data[0] = char(flags);
    return riffChunk("VP8X", data + le24(width - 1) + le24(height - 1));
}
}

std::optional<TiffAppender::Result> ChunkAdditions::png(QByteArrayView file, const AddedDates& dates, QString* reason)
{
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    const auto location = PngChunkReader::locate(reader);
    if (!location)
        return failed(reason, AdditionTexts::unreadable());
    TiffAppender::Result result;
    if (location->exifChunk && location->tiff) {
        const ByteSpan data = location->exifChunk->data;
        const auto exif = extendedExif(file, data, *location->tiff, dates, maxPngChunk, result, reason);
        if (!exif)
            return std::nullopt;
        if (!result.added.empty()) {
            // The chunk starts 8 bytes before its data, with length and type, and ends 4 bytes
            // after it, with the CRC; hence the 12 added to the length. The whole chunk is
            // replaced since all of these change with the data.
            const uint64_t start = data.offset - 8;
            result.splices.push_back({start, bytesOf(file, {start, data.length + 12}), pngChunk(*exif)});
        }
        return result;
    }
    if (!location->firstImageData)
        return failed(reason, AdditionTexts::unreadable());
    // An empty original makes this an insertion, placed right before the first image data chunk.
    result.splices.push_back({*location->firstImageData, {}, pngChunk(TiffAppender::fresh(dates, &result.added))});
    return result;
}

std::optional<TiffAppender::Result> ChunkAdditions::webp(QByteArrayView file, const AddedDates& dates,
                                                         QString* reason)
{
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    const auto location = RiffChunkReader::locate(reader);
    // Chunks start on even offsets, so a new one could not be appended at an odd end.
    if (!location || location->riffEnd % 2)
        return failed(reason, AdditionTexts::unreadable());
    TiffAppender::Result result;
    // The RIFF size is set last, once the growth is known.
    std::vector<ByteSplice> splices;
    if (location->firstType == IsoBox::fourCC("VP8X")) {
        if (location->first.length < 10)
            return failed(reason, AdditionTexts::unreadable());
        const auto flags = uint8_t(file[qsizetype(location->first.offset)]);
        // The original byte is recorded with its other flags, and only the Exif bit is added to
        // it.
        if (!(flags & webpExifFlag))
            splices.push_back({location->first.offset, QByteArray(1, char(flags)), QByteArray(1, char(flags | webpExifFlag))});
    } else {
        const auto vp8x = vp8xFor(file, location->firstType, location->first);
        if (!vp8x)
            return failed(reason, AdditionTexts::unreadable());
        // A simple WebP has no place for flags, so it gets a VP8X chunk as its first chunk, right
        // after the 12 bytes of "RIFF", size and "WEBP".
        splices.push_back({12, {}, *vp8x});
    }
    const uint64_t maxChunk = 0xFFFFFFFFu - location->riffEnd;
    if (location->exifChunk && location->tiff) {
        const ByteSpan data = *location->exifChunk;
        // The old pad byte is replaced along with the chunk, as riffChunk() writes its own when
        // the new size needs one.
        const uint64_t end = data.end() + data.length % 2;
        if (end > location->riffEnd)
            return failed(reason, AdditionTexts::unreadable());
        const auto exif = extendedExif(file, data, *location->tiff, dates, maxChunk, result, reason);
        if (!exif)
            return std::nullopt;
        // Returns before the collected splices are handed over, so a photo that lacks nothing does
        // not get a lone flag change.
        if (result.added.empty())
            return result;
        const uint64_t start = data.offset - 8;
        splices.push_back({start, bytesOf(file, {start, end - start}), riffChunk("EXIF", *exif)});
    } else {
        // The Exif chunk goes before the XMP chunk, whose header begins 8 bytes ahead of its data,
        // or else at the end.
        const uint64_t at = location->xmp ? location->xmp->offset - 8 : location->riffEnd;
        splices.push_back({at, {}, riffChunk("EXIF", TiffAppender::fresh(dates, &result.added))});
    }
    int64_t growth = 0;
    for (const auto& splice : splices)
        growth += splice.replacement.size() - splice.original.size();
    // The size field leaves out its own 8-byte header. With riffEnd 1008, an 18-byte VP8X chunk
    // and a 100-byte EXIF chunk, it goes from 1000 to 1118. A negative growth wraps in the cast
    // and the sum wraps back.
    const uint64_t riffSize = location->riffEnd - 8 + uint64_t(growth);
    if (riffSize > 0xFFFFFFFFu)
        return failed(reason, AdditionTexts::tooLarge());
    // Offset 4 lies before every other splice, so this one must come first: ByteSplices::apply()
    // refuses a list that is out of order.
    result.splices.push_back({4, bytesOf(file, {4, 4}), le32(uint32_t(riffSize))});
    result.splices.insert(result.splices.end(), splices.begin(), splices.end());
    return result;
}

} // namespace chronoscribe
