#include "formats/ContainerSpans.h"

#include "datetime/Date.h"
#include "formats/ContainerDateReader.h"
#include "formats/containers/MovieTimes.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/FileContainerReader.h"
#include "formats/ImageFile.h"
#include "formats/twins/DateTwinForm.h"
#include "datetime/ZoneOffset.h"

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

// A text date that names its zone, under a change of zone (the photo's
// pending offset text): its moment moves as the header's does, and it
// names the new zone. A header in UTC keeps its moment through a zone
// change (it moves by no seconds); one that holds the local clock (read so,
// or moved by the change as a local clock: --local-movie-times) moves by
// `seconds`, of which the zone difference, from the zone the text implies
// for the header's clock, is no change of moment.
std::optional<QByteArray> rezonedText(const ImageFile& photo, const DateField& field, int64_t seconds)
{
    const std::optional<ZoneOffset> to = photo.pendingOffsetText().isNull()
        ? std::nullopt
        : ZoneOffset::fromOffsetText(photo.pendingOffsetText());
    const QByteArray text = field.asRead.trimmed();
    const auto form = to && to->isFixed() ? DateTwinForm::fromText(text) : std::nullopt;
    const auto clock = form && form->zoneSeconds() ? form->clock() : std::nullopt;
    const auto header = Date::fromTiffText(originalOf(photo, field.date).left(dateLength));
    if (!clock || !header)
        return std::nullopt;
    const int zone = *form->zoneSeconds();
    const bool utc = form->zone() == "Z";
    const int newZone = utc ? 0 : to->fixedSecondsEast();
    qint64 moved = seconds;
    if (!photo.isUtcDate(field.date) || seconds != 0) {
        const int from = ZoneOffset::impliedSecondsEast(zone, qint64((header->millis() - clock->millis()) / 1000.0));
        moved -= qint64(to->fixedSecondsEast()) - from;
    }
    const Date newClock(clock->millis() + double(moved - zone + newZone) * 1000.0);
    const auto written = form->textAt(newClock, utc ? std::nullopt : std::optional(newZone));
    if (!written)
        return std::nullopt;
    QByteArray bytes = field.asRead;
    return bytes.replace(bytes.indexOf(text), text.size(), *written);
}

// A header time in UTC beside a date kept as a local clock (a CR3's Exif
// dates), under a change of zone (the photo's pending offset text): it keeps
// its moment, moving by the clock's `seconds` less the zone difference, from
// the zone its own moment implies for the clock it left (`clockFrom`).
int64_t momentSeconds(const ImageFile& photo, const DateField& field, int64_t clockFrom, int64_t seconds)
{
    if (field.form != DateField::Form::Seconds || photo.isUtcDate(field.date) || photo.headerClockIsLocal()
        || photo.pendingOffsetText().isNull())
        return seconds;
    const auto to = ZoneOffset::fromOffsetText(photo.pendingOffsetText());
    if (!to || !to->isFixed())
        return seconds;
    const int from = ZoneOffset::impliedSecondsEast(0, clockFrom - int64_t(field.seconds()));
    return seconds - (int64_t(to->fixedSecondsEast()) - from);
}

// A time field or text date moved by the seconds, at its width.
std::optional<QByteArray> movedField(const ImageFile& photo, const DateField& field, int64_t seconds)
{
    if (field.form == DateField::Form::IsoText) {
        if (const auto rezoned = rezonedText(photo, field, seconds))
            return rezoned;
        return ContainerDateReader::movedIsoText(field.asRead, seconds);
    }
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
            // A text some program wrote as ISO 8601 keeps its form.
            bytes = ContainerDateReader::inFormOf(field.asRead, text.left(dateLength).toLatin1());
        } else {
            const auto from = secondsOf(originalOf(photo, field.date));
            const auto to = secondsOf(text);
            if (!from || !to || (field.form == DateField::Form::Seconds && field.seconds() == 0))
                continue;
            const auto moved = movedField(photo, field, momentSeconds(photo, field, *from, *to - *from));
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
