#pragma once

#include "datetime/IcuForward.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace chronoscribe {

// The zone a clock was set for: a fixed offset east of GMT ("+09:00",
// "-0530", "Z") or an IANA zone ("Europe/Berlin"), whose offset depends on
// the date. Copies share one immutable ICU zone, so a value may be used from
// any thread. It is also the zone in which a Date is built from calendar
// fields and split into them.
class ZoneOffset {
public:
    // "Z", "+HH:MM", "-HHMM" (whole minutes, at most 18 hours) or an IANA
    // zone name that ICU knows. nullopt with a reason otherwise.
    static std::optional<ZoneOffset> fromText(const QString& text, QString* error = nullptr);
    // Only the offsets, as the Exif offset tags hold them; no names.
    static std::optional<ZoneOffset> fromOffsetText(const QString& text);
    // At most 596 hours either way, as a zone's 32-bit milliseconds hold.
    static ZoneOffset fixed(int secondsEast);
    // Any offset; nullopt beyond what a zone holds.
    static std::optional<ZoneOffset> fromSecondsEast(qint64 secondsEast);
    // GMT, shared.
    static const ZoneOffset& gmt();
    // The system's zone as it is now (ICU's default zone, which follows the
    // user's settings or TZ).
    static ZoneOffset system();
    // The IANA zones ICU knows with a place ("Europe/Berlin"), sorted; the
    // old aliases ("US/Eastern") and fixed "Etc/" zones are left out.
    static QStringList zoneNames();

    bool isFixed() const { return !m_zone; }
    // "+05:30" for an offset, the zone's name for a zone.
    QString name() const;

    // The offset in force at a wall-clock time "YYYY:MM:DD HH:MM:SS" of this
    // zone. A time that happened twice (clocks put back) is read as its
    // first occurrence, and a time that never happened (clocks put forward)
    // with the offset in force just before: in both cases the offset before
    // the change. nullopt when the text is no date-time.
    std::optional<int> secondsEastAtLocal(const QString& localDateTime) const;
    // The offset at an instant, in ICU milliseconds since 1970 UTC.
    int secondsEastAtInstant(double utcMillis) const;

    // "+HH:MM" as the Exif offset tags hold it; a null string for an offset
    // of seconds (local mean time of old dates) or beyond 99:59.
    static QString offsetText(int secondsEast);

    // The zone a clock reading in zone `zoneSeconds` implies for another
    // clock that stood `aheadSeconds` ahead of it at the same moment (the
    // zone, plus that gap), to the quarter hour and within 14 hours: what
    // remains is a gap of the readings' own.
    static int impliedSecondsEast(int zoneSeconds, qint64 aheadSeconds);

    // The ICU zone of a named zone, for the calendar of Date; nullptr for a
    // fixed offset, which fixedSecondsEast gives.
    const icu::TimeZone* icuZone() const { return m_zone.get(); }
    int fixedSecondsEast() const { return m_fixedSeconds; }

private:
    int m_fixedSeconds = 0;
    std::shared_ptr<const icu::TimeZone> m_zone;
};

} // namespace chronoscribe
