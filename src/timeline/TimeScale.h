#pragma once

#include <QtGlobal>

#include <utility>
#include <vector>

namespace chronoscribe {

// Maps times (wall-clock seconds) to x and back. A long gap between photos
// is folded: drawn no wider than foldPixels, however long it lasts, so that
// the days of a trip stand side by side. x = 0 is the time start().
class TimeScale {
public:
    struct Fold {
        qint64 from = 0, to = 0; // the gap, from < to
    };
    // A stretch of time between folds, and where it is drawn.
    struct Segment {
        double fromSeconds, toSeconds;
        double fromX, toX;
    };

    static constexpr double minSecondsPerPixel = 1.0 / 50; // a second spans 50 pixels
    static constexpr double maxSecondsPerPixel = 86400.0 * 366 * 20 / 100; // 20 years span 100 pixels

    // The gaps of more than minGap seconds between sorted times.
    static std::vector<Fold> gapsOf(const std::vector<qint64>& sortedTimes, qint64 minGap);

    void setFolds(std::vector<Fold> folds, double foldPixels = 18);
    const std::vector<Fold>& folds() const { return m_folds; }
    double foldPixels() const { return m_foldPixels; }

    double start() const { return m_start; }
    double secondsPerPixel() const { return m_secondsPerPixel; }
    void setView(double start, double secondsPerPixel);
    // Shows [from, to] across width pixels, with a margin on either side.
    void fit(double from, double to, double width);

    double xOf(double seconds) const;
    double secondsAt(double x) const;

    // Moves the view by pixels (positive: later times come in from the right).
    void pan(double pixels);
    // Zooms by the factor (above 1: closer) and keeps the time under x there.
    void zoom(double factor, double x);

    // The folds between 0 and width, and the stretches of time between them.
    std::vector<std::pair<Fold, std::pair<double, double>>> visibleFolds(double width) const;
    std::vector<Segment> visibleSegments(double width) const;

private:
    // The folded time: real time less what the folds before it leave out.
    double foldedOf(double seconds) const;
    double secondsOfFolded(double folded) const;
    double foldLength(const Fold& fold) const;
    void renewFoldPlaces();

    std::vector<Fold> m_folds;
    std::vector<double> m_foldedStart; // the folded time where each fold begins
    double m_foldPixels = 18;
    double m_start = 0;
    double m_secondsPerPixel = 60;
};

} // namespace chronoscribe
