/*
 * Turns the notes of a clock correction into translated sentences. The command-line wording is the
 * base, and the window wording replaces only those texts that name an option, passing the others
 * through. Context and text are given as literals at each call, because Qt's extraction tool finds
 * translatable texts in the source and the same strings are the lookup keys at run time.
 */
#include "clock/ClockNote.h"

#include <QCoreApplication>

namespace chronoscribe {

// Without a default case, a compiler that checks enum switches can point out a note that has no
// text yet.
QString clockNoteText(ClockNote note)
{
    switch (note) {
    case ClockNote::NoOffsetTag:
        return QCoreApplication::translate("chronoscribe::ClockNote", "No offset tag to update.");
    case ClockNote::OffsetTagNotWritable:
        return QCoreApplication::translate("chronoscribe::ClockNote", "An offset tag cannot be updated in place.");
    case ClockNote::OtherCamera:
        return QCoreApplication::translate("chronoscribe::ClockNote", "Left alone: other camera.");
    // Set when neither a given zone, nor the photo's own offset, nor its XMP and IPTC dates supply
    // a zone to change from.
    case ClockNote::NoOffsetTimeOriginal:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: no OffsetTimeOriginal and no --from.");
    case ClockNote::NoDateTimeOriginal:
        return QCoreApplication::translate("chronoscribe::ClockNote", "Left alone: no DateTimeOriginal.");
    case ClockNote::NoGpsTime:
        return QCoreApplication::translate("chronoscribe::ClockNote", "No GPS date and time.");
    case ClockNote::NoZone:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "No offset tag and no --zone: its clock error is unknown.");
    case ClockNote::NoGpsOfCamera:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: no photo of this camera has a GPS time.");
    case ClockNote::OutOfRange:
        return QCoreApplication::translate("chronoscribe::ClockNote", "Left alone: the interval is too large.");
    case ClockNote::UtcTimes:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: its times are UTC and name the same moment in any zone.");
    // Takes the place of the missing-offset note when the XMP and IPTC dates disagree; a zone
    // given by the user skips that check, so the note does not arise then.
    case ClockNote::TwinZonesDiffer:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: no OffsetTimeOriginal and no --from, and its XMP and IPTC "
                                           "dates name different zones.");
    }
    // Reached only by a value outside the enumerators, which gives a null text.
    return {};
}

// Each case here must keep the meaning of its counterpart above while pointing to a control.
QString clockNoteWindowText(ClockNote note)
{
    switch (note) {
    case ClockNote::NoOffsetTimeOriginal:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: no OffsetTimeOriginal, and no zone chosen under \u201CThe "
                                           "camera\u2019s clock was set for\u201D.");
    case ClockNote::NoZone:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "No offset tag, and no zone chosen under \u201CRead the clocks in "
                                           "zone\u201D: its clock error is unknown.");
    case ClockNote::TwinZonesDiffer:
        return QCoreApplication::translate("chronoscribe::ClockNote",
                                           "Left alone: no OffsetTimeOriginal, no zone chosen under \u201CThe "
                                           "camera\u2019s clock was set for\u201D, and its XMP and IPTC dates name "
                                           "different zones.");
    // The remaining texts name no option. A new note whose text does name one needs its own case
    // here, or windows will show the option.
    default:
        return clockNoteText(note);
    }
}

// The zone is inserted after translation, so the lookup key stays the same for every zone and a
// translation may place %1 where its grammar wants it: "+01:00" ends the English sentence.
QString zoneOfTwinsText(const QString& zone)
{
    return QCoreApplication::translate("chronoscribe::ClockNote", "Zone taken from its XMP and IPTC dates: %1.")
        .arg(zone);
}

} // namespace chronoscribe
