#pragma once

#include <QString>

namespace chronoscribe {

// Why a photo of a clock correction was left alone or not fully updated.
enum class ClockNote {
    NoOffsetTag,          // shifted; it has no offset tag to rewrite
    OffsetTagNotWritable, // shifted; an offset tag is too short or lies where it cannot be rewritten
    OtherCamera,          // left alone: another camera than the reference's
    NoOffsetTimeOriginal, // left alone: no zone to change from
    NoDateTimeOriginal,   // left alone: no DateTimeOriginal to work from
    NoGpsTime,            // no GPS date and time: not counted in its camera's error
    NoZone,               // no offset tag and no zone given: not counted in its camera's error
    NoGpsOfCamera,        // left alone: no photo of its camera has a GPS time
    OutOfRange,           // left alone: the interval is too large to apply
    UtcTimes,             // left alone by a zone change: its times are UTC by their format
    TwinZonesDiffer,      // left alone: no offset tag, no zone given, and its XMP and IPTC dates name different zones
};

// The note as the user reads it, in the user's language; the notes that name
// what the user did not give name the command line's options.
QString clockNoteText(ClockNote note);
// The same note in a window, where the missing zone is chosen in the sheet's
// own control instead of an option.
QString clockNoteWindowText(ClockNote note);
// A window's line of the zone a photo without offset tags was taken to be
// in from its XMP and IPTC dates ("+01:00").
QString zoneOfTwinsText(const QString& zone);

} // namespace chronoscribe
