#include "formats/ContainerDateReader.h"

#include "datetime/Date.h"
#include "formats/ByteSource.h"
#include "formats/twins/DateTwinForm.h"
#include "metadata/ByteReader.h"
#include "metadata/DateTarget.h"
#include "metadata/Tiff.h"

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr uint64_t dateLength = 19;

// A text that a crafted file lays over its own entry records is not taken:
// writing it would break the directory.
std::vector<DateField> textFields(const Tiff& tiff, std::initializer_list<int> dates, bool ifd0IsExif)
{
    std::vector<DateField> fields;
    for (int date : dates) {
        const DateTarget& target = Dates::targets[size_t(date)];
        const auto entry = tiff.entryWithIFDTag(target.tag, ifd0IsExif ? uint32_t(Ifd::TIFF) : target.ifdID);
        if (!entry || entry->byteCount() <= 4 || entry->valueLength() < dateLength)
            continue;
        const uint64_t offset = tiff.tiffHeaderLocation() + entry->data();
        if (tiff.overlapsEntryRecords(offset, dateLength))
            continue;
        const QByteArray text(reinterpret_cast<const char*>(entry->value()), dateLength);
        fields.push_back({date, DateField::Form::Text, {offset, dateLength}, text});
    }
    return fields;
}

// CMT2's first IFD is the Exif IFD, so its dates are entries of that
// structure's IFD0.
std::vector<DateField> exifIfdFields(const Tiff& exifIfd)
{
    return textFields(exifIfd, {Dates::Original, Dates::Digitized}, true);
}

// A copy holds the date of the photo's own entry: one that holds no date
// (spaces, a clock never set) is no copy, and a save leaves it as it is.
std::vector<DateField> datesOnly(std::vector<DateField> fields)
{
    std::erase_if(fields, [](const DateField& field) {
        const QString text = ContainerDateReader::textOf(field);
        return !Date::fromTiffText(text) || Date::isUnsetDateTimeString(text);
    });
    return fields;
}

// Original is the movie's creation time and Edited its modification time;
// every header's time goes with the movie's, so a shift keeps tracks and
// movie together.
std::vector<DateField> movieFields(const MovieTimes::Location& movie)
{
    std::vector<DateField> fields;
    const auto movieFirst = [](const MovieTimes::TimeField& a, const MovieTimes::TimeField& b) {
        return a.header == MovieTimes::Header::Movie && b.header != MovieTimes::Header::Movie;
    };
    std::vector<MovieTimes::TimeField> times = movie.times;
    std::stable_sort(times.begin(), times.end(), movieFirst);
    for (const auto& time : times) {
        const auto bytes = MovieTimes::encodeSeconds(time.seconds, time.width);
        if (!bytes)
            continue;
        const DateField::Holder holder = time.header == MovieTimes::Header::Movie ? DateField::Holder::MovieHeader
            : time.header == MovieTimes::Header::Track                            ? DateField::Holder::TrackHeader
                                                                                  : DateField::Holder::MediaHeader;
        fields.push_back(
            {time.creation ? Dates::Original : Dates::Edited, DateField::Form::Seconds, time.span(), *bytes, holder});
    }
    // The text dates name when the movie was made: they go with Original.
    for (const auto& text : movie.texts) {
        if (ContainerDateReader::isoClock(text.text))
            fields.push_back({Dates::Original, DateField::Form::IsoText, text.span, text.text,
                              DateField::Holder::MovieText, text.sourceName(), text.name()});
    }
    return fields;
}

} // namespace

bool ContainerDateReader::holdsDates(FileKind::Kind kind)
{
    switch (kind) {
    case FileKind::Heif:
    case FileKind::Avif:
    case FileKind::Cr3:
    case FileKind::Png:
    case FileKind::WebP:
    case FileKind::Movie:
        return true;
    default:
        return false;
    }
}

ContainerDateReader::Found ContainerDateReader::read(ByteSource& bytes, const ContainerProbe::Result& probe)
{
    Found dates;
    if (probe.tiff)
        dates.tiff = tiffIn(bytes, *probe.tiff);
    if (probe.exifIfdTiff) {
        if (const auto exifIfd = tiffIn(bytes, *probe.exifIfdTiff))
            dates.fields = exifIfdFields(*exifIfd);
        // Read again under the Exif IFD's own identifier, where its offset
        // tags are looked for.
        dates.exifIfd = tiffIn(bytes, *probe.exifIfdTiff, Ifd::Exif);
    }
    if (probe.movie) {
        auto times = movieFields(*probe.movie);
        dates.fields.insert(dates.fields.end(), times.begin(), times.end());
    }
    return dates;
}

