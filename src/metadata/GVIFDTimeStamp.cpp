/*
 * Turns the seconds that GPSTimeStamp sums from an entry into separate hour, minute and second
 * fields and prints them as clock text. Each field is optional and is read and written under
 * m_lock. The text is built through the getters, and its hundredths come from the shared seconds
 * formatter rather than from a field of their own.
 */
#include "GVIFDTimeStamp.h"

#include "GVNumberFormatter.h"
#include "GVSpecialEntries.h"

#include <QStringList>

#include <cmath>

std::shared_ptr<GVIFDTimeStamp> GVIFDTimeStamp::timeStampWithEntry(const GVIFDEntry* entry)
{
    if (!entry)
        return nullptr;
    // An entry that is not a three-part GPS time gives 0 here, so the result is then a stamp of
    // 00:00:00, not nullptr.
    const double seconds = GPSTimeStamp(*entry);
    const double whole = std::floor(seconds);
    // At most about 1.5e13 seconds (2^32 - 1 hours), exact in 64 bits.
    const auto wholeSeconds = uint64_t(whole);
    // For 36307.25 s the hour is 10, which leaves 307 s: minute 5 and second 7. The fraction 0.25
    // is added back below, giving 7.25.
    const uint64_t hour = wholeSeconds / 3600;
    const uint64_t minute = (wholeSeconds - hour * 3600) / 60;
    const uint64_t second = wholeSeconds - hour * 3600 - minute * 60;
    auto stamp = std::make_shared<GVIFDTimeStamp>();
    stamp->setHour(hour);
    stamp->setMinute(minute);
    stamp->setSecond(float(double(second) + (seconds - whole)));
    return stamp;
}

std::optional<uint64_t> GVIFDTimeStamp::hour() const
{
    std::lock_guard guard(m_lock);
    return m_hour;
}

void GVIFDTimeStamp::setHour(std::optional<uint64_t> hour)
{
    std::lock_guard guard(m_lock);
    m_hour = hour;
}

std::optional<uint64_t> GVIFDTimeStamp::minute() const
{
    std::lock_guard guard(m_lock);
    return m_minute;
}

void GVIFDTimeStamp::setMinute(std::optional<uint64_t> minute)
{
    std::lock_guard guard(m_lock);
    m_minute = minute;
}

std::optional<float> GVIFDTimeStamp::second() const
{
    std::lock_guard guard(m_lock);
    return m_second;
}

void GVIFDTimeStamp::setSecond(std::optional<float> second)
{
    std::lock_guard guard(m_lock);
    m_second = second;
}

std::optional<int64_t> GVIFDTimeStamp::subSecond() const
{
    const auto seconds = second();
    if (!seconds)
        return std::nullopt;
    // The split relies on this formatter using a point as its decimal separator; text without
    // exactly one point gives no value.
    const QStringList parts = secondsWithHundredthsFormatter().stringFromNumber(*seconds).split(u'.');
    if (parts.size() != 2)
        return std::nullopt;
    bool ok = false;
    const int64_t hundredths = parts[1].toLongLong(&ok);
    return ok ? std::optional(hundredths) : std::nullopt;
}

QString GVIFDTimeStamp::stringValue() const
{
    const auto seconds = second();
    const auto wholeSecond = seconds ? uint64_t(std::trunc(*seconds)) : 0;
    // The precision pads to two digits but never cuts: hour 125 prints as 125, hundredths 5 as 05.
    return QString::asprintf("%.2llu:%.2llu:%.2llu.%.2lld", (unsigned long long)hour().value_or(0),
                             (unsigned long long)minute().value_or(0), (unsigned long long)wholeSecond,
                             (long long)subSecond().value_or(0));
}
