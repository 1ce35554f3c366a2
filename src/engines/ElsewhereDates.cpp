/*
 * Builds the new dates of photos from a file name, a modification time, another date of the photo
 * or an even spread. Each source is first reduced to one date-time text, which withDateTime then
 * lays over the targeted dates, noting those the photo lacks. Failures are not errors but Dated
 * values with a reason, so a batch can report on each photo. Then changesOf keeps just the dated
 * ones for a clock plan.
 */
#include "engines/ElsewhereDates.h"

#include "changes/DateSpread.h"
#include "changes/DateValues.h"
#include "changes/FileNameDates.h"
#include "clock/PhotoClockFacts.h"
#include "datetime/ZoneOffset.h"
#include "formats/twins/PhotoTwins.h"

#include <QFileInfo>
#include <QStringList>

namespace chronoscribe {

namespace {
QString dateTimeText(const QDate& date, const QTime& time)
{
    return fixedDateTimeString({date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()});
}

QString dateTimeText(const QDateTime& moment)
{
    return dateTimeText(moment.date(), moment.time());
}

// A name's UTC clock read on the photo's own: its OffsetTimeOriginal, else
// the zone of this computer at that moment.
QString localOfUtc(const PhotoItem& item, const QDateTime& utc, QString* offset)
{
    const PhotoClockFacts facts = PhotoClockFacts::ofPhoto(*item.imageFile());
    const std::optional<ZoneOffset> own = ZoneOffset::fromOffsetText(facts.offsetTimeOriginal);
    const ZoneOffset zone = own ? *own : ZoneOffset::system();
    // The offset is looked up for that very instant, since a zone with daylight saving has
    // different ones in summer and winter.
    const int seconds = zone.secondsEastAtInstant(double(utc.toMSecsSinceEpoch()));
    *offset = ZoneOffset::offsetText(seconds);
    // An offset that has no text form is given as a count such as "3601s", because a null here
    // would tell the caller that the clock was not UTC.
    if (offset->isNull())
        *offset = QStringLiteral("%1s").arg(seconds);
    // Adding the offset to the UTC value makes its fields read as the local clock: 23:30 at +02:00
    // gives 01:30 on the next day.
    return dateTimeText(utc.addSecs(seconds));
}
}

ElsewhereDates::Dated ElsewhereDates::withDateTime(const PhotoItem& item, const QString& dateTime, int targetMask)
{
    Dated dated;
    dated.change.path = item.filePath();
    for (int date = 0; date < Dates::Count; ++date) {
        // A date the photo lacks is not added, but its twins (a sidecar's
        // date) are set with it, as a set of one date-time sets them.
        const bool held = !item.dateString(date).isNull() || item.imageFile()->twins()->follow(date);
        if (Dates::inMask(targetMask, date) && held)
            dated.change.fixedDates[size_t(date)] = dateTime;
        // A date can be both set and missing: when only a twin holds it, the twin follows the
        // change while the photo itself still lacks the date.
        if (Dates::inMask(targetMask, date) && item.dateString(date).isNull())
            dated.missing[size_t(date)] = dateTime;
    }
    // The missing dates stay filled in even with this reason, for a caller that adds them.
    if (std::all_of(dated.change.fixedDates.begin(), dated.change.fixedDates.end(),
                    [](const QString& text) { return text.isNull(); }))
        dated.reason = Reason::NoTargetedDates;
    return dated;
}

ElsewhereDates::Dated ElsewhereDates::fromName(const PhotoItem& item, const QString& pattern, int targetMask)
{
    const QString name = QFileInfo(item.filePath()).fileName();
    QString error;
    // Null selects the built-in patterns; an empty but non-null pattern is still passed on as the
    // user's own.
    const std::optional<FileNameDates::Match> match = pattern.isNull() ? FileNameDates::fromName(name)
                                                                       : FileNameDates::fromName(name, pattern, &error);
    if (!match) {
        Dated dated;
        dated.change.path = item.filePath();
        dated.reason = Reason::NoNameDate;
        return dated;
    }
    if (!match->time) {
        // The day alone: each date keeps its own time, one it cannot read
        // starts the day.
        Dated dated = withDateTime(item, dateTimeText(match->date, QTime(0, 0)), targetMask);
        dated.dayOnly = true;
        // The first 11 characters, the day and the space, come from the name and the next 8 from
        // the photo. A name of 3 May 2021 over "2020:01:02 14:05:09" gives "2021:05:03 14:05:09".
        // The missing dates keep midnight, having no time of their own.
        for (QString& text : dated.change.fixedDates) {
            const qsizetype date = &text - dated.change.fixedDates.data();
            const QString& current = item.dateString(int(date));
            if (!text.isNull() && MultiFileEngine::isShiftable(current))
                text = text.left(11) + current.mid(11, 8);
        }
        return dated;
    }
    if (!match->utc)
        return withDateTime(item, dateTimeText(match->date, *match->time), targetMask);
    QString offset;
    const QString local = localOfUtc(item, QDateTime(match->date, *match->time, Qt::UTC), &offset);
    Dated dated = withDateTime(item, local, targetMask);
    dated.utcReadIn = offset;
    return dated;
}

ElsewhereDates::Dated ElsewhereDates::fromModificationTime(const PhotoItem& item, int targetMask)
{
    // Qt gives this moment in local time, so the text reads in the zone of this computer and not
    // in the photo's.
    const QDateTime modified = QFileInfo(item.filePath()).lastModified();
    const QString text = modified.isValid() ? dateTimeText(modified) : QString();
    if (text.isNull()) {
        Dated dated;
        dated.change.path = item.filePath();
        dated.reason = Reason::NoModificationTime;
        return dated;
    }
    return withDateTime(item, text, targetMask);
}

ElsewhereDates::Dated ElsewhereDates::fromDate(const PhotoItem& item, int source, int targetMask)
{
    const QString& current = item.dateString(source);
    // The source is taken out of the mask so that it is never rewritten; if it was the only
    // target, the result is NoTargetedDates. The index must be a valid one, as it is used
    // unchecked.
    const int others = targetMask & ~Dates::targets[size_t(source)].bit;
    if (!MultiFileEngine::isShiftable(current)) {
        Dated dated;
        dated.change.path = item.filePath();
        dated.reason = Reason::NoSourceDate;
        return dated;
    }
    return withDateTime(item, current.left(19), others);
}

MultiFileEngine::ItemList ElsewhereDates::inNameOrder(const MultiFileEngine::ItemList& items)
{
    QStringList paths;
    for (const auto& item : items)
        paths << item->filePath();
    MultiFileEngine::ItemList ordered;
    // The order comes back as indices into the paths, which line up with the items because both
    // were filled in the same sequence.
    for (const int i : DateSpread::naturalOrder(paths))
        ordered.push_back(items[size_t(i)]);
    return ordered;
}

std::vector<ElsewhereDates::Dated> ElsewhereDates::spread(const MultiFileEngine::ItemList& items,
                                                          const QDateTime& start, const QDateTime& end, int targetMask)
{
    // Times are paired by position, so the caller must sort the items first. An item that holds
    // none of the targeted dates still uses up its slot, and the others are not moved closer.
    const std::vector<QDateTime> times = DateSpread::evenlySpaced(start, end, int(items.size()));
    std::vector<Dated> dated;
    // Should there be fewer times than items, the rest get no entry, and the result is shorter
    // than the list.
    for (size_t i = 0; i < items.size() && i < times.size(); ++i)
        dated.push_back(withDateTime(*items[i], dateTimeText(times[i]), targetMask));
    return dated;
}

std::vector<ElsewhereDates::Dated> ElsewhereDates::ofEach(const MultiFileEngine::ItemList& items,
                                                          const std::function<Dated(const PhotoItem& item)>& dating)
{
    std::vector<Dated> dated;
    dated.reserve(items.size());
    for (const auto& item : items)
        dated.push_back(dating(*item));
    return dated;
}

std::vector<PhotoClockChange> ElsewhereDates::changesOf(const std::vector<Dated>& dated)
{
    std::vector<PhotoClockChange> changes;
    // Undated photos are skipped, so positions here no longer match those of the input; use the
    // path in each change.
    for (const Dated& photo : dated) {
        if (photo.isDated())
            changes.push_back(photo.change);
    }
    return changes;
}

const char* ElsewhereDates::reasonText(Reason reason)
{
    // There is no default case, so that a compiler can warn when a new reason has no text.
    switch (reason) {
    case Reason::None:
        break;
    case Reason::NoNameDate:
        return "no date in its name";
    case Reason::NoModificationTime:
        return "no modification time to take";
    case Reason::NoSourceDate:
        return "no date to copy";
    case Reason::NoTargetedDates:
        return "holds none of the dates to set";
    }
    return "";
}

} // namespace chronoscribe
