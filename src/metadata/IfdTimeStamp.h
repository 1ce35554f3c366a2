#pragma once

#include "metadata/IfdEntry.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace chronoscribe {

// A GPS time of day. The hour is not reduced modulo 24: a file that claims 25
// hours shows 25. A plain value: each thread reads its own copy.
class IfdTimeStamp {
public:
    // From the entry's gpsTimeStamp; nullopt when no entry is given.
    static std::optional<IfdTimeStamp> fromEntry(const IfdEntry* entry);

    std::optional<uint64_t> hour() const { return m_hour; }
    void setHour(std::optional<uint64_t> hour) { m_hour = hour; }
    std::optional<uint64_t> minute() const { return m_minute; }
    void setMinute(std::optional<uint64_t> minute) { m_minute = minute; }
    std::optional<float> second() const { return m_second; }
    void setSecond(std::optional<float> second) { m_second = second; }

    // The hundredths of the second, as the seconds-with-hundredths formatter
    // rounds them (7.256 s gives 26); nothing without a second.
    std::optional<int64_t> subSecond() const;
    // "HH:MM:SS.hh", a missing field counting as 0.
    QString stringValue() const;

private:
    std::optional<uint64_t> m_hour;
    std::optional<uint64_t> m_minute;
    std::optional<float> m_second;
};

} // namespace chronoscribe
