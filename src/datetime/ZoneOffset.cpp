/*
 * Represents a time zone either as a fixed number of seconds east of GMT or as an ICU zone with
 * its own transition rules. The pointer to the ICU zone decides which: when it is null the fixed
 * seconds apply, and the queries test it before asking ICU. Typed text goes through stricter
 * checks than offsets given in seconds. ICU reports raw offset and daylight saving separately in
 * milliseconds, so they are added and divided by 1000.
 */
#include "datetime/ZoneOffset.h"

#include <algorithm>

#include "datetime/Date.h"
#include "datetime/DateFunctions.h"
#include "datetime/IcuString.h"

#include <QCoreApplication>

#include <unicode/basictz.h>
#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <cstdlib>
#include <limits>

namespace chronoscribe {

namespace {
// Inclusive limit for typed offsets: "+18:00" passes, "+18:01" does not.
constexpr int largestOffset = 18 * 3600;

std::optional<int> offsetSeconds(const QString& text)
{
    if (text == u"Z")
        return 0;
    const double seconds = secondsFromTimeZoneText(text, true, nullptr);
    // The failure value must be caught before the conversion below, as int(0.9999) is 0 and would
    // pass for GMT.
    if (seconds == TimeZoneTextFailure || seconds < -largestOffset || seconds > largestOffset)
        return std::nullopt;
    const int whole = int(seconds);
    // Only whole minutes are accepted: "+05:21:10" is 19270 seconds, leaves 10 and is refused.
    if (whole % 60 != 0)
        return std::nullopt;
    return whole;
}
}

QStringList ZoneOffset::zoneNames()
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    QStringList names;
    if (U_FAILURE(status) || !ids)
        return names;
    // A null ID ends the list. An error on the way ends it too, and the names collected so far are
    // still returned.
    while (const icu::UnicodeString* id = ids->snext(status)) {
        if (U_FAILURE(status))
            break;
        names << toQString(*id);
    }
    names.sort();
    return names;
}

std::optional<ZoneOffset> ZoneOffset::fromOffsetText(const QString& text)
{
    const std::optional<int> seconds = offsetSeconds(text.trimmed());
    if (!seconds)
        return std::nullopt;
    return fixed(*seconds);
}

std::optional<ZoneOffset> ZoneOffset::fromText(const QString& text, QString* error)
{
    const QString trimmed = text.trimmed();
    // A text that starts with a sign is only ever read as an offset and never looked up as a zone
    // name.
    if (trimmed.startsWith(u'+') || trimmed.startsWith(u'-') || trimmed == u"Z") {
        if (auto zone = fromOffsetText(trimmed))
            return zone;
        if (error)
            *error = QCoreApplication::translate("chronoscribe::ZoneOffset",
                                                 "\"%1\" is no offset: give it as +HH:MM, up to 18 hours.")
                         .arg(trimmed);
        return std::nullopt;
    }
    // Only the zones of ICU's database: a custom ID such as "GMT+5" would be
    // taken silently with a sign the user may not mean.
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString canonical;
    UBool isSystemID = false;
    // The call serves to learn whether ICU's database knows the ID; the canonical name itself is
    // not used.
    icu::TimeZone::getCanonicalID(toUnicodeString(trimmed), canonical, isSystemID, status);
    if (U_FAILURE(status) || !isSystemID || trimmed.isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("chronoscribe::ZoneOffset", "\"%1\" is no known time zone.").arg(trimmed);
        return std::nullopt;
    }
    ZoneOffset zone;
    // The zone is made from the ID as typed, so an alias keeps its own name. The pointer takes
    // ownership of the new ICU object.
    zone.m_zone.reset(icu::TimeZone::createTimeZone(toUnicodeString(trimmed)));
    return zone;
}

// The caller must pass a value that fromSecondsEast accepts; the assertion checks this in debug
// builds only.
ZoneOffset ZoneOffset::fixed(int secondsEast)
{
    Q_ASSERT(fromSecondsEast(secondsEast));
    ZoneOffset zone;
    zone.m_fixedSeconds = secondsEast;
    return zone;
}

