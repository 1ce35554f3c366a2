#pragma once

#include "changes/DateValues.h"
#include "clock/ClockNote.h"
#include "formats/DateSpans.h"
#include "metadata/DateTarget.h"

#include <QString>

#include <optional>
#include <vector>

namespace chronoscribe {

// What a clock correction does to one photo: the interval its dates move by
// (forward when positive, in days, hours, minutes and seconds only), the
// offset tags' new text with the in-place spans that write it, and what the
// report says about the photo. No interval: the photo is left alone.
struct PhotoClockChange {
    QString path;
    std::optional<DateValues> interval;
    // The date-times the photo is set to instead of moved (null ones keep
    // their date); none set: it is moved, or left alone.
    DateStrings fixedDates;
    QString offsetText; // "+09:00"; null when the offset tags are not rewritten
    std::vector<DateSpan> offsetSpans;
    std::vector<ClockNote> notes;
    // The zone its clock was taken to be in from its XMP dates and IPTC
    // times ("+01:00"), for a photo without offset tags and no zone given;
    // null otherwise.
    QString zoneOfTwins;
};

} // namespace chronoscribe
