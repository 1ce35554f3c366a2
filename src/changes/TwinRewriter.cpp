#include "changes/TwinRewriter.h"

#include "datetime/Date.h"
#include "formats/twins/WidePacket.h"

#include <QCryptographicHash>

#include <cmath>

namespace chronoscribe {

namespace {

using Fields = DateTwinForm::Fields;

std::optional<Fields> fieldsOfDate(const std::optional<Date>& date)
{
    return date ? DateTwinForm::fieldsOf(*date) : std::nullopt;
}

TwinRewriter::Rewrite notWritable()
{
    return {TwinRewriter::Outcome::NotWritable, {}, {}};
}

// The twin's spans with `fields` written in its form, naming the zone
// `zoneSeconds` where it names one.
TwinRewriter::Rewrite rewriteTo(const DateTwin& twin, const std::optional<Fields>& fields,
                                std::optional<int> zoneSeconds = std::nullopt)
{
    if (!fields)
        return {TwinRewriter::Outcome::OutOfRange, {}, {}};
    const std::optional<QByteArray> text =
        zoneSeconds ? twin.form->textWith(*fields, *zoneSeconds) : twin.form->textWith(*fields);
    if (!text)
        return {TwinRewriter::Outcome::OutOfRange, {}, {}};
    if (*text == twin.form->text())
        return {TwinRewriter::Outcome::Unchanged, {}, *text};
    TwinRewriter::Rewrite rewrite{TwinRewriter::Outcome::Changed, {}, *text};
    qsizetype at = 0;
    for (const DateTwin::Span& span : twin.spans) {
        const qsizetype characters = span.oldBytes.size() / twin.unitBytes();
        const QByteArray newBytes = WidePacket::encoded(text->mid(at, characters), twin.encoding);
        at += characters;
        if (newBytes != span.oldBytes)
            rewrite.spans.push_back({span.offset, span.oldBytes, newBytes});
    }
    return rewrite;
}

// Whether the twin's own text and spans agree, so that a form's text can be
// laid over the spans in order.
bool canWrite(const DateTwin& twin)
{
    if (!twin.isWritable())
        return false;
    qsizetype length = 0;
    for (const DateTwin::Span& span : twin.spans)
        length += span.oldBytes.size();
    return length == twin.form->text().size() * twin.unitBytes();
}

// What comes of a twin that is never written, whatever the change.
std::optional<TwinRewriter::Rewrite> refusal(const DateTwin& twin)
{
    if (twin.followedDate == DateTwin::NoDate)
        return TwinRewriter::Rewrite{TwinRewriter::Outcome::NeverChanged, {}, {}};
    if (!canWrite(twin))
        return notWritable();
    return std::nullopt;
}

// As for a date-only value elsewhere, a twin without a time moves only by
// the fields it shows.
DateValues shownPart(DateValues interval, DateTwinForm::Precision precision)
{
    switch (precision) {
    case DateTwinForm::Precision::Year:
        interval.months = 0;
        [[fallthrough]];
    case DateTwinForm::Precision::YearMonth:
        interval.days = 0;
        [[fallthrough]];
    case DateTwinForm::Precision::Date:
        interval.hours = interval.minutes = interval.seconds = 0;
        break;
    default:
        break;
    }
    return interval;
}

}

namespace {
// A twin that names its zone, under a change of zone: its moment moves as
// its Exif date's does, and its clock is read in the zone it will name.
TwinRewriter::Rewrite followZoned(const DateTwin& twin, const Date& oldDate, const Date& newDate,
                                  const ZoneChange& zones)
{
    std::optional<Date> twinClock = twin.form->clock();
    if (!twinClock)
        return notWritable();
    // A twin that shows its Exif date's clock to its own precision (to the
    // minute) is that clock: what it leaves out moves with the rest.
    if (twin.form->shows(*fieldsOfDate(oldDate)))
        twinClock = oldDate;
    const int twinZone = *twin.form->zoneSeconds();
    const bool utc = twin.form->zone() == "Z";
    ZoneChange left = zones;
    if (zones.fromTwins)
        left.fromSeconds =
            ZoneOffset::impliedSecondsEast(twinZone, qint64((oldDate.millis() - twinClock->millis()) / 1000.0));
    const qint64 moved = left.momentSeconds(qint64((newDate.millis() - oldDate.millis()) / 1000.0));
    const qint64 newZone = utc ? 0 : zones.toSeconds;
    const double millis = twinClock->millis() + double((moved - twinZone + newZone) * 1000);
    return rewriteTo(twin, fieldsOfDate(Date(millis)), utc ? std::nullopt : std::optional<int>(zones.toSeconds));
}
}

TwinRewriter::Rewrite TwinRewriter::followExifDate(const DateTwin& twin, const QString& oldExif, const QString& newExif,
                                                   const std::optional<ZoneChange>& zones)
{
    if (const auto refused = refusal(twin))
        return *refused;
    const std::optional<Date> newDate = Date::fromTiffText(newExif);
    if (!newDate)
        return notWritable();
    const std::optional<Date> oldDate = Date::fromTiffText(oldExif);
    if (zones && oldDate && twin.form->zoneSeconds())
        return followZoned(twin, *oldDate, *newDate, *zones);
    if (!oldDate || twin.form->shows(*fieldsOfDate(oldDate)))
        return rewriteTo(twin, fieldsOfDate(newDate));
    const std::optional<Date> twinDate = twin.form->clock();
    if (!twinDate)
        return notWritable();
    // A day that was not its date's day names no time to move by hours: it
    // moves by the whole days of the change only (a date that named the same
    // day follows that day, above).
    if (twin.form->precision() <= DateTwinForm::Precision::Date) {
        const double days = std::trunc((newDate->millis() - oldDate->millis()) / 86400000.0);
        const DateValues whole = shownPart({0, 0, int32_t(days), 0, 0, 0}, twin.form->precision());
        const std::optional<Date> moved = shiftedDate(*twinDate, whole);
        return moved ? rewriteTo(twin, fieldsOfDate(moved)) : TwinRewriter::Rewrite{Outcome::OutOfRange, {}, {}};
    }
    return rewriteTo(twin, fieldsOfDate(Date(twinDate->millis() + (newDate->millis() - oldDate->millis()))));
}

TwinRewriter::Rewrite TwinRewriter::shift(const DateTwin& twin, const DateValues& interval)
{
    return follow(twin, {QString(), {interval}});
}

TwinRewriter::Rewrite TwinRewriter::set(const DateTwin& twin, const QString& value)
{
    return follow(twin, {value, {}});
}

TwinRewriter::Rewrite TwinRewriter::follow(const DateTwin& twin, const TwinMoves::Course& course)
{
    if (const auto refused = refusal(twin))
        return *refused;
    if (course.isEmpty())
        return {Outcome::Unchanged, {}, twin.form->text()};
    std::optional<Date> date = course.setValue.isNull() ? twin.form->clock()
                                                        : Date::fromTiffText(course.setValue);
    if (!date)
        return notWritable();
    for (const DateValues& interval : course.shifts) {
        date = shiftedDate(*date, shownPart(interval, twin.form->precision()));
        if (!date)
            return {Outcome::OutOfRange, {}, {}};
    }
    return rewriteTo(twin, fieldsOfDate(date));
}

std::optional<TwinRewriter::Span> TwinRewriter::digestSpan(const IptcDateReader::Digest& digest,
                                                           const std::vector<Span>& spans)
{
    if (!digest.matched)
        return std::nullopt;
    QByteArray data = digest.data;
    for (const Span& span : spans) {
        const uint64_t length = uint64_t(span.newBytes.size());
        const std::optional<qsizetype> index = digest.indexOf(span.offset, length);
        if (!index || span.oldBytes.size() != span.newBytes.size())
            continue;
        const qsizetype at = *index;
        if (data.mid(at, qsizetype(length)) == span.oldBytes)
            data.replace(at, qsizetype(length), span.newBytes);
    }
    if (data == digest.data)
        return std::nullopt;
    QByteArray sum = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    if (digest.hexText) {
        const bool upper = digest.digest != digest.digest.toLower();
        sum = upper ? sum.toHex().toUpper() : sum.toHex();
    }
    return Span{digest.digestOffset, digest.digest, sum};
}

std::vector<TwinRewriter::Span> TwinRewriter::digestSpans(const IptcDateReader::Digest& digest,
                                                          const std::vector<Span>& spans)
{
    const std::optional<Span> span = digestSpan(digest, spans);
    if (!span)
        return {};
    std::vector<Span> all{*span};
    for (const uint64_t copy : digest.digestCopies)
        all.push_back({copy, span->oldBytes, span->newBytes});
    return all;
}

} // namespace chronoscribe