std::optional<ZoneOffset> ZoneOffset::fromSecondsEast(qint64 secondsEast)
{
    // The limit is 2147483 seconds, the most whose milliseconds still fit a signed 32-bit integer.
    constexpr qint64 limit = std::numeric_limits<int32_t>::max() / 1000;
    if (secondsEast < -limit || secondsEast > limit)
        return std::nullopt;
    ZoneOffset zone;
    zone.m_fixedSeconds = int(secondsEast);
    return zone;
}

const ZoneOffset& ZoneOffset::gmt()
{
    static const ZoneOffset zone = fixed(0);
    return zone;
}

ZoneOffset ZoneOffset::system()
{
    ZoneOffset zone;
    // This is a copy of the default zone at the time of the call; a later change of the default
    // does not reach it.
    zone.m_zone.reset(icu::TimeZone::createDefault());
    return zone;
}

QString ZoneOffset::name() const
{
    // A fixed offset that is not in whole minutes has an empty name, as offsetText cannot write
    // it.
    if (!m_zone)
        return offsetText(m_fixedSeconds);
    icu::UnicodeString id;
    m_zone->getID(id);
    return toQString(id);
}

std::optional<int> ZoneOffset::secondsEastAtLocal(const QString& localDateTime) const
{
    // The wall-clock time read as GMT gives the local milliseconds ICU takes.
    const std::optional<Date> local = Date::fromTiffText(localDateTime);
    // The text is checked before the kind of zone, so a malformed one gives nullopt even for a
    // fixed offset.
    if (!local)
        return std::nullopt;
    if (!m_zone)
        return m_fixedSeconds;
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    // A local time can be skipped or occur twice at a transition, and FORMER picks the offset in
    // force before it in both cases. When New York's clocks go back, 01:30 occurs twice and yields
    // -18000 + 3600 = -14400, the daylight saving offset.
    if (const auto* basic = dynamic_cast<const icu::BasicTimeZone*>(m_zone.get()))
        basic->getOffsetFromLocal(local->millis(), UCAL_TZ_LOCAL_FORMER, UCAL_TZ_LOCAL_FORMER, raw, dst, status);
    else
        m_zone->getOffset(local->millis(), true, raw, dst, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return (raw + dst) / 1000;
}

// An instant has exactly one offset, so no transition rule is needed. If ICU fails the answer is
// 0, unlike the nullopt of secondsEastAtLocal.
int ZoneOffset::secondsEastAtInstant(double utcMillis) const
{
    if (!m_zone)
        return m_fixedSeconds;
    UErrorCode status = U_ZERO_ERROR;
    int32_t raw = 0;
    int32_t dst = 0;
    m_zone->getOffset(utcMillis, false, raw, dst, status);
    return U_FAILURE(status) ? 0 : (raw + dst) / 1000;
}

QString ZoneOffset::offsetText(int secondsEast)
{
    const int magnitude = std::abs(secondsEast);
    // "+HH:MM" has no room for seconds or for 100 hours and more, so such offsets give an empty
    // text.
    if (magnitude % 60 != 0 || magnitude >= 100 * 3600)
        return {};
    // The sign is written separately because the hours alone would lose it: -1800 gives "-00:30".
    return QString::asprintf("%c%02d:%02d", secondsEast < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
}

// Adds the lead to the zone's offset and rounds to the nearest quarter of an hour: 3600 + 3500 =
// 7100 becomes 7200.
int ZoneOffset::impliedSecondsEast(int zoneSeconds, qint64 aheadSeconds)
{
    constexpr qint64 quarter = 15 * 60;
    const qint64 zone = qint64(zoneSeconds) + aheadSeconds;
    // Integer division cuts toward zero, so half a quarter (450) is added or subtracted by sign:
    // -7100 - 450 = -7550 gives -8 quarters, or -7200.
    const qint64 rounded = (zone >= 0 ? zone + quarter / 2 : zone - quarter / 2) / quarter * quarter;
    return int(std::clamp<qint64>(rounded, -14 * 3600, 14 * 3600));
}

} // namespace chronoscribe
