#pragma once

#include "metadata/IfdEntry.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace chronoscribe {

// A GPS time of day. The hour is not reduced modulo 24: a file that claims 25
// hours shows 25. Fields are read and written under a lock, so a time stamp
// may be shared between threads.
class IfdTimeStamp {
public:
    // From the entry's gpsTimeStamp; nullptr when no entry is given.
    static std::shared_ptr<IfdTimeStamp> timeStampWithEntry(const IfdEntry* entry);

    std::optional<uint64_t> hour() const;
    void setHour(std::optional<uint64_t> hour);
    std::optional<uint64_t> minute() const;
    void setMinute(std::optional<uint64_t> minute);
    std::optional<float> second() const;
    void setSecond(std::optional<float> second);

    // The hundredths of the second, as the seconds-with-hundredths formatter
    // rounds them (7.256 s gives 26); nothing without a second.
    std::optional<int64_t> subSecond() const;
    // "HH:MM:SS.hh", a missing field counting as 0.
    QString stringValue() const;

private:
    mutable std::mutex m_lock;
    std::optional<uint64_t> m_hour;
    std::optional<uint64_t> m_minute;
    std::optional<float> m_second;
};

} // namespace chronoscribe
