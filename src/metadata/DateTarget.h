#pragma once

#include "metadata/IfdTypes.h"

#include <QString>

#include <array>
#include <cstdint>

namespace chronoscribe {

// The three dates every change names, in the order in which they are always
// visited: DateTimeOriginal, DateTimeDigitized, DateTime (shown to users as
// the edited date). A change chooses its dates with a mask of their bits.
struct DateTarget {
    uint16_t tag;
    uint32_t ifdID;
    int bit;
    const char* changeSetKey;
    const char* column; // the table column's identifier, also the date's name
};

namespace Dates {
constexpr int Original = 0;
constexpr int Digitized = 1;
constexpr int Edited = 2;
constexpr int Count = 3;
constexpr int AllTargets = 1 | 2 | 4;

inline constexpr std::array<DateTarget, Count> targets = {{
    {Ifd::TagDateTimeOriginal, Ifd::Exif, 1, "CHSDateTimeOriginalKey", "DateTimeOriginal"},
    {Ifd::TagDateTimeDigitized, Ifd::Exif, 2, "CHSDateTimeDigitizedKey", "DateTimeDigitized"},
    {Ifd::TagDateTime, Ifd::TIFF, 4, "CHSDateTimeEditedKey", "DateTime"},
}};

constexpr bool inMask(int mask, int date)
{
    return (mask & targets[size_t(date)].bit) != 0;
}

// The mask of the dates for which chosen(date) holds.
template <class Predicate>
constexpr int maskOf(Predicate chosen)
{
    int mask = 0;
    for (int date = 0; date < Count; ++date) {
        if (chosen(date))
            mask |= targets[size_t(date)].bit;
    }
    return mask;
}
}

// One string per date in the order above; a null string is an absent date.
using DateStrings = std::array<QString, Dates::Count>;

} // namespace chronoscribe
