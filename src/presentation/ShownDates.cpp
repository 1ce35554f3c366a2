/*
 * Converts a photo's UTC dates to local time for showing, and typed local times back to UTC for
 * holding. Each conversion first asks zoneOf, where no zone means that the text passes unchanged.
 */
#include "presentation/ShownDates.h"

#include "changes/SetValues.h"
#include "datetime/Date.h"
#include "formats/ImageFile.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>

namespace chronoscribe {

// The format tells first, which costs nothing for the photos that are no
// movies; the setting is read only for the dates in UTC.
std::optional<ZoneOffset> ShownDates::localZone()
{
    if (AppSettings().localMovieTimes())
        return std::nullopt;
    return ZoneOffset::system();
}

std::optional<ZoneOffset> ShownDates::zoneOf(const ImageFile& photo, int date)
{
    // The range is checked first, so isUtcDate is asked only about an index below Dates::Count.
    if (date < 0 || date >= Dates::Count || !photo.isUtcDate(date))
        return std::nullopt;
    return localZone();
}

QString ShownDates::shown(const ImageFile& photo, int date, const QString& held)
{
    const auto zone = held.isNull() ? std::nullopt : zoneOf(photo, date);
    // A text that cannot be converted comes back null and is then shown as held.
    const QString local = zone ? SetValues::localOfUtc(held, *zone) : QString();
    return local.isNull() ? held : local;
}

QString ShownDates::held(const ImageFile& photo, int date, const QString& typed)
{
    const auto zone = zoneOf(photo, date);
    const QString utc = zone ? SetValues::utcOfLocal(typed, *zone) : QString();
    return utc.isNull() ? typed : utc;
}

QString ShownDates::zoneNote(const ImageFile& photo, int date, const QString& held)
{
    const auto zone = held.isNull() ? std::nullopt : zoneOf(photo, date);
    const std::optional<Date> moment = zone ? Date::fromTiffText(held) : std::nullopt;
    if (!moment)
        return {};
    QString name = zone->name();
    // The offset is taken at the date's own instant, since a zone with summer time has different
    // offsets in January and July.
    const QString offset = ZoneOffset::offsetText(zone->secondsEastAtInstant(moment->millis()));
    if (!offset.isNull() && offset != name)
        name += QStringLiteral(" (%1)").arg(offset);
    return QCoreApplication::translate("ShownDates", "Shown in local time, %1; the file holds %2 UTC.").arg(name, held);
}

} // namespace chronoscribe
