#pragma once

#include "timeline/TimeScale.h"

#include <QLocale>
#include <QString>

#include <vector>

namespace chronoscribe {

// The ticks of the time axis in the user's locale, and the nights to shade.
class TimeAxis {
public:
    struct Tick {
        qint64 seconds = 0;
        double x = 0;
        QString label;
        bool major = false; // the first tick of a day (or of a year): its label names it
    };
    // A step between ticks: seconds, or whole months (years are 12 months).
    struct Step {
        qint64 seconds = 0;
        int months = 0;
    };

    // The smallest step at which ticks stand at least minPixels apart.
    static Step stepFor(double secondsPerPixel, double minPixels);
    static std::vector<Tick> ticks(const TimeScale& scale, double width, const QLocale& locale,
                                   double minPixels = 90);
    // The label of a tick at that step.
    static QString label(qint64 seconds, const Step& step, bool major, const QLocale& locale);

    // The nights, 20:00 to 06:00 on the photos' clocks, that meet [from, to].
    static std::vector<std::pair<qint64, qint64>> nights(qint64 from, qint64 to);
    static constexpr int nightStartsHour = 20;
    static constexpr int nightEndsHour = 6;

private:
    static void addTicks(const TimeScale::Segment& segment, const Step& step, const QLocale& locale,
                         const TimeScale& scale, std::vector<Tick>* ticks);
};

} // namespace chronoscribe
