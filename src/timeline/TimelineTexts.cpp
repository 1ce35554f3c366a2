/*
 * Builds the translated texts of the timeline from lanes and marks, keeping no state. A lane's
 * full title extends its short one, which depends on the lane's kind, and optional parts such as a
 * serial number or a GPS time are left out when absent. Durations are worded by elapsedText,
 * except gaps of two days or more, which are counted in days.
 */
#include "timeline/TimelineTexts.h"

#include "changes/ElapsedInterval.h"
#include "library/PhotoItem.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimeZone>

namespace chronoscribe {

QString TimelineTexts::laneTitle(const TimelineLane& lane)
{
    const QString title = laneShortTitle(lane);
    return lane.camera.serialNumber().isEmpty() ? title : tr("%1 (No. %2)").arg(title, lane.camera.serialNumber());
}

QString TimelineTexts::laneShortTitle(const TimelineLane& lane)
{
    const QString camera = lane.camera.displayName();
    const QString folder = QDir(lane.folder).dirName();
    switch (lane.kind) {
    case TimelineLane::Kind::Camera:
        return camera;
    case TimelineLane::Kind::Phone:
        return tr("%1 (phone)").arg(camera);
    case TimelineLane::Kind::Movie:
        return lane.camera.isUnknown() ? tr("Movies in %1").arg(folder) : tr("Movies of %1").arg(camera);
    // Leaves the switch for the return below, which names the lane by its folder alone.
    case TimelineLane::Kind::Folder:
        break;
    }
    return tr("No camera, folder %1").arg(folder);
}

QString TimelineTexts::laneSummary(const TimelineLane& lane)
{
    QString text = tr("%n photo(s)", nullptr, int(lane.marks.size()));
    if (!lane.camera.serialNumber().isEmpty())
        text = tr("No. %1").arg(lane.camera.serialNumber()) + QStringLiteral(" \u00b7 ") + text;
    if (lane.undated > 0)
        text += QStringLiteral(", ") + tr("%n without date", nullptr, lane.undated);
    return text;
}

QString TimelineTexts::zoneChanges(const TimelineLane& lane)
{
    if (lane.zoneChanges.empty())
        return {};
    QStringList zones;
    // The offsets keep the lane's order, so two changes read like "+01:00 → +02:00".
    for (const TimelineLane::ZoneChange& change : lane.zoneChanges)
        zones << change.offsetText;
    if (zones.size() == 1)
        return tr("Zone %1").arg(zones.front());
    return tr("Zones %1").arg(zones.join(QStringLiteral(" \u2192 ")));
}

QString TimelineTexts::markText(const PhotoItem& item, const TimelineMark& mark)
{
    QStringList lines{QFileInfo(item.filePath()).fileName()};
    // Only marked for translation here; tr looks them up in the loop. The array is indexed by
    // date, so its order must follow the indexes below Dates::Count, with a text for each.
    const char* names[] = {QT_TR_NOOP("Original: %1"), QT_TR_NOOP("Digitized: %1"), QT_TR_NOOP("Edited: %1")};
    for (int date = 0; date < Dates::Count; ++date)
        if (!item.dateString(date).isNull())
            lines << tr(names[date]).arg(item.dateString(date).left(19));
    if (!mark.offsetText.isNull())
        lines << tr("Zone: %1").arg(mark.offsetText);
    if (mark.gpsSeconds) {
        const QString gps = QDateTime::fromSecsSinceEpoch(*mark.gpsSeconds, QTimeZone::utc())
                                .toString(QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        // The difference is the mark's time minus the GPS time, so it is positive when the clock
        // is ahead.
        lines << tr("GPS time: %1 (clock %2)").arg(gps, elapsedText(mark.seconds - *mark.gpsSeconds));
    }
    return lines.join(QLatin1Char('\n'));
}

QString TimelineTexts::pendingShift(qint64 seconds)
{
    return tr("Shift %1").arg(elapsedText(seconds));
}

QString TimelineTexts::gap(qint64 seconds)
{
    // Whole days only: 172800 seconds are 2 days and counted as such, 172799 are still 1 and
    // worded by elapsedText.
    const qint64 days = seconds / 86400;
    if (days >= 2)
        return tr("%n day(s) without photos", nullptr, int(std::min<qint64>(days, INT_MAX)));
    // Drops the first character of elapsedText, so this relies on that text starting with one a
    // gap does not need, such as a sign.
    return tr("%1 without photos").arg(elapsedText(seconds).mid(1));
}

} // namespace chronoscribe
