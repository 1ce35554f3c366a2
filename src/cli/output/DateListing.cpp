/*
 * Lists the dates of a photo as text, JSON or CSV. `of` has datesOf gather the rows and hands them
 * to the writer of the format. Without `all` there is at most one row for each Exif date, from the
 * file or else from its sidecar; with `all`, the other movie times, the movie's text dates and the
 * twins follow. The short text and CSV forms ask dateOf for each date instead of using the rows,
 * so that a missing date still has its column.
 */
#include "cli/output/DateListing.h"

#include "changes/OffsetTags.h"
#include "cli/output/CsvText.h"
#include "cli/output/JsonText.h"
#include "cli/output/OneLineText.h"
#include "formats/ContainerDateReader.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "metadata/TiffSummary.h"
#include "metadata/DateTarget.h"

namespace chronoscribe {

namespace {
// The offset tag that gives each Exif date its zone, in the order of Dates::targets.
constexpr uint16_t zoneTags[Dates::Count] = {OffsetTags::TagOffsetTimeOriginal, OffsetTags::TagOffsetTimeDigitized,
                                             OffsetTags::TagOffsetTime};

// The strings stand in the order of the Dates indexes, by which `date` picks one. A null string
// means that the file has no such date.
QString exifDate(const ImageFile& file, int date)
{
    const QString* texts[Dates::Count] = {&file.originalDateTimeOriginalString(),
                                          &file.originalDateTimeDigitizedString(), &file.originalDateTimeString()};
    return *texts[date];
}

// The date as the photo holds it: the file's own, else its sidecar's.
QString dateOf(const ImageFile& file, int date)
{
    // Null decides, not empty: an empty date of the file's own is kept, and the sidecar is not
    // asked.
    const QString own = exifDate(file, date);
    return own.isNull() ? file.sidecarDateString(date) : own;
}

// A movie's header times, each under its header and with its zone: UTC,
// as the format has them.
bool isMovieTime(const DateField& field)
{
    return field.holder == DateField::Holder::MovieHeader || field.holder == DateField::Holder::TrackHeader
        || field.holder == DateField::Holder::MediaHeader;
}

QString movieSource(const DateField& field)
{
    // Called for movie times only, so the default case is the movie header.
    switch (field.holder) {
    case DateField::Holder::TrackHeader:
        return QStringLiteral("Movie track");
    case DateField::Holder::MediaHeader:
        return QStringLiteral("Movie media");
    default:
        return QStringLiteral("Movie header");
    }
}

// The field a date the structure lacks was read from, as the photo takes it.
const DateField* fieldOfDate(const ImageFile& file, int date)
{
    const DateTarget& target = Dates::targets[size_t(date)];
    // A date that has its entry in the TIFF structure was not read from a field.
    if (const auto tiff = file.tiffSummary(); tiff && tiff->entryWithIFDTag(target.tag, target.ifdID))
        return nullptr;
    const QString text = exifDate(file, date);
    // The text has to match as well as the date, since several headers can hold the same date with
    // different times; the first match in the file's order is taken.
    for (const DateField& field : file.dateFields()) {
        if (field.date == date && ContainerDateReader::textOf(field) == text)
            return &field;
    }
    return nullptr;
}
}

// The zone is Z, as header times are in UTC, unless the file's header clock is local; then no zone
// is given.
DateListing::Date DateListing::fieldDate(const QString& path, const ImageFile& file, const DateField& field)
{
    return {path, movieSource(field), QLatin1String(field.date == Dates::Original ? "CreateDate" : "ModifyDate"),
            ContainerDateReader::textOf(field), file.headerClockIsLocal() ? QString() : QStringLiteral("Z")};
}

// A date the file lacks that its sidecar holds, under the sidecar's path and
// the date's Exif name; with every date listed, the sidecar's twin stands
// for it.
DateListing::Date DateListing::sidecarDate(const ImageFile& file, int date)
{
    QString sidecar;
    // The call also fills in the sidecar's path. Without a twin, the text still comes from the
    // file's sidecar date, and only the zone is missing.
    const DateTwin* twin = file.twins()->sidecarTwinOf(date, &sidecar);
    const bool zoned = twin && twin->form && !twin->form->zone().isEmpty();
    return {sidecar, DateTwin::sourceName(DateTwin::Source::Sidecar),
            QLatin1String(Dates::targets[size_t(date)].column), file.sidecarDateString(date),
            zoned ? QString::fromLatin1(twin->form->zone()) : QString()};
}

// A movie's text date as it stands (its own zone, if it names one).
DateListing::Date DateListing::movieTextDate(const QString& path, const DateField& field)
{
    // The trimmed text is both what is parsed and what is listed. A text that cannot be parsed as
    // a date is listed all the same, without a zone.
    const QByteArray text = field.asRead.trimmed();
    const auto form = DateTwinForm::fromText(text);
    const bool zoned = form && !form->zone().isEmpty();
    return {path, field.source, field.name, QString::fromLatin1(text),
            zoned ? QString::fromLatin1(form->zone()) : QString()};
}

std::vector<DateListing::Date> DateListing::datesOf(const QString& path, const ImageFile& file, bool all)
{
    std::vector<Date> dates;
    // Remembers which fields the first loop has listed, so that the loop over all movie times does
    // not repeat them. Fields are told apart by address, not by value: two headers with the same
    // time are both listed. This needs dateFields() to give the same list at each call.
    std::vector<const DateField*> listed;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString text = exifDate(file, date);
        const DateField* field = text.isNull() ? nullptr : fieldOfDate(file, date);
        // A date read from a movie header is listed under that header; any other date of the
        // file's own is listed as Exif, with the zone from its offset tag.
        if (field && isMovieTime(*field)) {
            dates.push_back(fieldDate(path, file, *field));
            listed.push_back(field);
        } else if (!text.isNull()) {
            dates.push_back({path, QStringLiteral("Exif"), QLatin1String(Dates::targets[size_t(date)].column), text,
                             OffsetTags::textOf(file, zoneTags[date])});
        } else if (!all && !file.sidecarDateString(date).isNull()) {
            dates.push_back(sidecarDate(file, date));
        }
    }
    if (!all)
        return dates;
    for (const DateField& field : file.dateFields()) {
        // Header times of zero seconds are passed over here.
        if (isMovieTime(field) && field.seconds() != 0
            && std::find(listed.begin(), listed.end(), &field) == listed.end())
            dates.push_back(fieldDate(path, file, field));
    }
    for (const DateField& field : file.dateFields()) {
        if (field.holder == DateField::Holder::MovieText)
            dates.push_back(movieTextDate(path, field));
    }
    const auto twinDate = [&](const QString& holder, const DateTwin& twin) {
        const bool zoned = twin.form && !twin.form->zone().isEmpty();
        return Date{holder, DateTwin::sourceName(twin.source), twin.name, twin.value,
                    zoned ? QString::fromLatin1(twin.form->zone()) : QString()};
    };
    // The file's own twins are listed under its path, then those of each sidecar under the
    // sidecar's path.
    const auto twins = file.twins();
    for (const DateTwin& twin : twins->twins)
        dates.push_back(twinDate(path, twin));
    for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            dates.push_back(twinDate(sidecar.path, twin));
    }
    return dates;
}

