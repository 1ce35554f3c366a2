#pragma once

#include "metadata/IfdEntry.h"

#include <cstdint>

// GPS entries that hold more than a list of numbers: coordinates as degrees,
// minutes and seconds, and the time of day as hours, minutes and seconds.
// Each is RATIONAL with count 3, the three rationals at units 0-1, 2-3, 4-5;
// a zero denominator leaves its component out.

namespace chronoscribe {

class NumberFormatter;

namespace GpsTag {
constexpr uint16_t LatitudeRef = 1;
constexpr uint16_t Latitude = 2;
constexpr uint16_t LongitudeRef = 3;
constexpr uint16_t Longitude = 4;
constexpr uint16_t AltitudeRef = 5;
constexpr uint16_t Altitude = 6;
constexpr uint16_t TimeStamp = 7;
constexpr uint16_t DestLatitude = 20;
constexpr uint16_t DestLongitude = 22;
}

// Decimal degrees of GPS tags 2, 4, 20 and 22; 0.0 for any other entry.
double gpsDegree(const IfdEntry& entry);
// Seconds since the start of the day of GPS tag 7 with count 3; else 0.0.
double gpsTimeStamp(const IfdEntry& entry);

struct SplitDegrees {
    uint64_t degrees = 0;
    uint64_t minutes = 0;
    double seconds = 0;
};
// Whole degrees, whole minutes and the seconds of non-negative decimal
// degrees, the seconds rounded to fractionDigits places (halves away from
// zero). Seconds that round up to 60 carry into the minutes, and minutes that
// reach 60 into the degrees, so 10.9999999999 is 11 degrees, not 10 and 60.
SplitDegrees splitDecimalDegrees(double degrees, int fractionDigits = 6);

// The shared formatters of coordinates and time stamps, one per thread,
// made on its first use; a reference is for the calling thread.
const NumberFormatter& wholeDegreesFormatter();          // integers, no grouping
const NumberFormatter& coordinateSecondsFormatter();     // "0.00"
const NumberFormatter& twoDigitsFormatter();             // "00"
const NumberFormatter& secondsWithHundredthsFormatter(); // "00.00"

} // namespace chronoscribe
