/*
 * Converts TIFF date texts between a zone's clock and UTC by way of milliseconds, and gives each
 * date of a photo the typed text or its UTC form.
 */
#include "changes/SetValues.h"

#include "datetime/Date.h"
#include "formats/ImageFile.h"

namespace chronoscribe {

QString SetValues::utcOfLocal(const QString& local, const ZoneOffset& zone)
{
    const std::optional<Date> clock = Date::fromTiffText(local);
    const std::optional<int> east = clock ? zone.secondsEastAtLocal(local) : std::nullopt;
    if (!east)
        return {};
    // Zones east of UTC are ahead of it: 15:00 at 7200 seconds east becomes 13:00.
    const QString utc = Date(clock->millis() - double(*east) * 1000.0).tiffString();
    // Callers test for null, so an empty text is made null.
    return utc.isEmpty() ? QString() : utc;
}

QString SetValues::localOfUtc(const QString& utc, const ZoneOffset& zone)
{
    const std::optional<Date> moment = Date::fromTiffText(utc);
    if (!moment)
        return {};
    // The moment is known here, so the zone is asked by instant; utcOfLocal has only a clock text,
    // for which the zone may give no offset.
    const QString local =
        Date(moment->millis() + double(zone.secondsEastAtInstant(moment->millis())) * 1000.0).tiffString();
    return local.isEmpty() ? QString() : local;
}

bool SetValues::isUtc(const ImageFile& photo, int date, bool localMovieTimes)
{
    return !localMovieTimes && photo.isUtcDate(date);
}

DateStrings SetValues::of(const ImageFile& photo, const QString& fixed, const ZoneOffset& zone)
{
    DateStrings values{fixed, fixed, fixed};
    for (int date = 0; date < Dates::Count; ++date) {
        if (!photo.isUtcDate(date))
            continue;
        if (const QString utc = utcOfLocal(fixed, zone); !utc.isNull())
            values[size_t(date)] = utc;
    }
    return values;
}

} // namespace chronoscribe