QByteArray DateListing::of(const QString& path, const ImageFile& file, bool all, Format format)
{
    const std::vector<Date> dates = datesOf(path, file, all);
    switch (format) {
    case Format::Json:
        return json(path, dates);
    case Format::Csv:
        return csv(path, file, all, dates);
    case Format::Text:
        break;
    }
    return text(path, file, all, dates);
}

// The path as the file system holds it, so a script can use it as it
// stands, but on one line.
QByteArray DateListing::text(const QString& path, const ImageFile& file, bool all, const std::vector<Date>& dates)
{
    QByteArray lines;
    // With `all` there is a line for each row, and none for a photo without dates. Otherwise there
    // is exactly one line with a column for each date, "-" for a missing one: a.jpg<tab>2023:07:14
    // 15:02:00<tab>-<tab>-. Neither form gives the zone, which JSON has, and CSV with `all`.
    if (all) {
        for (const Date& date : dates)
            lines += OneLineText::escapedPath(date.file) + '\t' + date.source.toUtf8() + '\t'
                + OneLineText::escapedUtf8(date.name) + '\t' + OneLineText::escapedUtf8(date.text) + '\n';
        return lines;
    }
    lines = OneLineText::escapedPath(path);
    for (int date = 0; date < Dates::Count; ++date) {
        const QString text = dateOf(file, date);
        lines += '\t' + (text.isNull() ? QByteArrayLiteral("-") : text.toUtf8());
    }
    return lines + '\n';
}

QByteArray DateListing::json(const QString& path, const std::vector<Date>& dates)
{
    QList<QByteArray> listed;
    // "file" gets an empty value when the date is in the photo itself, whose path the outer object
    // gives, and "zone" gets one when the zone is null.
    for (const Date& date : dates)
        listed << JsonText::object({{"file", date.file == path ? QByteArray() : JsonText::string(date.file)},
                                    {"source", JsonText::string(date.source)},
                                    {"name", JsonText::string(date.name)},
                                    {"text", JsonText::string(date.text)},
                                    {"zone", date.zone.isNull() ? QByteArray() : JsonText::string(date.zone)}});
    return JsonText::object({{"path", JsonText::string(path)}, {"dates", JsonText::array(listed)}});
}

QByteArray DateListing::csvHeader(bool all)
{
    // The columns must stay in the order in which csv() writes its fields; the three dates of the
    // short form follow the Dates indexes.
    return all ? CsvText::row({"file", "source", "name", "text", "zone"})
               : CsvText::row({"path", "DateTimeOriginal", "DateTimeDigitized", "DateTime"});
}

QByteArray DateListing::csv(const QString& path, const ImageFile& file, bool all, const std::vector<Date>& dates)
{
    if (!all) {
        // A missing date becomes an empty field, so each row has its four columns. The path is
        // written as encoded bytes, not as UTF-8 text like the dates.
        QList<QByteArray> fields{FileNames::encode(path)};
        for (int date = 0; date < Dates::Count; ++date)
            fields << dateOf(file, date).toUtf8();
        return CsvText::row(fields);
    }
    QByteArray rows;
    for (const Date& date : dates)
        rows += CsvText::row({FileNames::encode(date.file), date.source.toUtf8(), date.name.toUtf8(),
                              date.text.toUtf8(), date.zone.toUtf8()});
    return rows;
}

} // namespace chronoscribe
