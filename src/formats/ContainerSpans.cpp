#include "formats/ContainerSpans.h"

#include "datetime/Date.h"
#include "formats/ContainerDateReader.h"
#include "formats/containers/MovieTimes.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/FileContainerReader.h"
#include "formats/ImageFile.h"

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr qsizetype dateLength = 19;

std::optional<int64_t> secondsOf(const QString& text)
{
    const auto date = Date::fromTiffText(text.left(dateLength));
    const auto seconds = date ? MovieTimes::secondsOfDate(*date) : std::nullopt;
    return seconds ? std::optional(int64_t(*seconds)) : std::nullopt;
}

const QString& originalOf(const ImageFile& photo, int date)
{
    return date == Dates::Original ? photo.originalDateTimeOriginalString()
        : date == Dates::Digitized ? photo.originalDateTimeDigitizedString()
                                   : photo.originalDateTimeString();
}

bool isAsciiDate(const QString& text)
{
    return text.size() >= dateLength
        && std::none_of(text.begin(), text.begin() + dateLength, [](QChar c) { return c.unicode() >= 0x80; });
}

// A time field or text date moved by the seconds, at its width.
std::optional<QByteArray> movedField(const DateField& field, int64_t seconds)
{
    if (field.form == DateField::Form::IsoText)
        return ContainerDateReader::movedIsoText(field.asRead, seconds);
    const int64_t moved = int64_t(field.seconds()) + seconds;
    return moved < 0 ? std::nullopt : MovieTimes::encodeSeconds(uint64_t(moved), unsigned(field.asRead.size()));
}

bool inside(ByteSpan outer, uint64_t offset, uint64_t length)
{
    return offset >= outer.offset && offset - outer.offset <= outer.length && length <= outer.end() - offset;
}

void addChunkChecksum(const ImageFile& photo, const PngChunkReader::Chunk& chunk, std::vector<DateSpan>& spans)
{
    const ByteSpan& data = chunk.data;
    const ByteSpan& crc = chunk.crc;
    const auto inChunk = [&](const DateSpan& span) {
        return inside(data, span.offset, uint64_t(span.newBytes.size()));
    };
    if (std::none_of(spans.begin(), spans.end(), inChunk))
        return;
    const auto reader = FileContainerReader::open(photo.filePath());
    auto bytes = reader && reader->size() == photo.fileSize() ? reader->bytesAt(data) : std::nullopt;
    const auto type = reader ? reader->bytesAt({data.offset - 4, 4}) : std::nullopt;
    const auto stored = reader ? reader->bytesAt(crc) : std::nullopt;
    if (!bytes || !type || !stored) {
        std::erase_if(spans, inChunk);
        return;
    }
    int date = -1;
    for (const DateSpan& span : spans) {
        if (!inChunk(span))
            continue;
        bytes->replace(qsizetype(span.offset - data.offset), span.newBytes.size(), span.newBytes);
        date = date < 0 ? span.date : date;
    }
    uint32_t sum = PngChunkReader::updateCrc(0, type->constData(), 4);
    sum = PngChunkReader::updateCrc(sum, bytes->constData(), size_t(bytes->size()));
    QByteArray newCrc(4, Qt::Uninitialized);
    for (int i = 0; i < 4; ++i)
        newCrc[i] = char(uint8_t(sum >> (24 - 8 * i)));
    spans.push_back({crc.offset, *stored, newCrc, date, SpanKind::PngCrc});
}

} // namespace

std::vector<DateSpan> ContainerSpans::fieldSpans(const ImageFile& photo, const DateStrings& dates, QStringList* unfit)
{
    std::vector<DateSpan> spans;
    std::vector<int> unfitDates;
    for (const DateField& field : photo.dateFields()) {
        const QString& text = dates[size_t(field.date)];
        if (!isAsciiDate(text) || !field.span.liesWithin(photo.fileSize()))
            continue;
        QByteArray bytes;
        if (field.form == DateField::Form::Text) {
            bytes = text.left(dateLength).toLatin1();
        } else {
            const auto from = secondsOf(originalOf(photo, field.date));
            const auto to = secondsOf(text);
            if (!from || !to || (field.form == DateField::Form::Seconds && field.seconds() == 0))
                continue;
            const auto moved = movedField(field, *to - *from);
            if (!moved) {
                unfitDates.push_back(field.date);
                continue;
            }
            bytes = *moved;
        }
        const SpanKind kind = field.form == DateField::Form::Text ? SpanKind::ExifDate
            : field.form == DateField::Form::IsoText              ? SpanKind::MovieText
                                                                  : SpanKind::MovieTime;
        spans.push_back({field.span.offset, field.asRead, bytes, field.date, kind});
    }
    std::erase_if(spans, [&](const DateSpan& span) {
        return std::find(unfitDates.begin(), unfitDates.end(), span.date) != unfitDates.end();
    });
    if (unfit) {
        for (int date = 0; date < Dates::Count; ++date) {
            if (std::find(unfitDates.begin(), unfitDates.end(), date) != unfitDates.end())
                *unfit << QLatin1String(Dates::targets[size_t(date)].column);
        }
    }
    return spans;
}

// PNG chunk: length(4) type(4) data(length) crc(4), the CRC-32 taken over
// type and data. The new CRC is that of the data as the spans leave it.
void ContainerSpans::addChecksum(const ImageFile& photo, std::vector<DateSpan>& spans)
{
    for (const PngChunkReader::Chunk& chunk : photo.checksummedChunks())
        addChunkChecksum(photo, chunk, spans);
}

} // namespace chronoscribe