std::shared_ptr<const Tiff> ContainerDateReader::tiffIn(ByteSource& bytes, ByteSpan span, uint32_t firstIfdID)
{
    if (!span.liesWithin(bytes.size()))
        return nullptr;
    const ByteReader reader(span.end(),
                            [&bytes](uint64_t position, uint64_t length) { return bytes.span(position, length); });
    return Tiff::fromReader(reader, span.offset, firstIfdID);
}

std::vector<DateField> ContainerDateReader::jpegExifFields(const Tiff& exif)
{
    return datesOnly(textFields(exif, {Dates::Original, Dates::Digitized, Dates::Edited}, false));
}

std::vector<DateField> ContainerDateReader::tiffEpFields(const Tiff& tiff)
{
    return datesOnly(textFields(tiff, {Dates::Original, Dates::Digitized}, true));
}

std::vector<DateField> ContainerDateReader::thumbnailFields(const Tiff& tiff)
{
    const auto& ifds = tiff.IFDs();
    if (ifds.size() < 2)
        return {};
    const auto key = Ifd::key(Ifd::TIFF, Ifd::TagDateTime);
    const auto own = ifds[0].find(key), thumbnail = ifds[1].find(key);
    if (own == ifds[0].end() || thumbnail == ifds[1].end() || !own->second || !thumbnail->second)
        return {};
    const IfdEntry& entry = *thumbnail->second;
    if (entry.byteCount() <= 4 || entry.valueLength() < dateLength || own->second->valueLength() < dateLength)
        return {};
    const QByteArray text(reinterpret_cast<const char*>(entry.value()), dateLength);
    const uint64_t offset = tiff.tiffHeaderLocation() + entry.data();
    // Only a copy follows: a thumbnail made at another time keeps its own.
    if (text != QByteArray(reinterpret_cast<const char*>(own->second->value()), dateLength)
        || tiff.overlapsEntryRecords(offset, dateLength))
        return {};
    return datesOnly({{Dates::Edited, DateField::Form::Text, {offset, dateLength}, text}});
}

namespace {
bool hasIsoSeparators(QStringView text)
{
    return text.size() == qsizetype(dateLength) && text[4] == u'-' && text[7] == u'-'
        && (text[10] == u'T' || text[10] == u' ') && text[13] == u':' && text[16] == u':';
}
}

QString ContainerDateReader::tiffFormOfIsoText(const QString& text)
{
    if (!hasIsoSeparators(text))
        return text;
    QString tiff = text;
    tiff[4] = tiff[7] = u':';
    tiff[10] = u' ';
    return Date::fromTiffText(tiff) ? tiff : text;
}

QByteArray ContainerDateReader::inFormOf(const QByteArray& asRead, QByteArray tiff)
{
    if (tiff.size() != qsizetype(dateLength) || !hasIsoSeparators(QString::fromLatin1(asRead)))
        return tiff;
    tiff[4] = tiff[7] = '-';
    tiff[10] = asRead[10];
    return tiff;
}

namespace {
// The date-time at the start of a text date, "YYYY-MM-DDTHH:MM:SS" (or with
// a space), which whatever follows (a fraction, a zone) leaves as it is.
std::optional<DateTwinForm> isoFormAtStart(const QByteArray& text)
{
    const QByteArray start = text.left(qsizetype(dateLength));
    const auto form = start.size() == qsizetype(dateLength) && start[4] == '-' ? DateTwinForm::fromText(start)
                                                                                : std::nullopt;
    return form && form->precision() == DateTwinForm::Precision::Seconds ? form : std::nullopt;
}
}

std::optional<Date> ContainerDateReader::isoClock(const QByteArray& text)
{
    const auto form = isoFormAtStart(text);
    return form ? form->clock() : std::nullopt;
}

std::optional<QByteArray> ContainerDateReader::movedIsoText(const QByteArray& text, int64_t seconds)
{
    const auto form = isoFormAtStart(text);
    const auto clock = form ? form->clock() : std::nullopt;
    const auto moved = clock ? form->textAt(Date(clock->millis() + double(seconds) * 1000.0)) : std::nullopt;
    return moved ? QByteArray(text).replace(0, moved->size(), *moved) : std::optional<QByteArray>();
}

QString ContainerDateReader::textOf(const DateField& field)
{
    if (field.form == DateField::Form::IsoText)
        return {};
    // A text some program wrote as ISO 8601 is read as its clock.
    if (field.form == DateField::Form::Text)
        return tiffFormOfIsoText(QString::fromLatin1(field.asRead.left(qsizetype(dateLength))));
    const uint64_t seconds = field.seconds();
    if (seconds == 0)
        return {};
    const auto date = MovieTimes::dateOfSeconds(seconds);
    return date ? date->tiffString() : QString();
}

} // namespace chronoscribe
