#pragma once

#include "metadata/IfdEntry.h"

#include <QString>

#include <cstdint>

// The texts of values that are more than one number or one word.

namespace chronoscribe {

class NumberFormatter;

// "0/1" for a zero part, "n" for n/1, a decimal for n/d of 1 or more, else
// the fraction as stored ("1/250", "10/300"). With reduceFraction the
// fraction is first reduced by its greatest common divisor.
QString stringExifExposureTimeWithRational(RationalValue rational, bool reduceFraction);

// Four version characters such as "0230": the first unless it is '0', the
// second, ".", the third, the fourth unless it is '0' ("2.3", "2.32", "1.0").
QString versionDigitsText(uint8_t c0, uint8_t c1, uint8_t c2, uint8_t c3);

// Exif CFAPattern: repeats h and v (16-bit each, big-endian or, when that
// does not fit, little-endian), then h * v colour bytes: "2 x 2 [RG][GB]".
// "" when the size fits neither way.
QString cfaPatternText(const IfdEntry& entry);

// GPS latitude or longitude as degrees, minutes and seconds with hundredths:
// 35° 39' 29.34". The reference letter is the information listing's.
QString coordinateText(const IfdEntry& entry);

// Every rational of the entry as a decimal, joined by ", "; "" when one
// denominator is 0. Written with the formatter, or in the general form of
// up to 16 significant digits without one.
QString rationalListText(const IfdEntry& entry, const NumberFormatter* formatter);

// Up to 16 significant digits, no grouping, no trailing zeros or point.
QString generalDecimalText(double value);

} // namespace chronoscribe
