#pragma once

#include "timeline/TimelineLane.h"

#include <QCoreApplication>
#include <QString>

namespace chronoscribe {

class PhotoItem;

// The words of the timeline: lane titles and summaries, and what a mark says.
class TimelineTexts {
    Q_DECLARE_TR_FUNCTIONS(chronoscribe::TimelineTexts)
public:
    static QString laneTitle(const TimelineLane& lane);
    // The title without the serial number, which laneSummary then names.
    static QString laneShortTitle(const TimelineLane& lane);
    // "150 photos", with the undated ones and the zones when there are any.
    static QString laneSummary(const TimelineLane& lane);
    static QString zoneChanges(const TimelineLane& lane);
    // The file name, then each date the photo has, then its GPS time.
    static QString markText(const PhotoItem& item, const TimelineMark& mark);
    static QString pendingShift(qint64 seconds);
    static QString gap(qint64 seconds);
};

} // namespace chronoscribe
