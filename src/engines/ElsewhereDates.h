#pragma once

#include "clock/PhotoClockChange.h"
#include "engines/MultiFileEngine.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

namespace chronoscribe {

// The dates a photo gets from elsewhere than the date it is set to: its file
// name, its modification time, another of its own dates, or its place in a
// stack spread between two moments. Only the targeted dates the photo holds
// are set; a photo that gets none is left with the reason.
class ElsewhereDates {
public:
    enum class Reason {
        None,
        NoNameDate, // its name matches no pattern
        NoModificationTime,
        NoSourceDate,    // the date to copy is missing or no well-formed date
        NoTargetedDates, // it holds none of the dates to set
    };

    // What one photo gets.
    struct Dated {
        PhotoClockChange change; // change.fixedDates: its new dates, null where kept
        Reason reason = Reason::None;
        bool dayOnly = false; // the name gave the day alone: each date kept its time, else 00:00:00
        QString utcReadIn;    // the name's clock is UTC, read in this offset ("+02:00"); null if not
        // The targeted dates the photo lacks, each with the date-time it
        // would get: a save that adds dates (the command line's set) gives
        // them to the photo; null where it holds the date or is not targeted.
        DateStrings missing;
        bool isDated() const { return reason == Reason::None; }
    };

    // By the table of name patterns, or by the user's pattern when one is
    // given (checked by FileNameDates::isValidPattern beforehand).
    static Dated fromName(const PhotoItem& item, const QString& pattern, int targetMask);
    static Dated fromModificationTime(const PhotoItem& item, int targetMask);
    // Copies the date (Dates::Original ...) to the targeted others.
    static Dated fromDate(const PhotoItem& item, int source, int targetMask);
    // Evenly spaced times from start to end, the first item getting start.
    static std::vector<Dated> spread(const MultiFileEngine::ItemList& items, const QDateTime& start,
                                     const QDateTime& end, int targetMask);
    // The items in natural order of their paths (IMG_2 before IMG_10).
    static MultiFileEngine::ItemList inNameOrder(const MultiFileEngine::ItemList& items);

    // What each item gets from one of the above.
    static std::vector<Dated> ofEach(const MultiFileEngine::ItemList& items,
                                     const std::function<Dated(const PhotoItem& item)>& dating);
    // The changes of the dated photos, for a clock plan.
    static std::vector<PhotoClockChange> changesOf(const std::vector<Dated>& dated);
    // The reason in English, as the command line tells it.
    static const char* reasonText(Reason reason);

private:
    static Dated withDateTime(const PhotoItem& item, const QString& dateTime, int targetMask);
};

} // namespace chronoscribe
