/*
 * Maps times to pixels and back while long gaps are drawn shortened. Real seconds first become
 * folded seconds, in which each fold takes only its drawn length, and these are then scaled by
 * seconds per pixel. The view start is kept in real seconds. Fold places depend on the scale, so
 * they are renewed whenever the folds or the scale change; panning leaves them valid.
 */
#include "timeline/TimeScale.h"

#include <algorithm>
#include <cmath>

namespace chronoscribe {

// Expects ascending times. A gap of exactly minGap is not folded, and fewer than two times give no
// folds.
std::vector<TimeScale::Fold> TimeScale::gapsOf(const std::vector<qint64>& sortedTimes, qint64 minGap)
{
    std::vector<Fold> folds;
    for (size_t i = 1; i < sortedTimes.size(); ++i)
        if (sortedTimes[i] - sortedTimes[i - 1] > minGap)
            folds.push_back({sortedTimes[i - 1], sortedTimes[i]});
    return folds;
}

// The folds must be in ascending order and not overlap, as the lookups below are binary searches.
void TimeScale::setFolds(std::vector<Fold> folds, double foldPixels)
{
    const double keep = m_start;
    m_folds = std::move(folds);
    m_foldPixels = foldPixels;
    renewFoldPlaces();
    m_start = keep;
}

void TimeScale::setView(double start, double secondsPerPixel)
{
    m_start = start;
    m_secondsPerPixel = std::clamp(secondsPerPixel, minSecondsPerPixel, maxSecondsPerPixel);
    renewFoldPlaces();
}

// Brings the range into the width with 24 pixels free on either side; a range shorter than a
// second is treated as one second.
void TimeScale::fit(double from, double to, double width)
{
    const double margin = 24;
    const double usable = std::max(1.0, width - 2 * margin);
    // Folds change the length to fit; two rounds settle it closely enough.
    setView(from, std::max(1.0, to - from) / usable);
    for (int round = 0; round < 2; ++round) {
        const double folded = std::max(1.0, foldedOf(to) - foldedOf(from));
        setView(from, folded / usable);
    }
    // The margin is taken off in folded seconds, so it stays 24 pixels wide even when it reaches
    // into a fold.
    m_start = secondsOfFolded(foldedOf(from) - margin * m_secondsPerPixel);
}

// A fold is drawn as foldPixels, or narrower when the gap itself is.
double TimeScale::foldLength(const Fold& fold) const
{
    // At 60 seconds per pixel and 20 fold pixels, a gap of 10000 seconds shrinks to 1200, while
    // one of 500 keeps its length.
    return std::min(double(fold.to - fold.from), m_foldPixels * m_secondsPerPixel);
}

void TimeScale::renewFoldPlaces()
{
    m_foldedStart.resize(m_folds.size());
    double removed = 0;
    for (size_t i = 0; i < m_folds.size(); ++i) {
        // Each fold's place is its real start less what earlier folds removed: after a fold from
        // 1000 to 11000 drawn as 1200, one starting at 20000 is placed at 11200.
        m_foldedStart[i] = double(m_folds[i].from) - removed;
        removed += double(m_folds[i].to - m_folds[i].from) - foldLength(m_folds[i]);
    }
}

double TimeScale::foldedOf(double seconds) const
{
    // The last fold that begins at or before the time.
    const auto after = std::upper_bound(m_folds.begin(), m_folds.end(), seconds,
                                        [](double t, const Fold& fold) { return t < double(fold.from); });
    if (after == m_folds.begin())
        return seconds;
    const size_t i = size_t(after - m_folds.begin()) - 1;
    const Fold& fold = m_folds[i];
    const double length = double(fold.to - fold.from);
    // Inside a fold time runs evenly but compressed. An empty fold never gets here, so length is
    // not zero.
    if (seconds < double(fold.to))
        return m_foldedStart[i] + (seconds - double(fold.from)) * foldLength(fold) / length;
    return m_foldedStart[i] + foldLength(fold) + (seconds - double(fold.to));
}

// The inverse of foldedOf, searching the folded starts instead of the real ones.
double TimeScale::secondsOfFolded(double folded) const
{
    const auto after = std::upper_bound(m_foldedStart.begin(), m_foldedStart.end(), folded);
    if (after == m_foldedStart.begin())
        return folded;
    const size_t i = size_t(after - m_foldedStart.begin()) - 1;
    const Fold& fold = m_folds[i];
    const double inFold = folded - m_foldedStart[i];
    // A fold drawn with no length fails this test, which also keeps the division below from
    // dividing by zero.
    if (inFold < foldLength(fold))
        return double(fold.from) + inFold * double(fold.to - fold.from) / foldLength(fold);
    return double(fold.to) + inFold - foldLength(fold);
}

double TimeScale::xOf(double seconds) const
{
    return (foldedOf(seconds) - foldedOf(m_start)) / m_secondsPerPixel;
}

double TimeScale::secondsAt(double x) const
{
    return secondsOfFolded(foldedOf(m_start) + x * m_secondsPerPixel);
}

// Positive pixels move the view to later times.
void TimeScale::pan(double pixels)
{
    m_start = secondsAt(pixels);
}

void TimeScale::zoom(double factor, double x)
{
    // Written this way round so that NaN is refused along with zero and negative factors.
    if (!(factor > 0))
        return;
    // The time under x must be read before the scale changes; the start is then chosen so that
    // this time is at x again, also when setView limited the scale.
    const double anchor = secondsAt(x);
    setView(m_start, m_secondsPerPixel / factor);
    m_start = secondsOfFolded(foldedOf(anchor) - x * m_secondsPerPixel);
}

std::vector<std::pair<TimeScale::Fold, std::pair<double, double>>> TimeScale::visibleFolds(double width) const
{
    std::vector<std::pair<Fold, std::pair<double, double>>> shown;
    const double last = secondsAt(width);
    // Finds the first fold that ends after the view's start, so one the view starts inside is
    // included.
    auto fold = std::upper_bound(m_folds.begin(), m_folds.end(), m_start,
                                 [](double t, const Fold& f) { return t < double(f.to); });
    for (; fold != m_folds.end() && double(fold->from) <= last; ++fold)
        shown.push_back({*fold, {xOf(double(fold->from)), xOf(double(fold->to))}});
    return shown;
}

std::vector<TimeScale::Segment> TimeScale::visibleSegments(double width) const
{
    std::vector<Segment> segments;
    double from = m_start;
    const double last = secondsAt(width);
    for (const auto& [fold, xs] : visibleFolds(width)) {
        if (double(fold.from) > from)
            segments.push_back({from, double(fold.from), xOf(from), xs.first});
        // When the view starts inside a fold, this moves on to the fold's end without adding a
        // segment.
        from = std::max(from, double(fold.to));
    }
    // Nothing is left to add when the view ends inside a fold.
    if (from < last)
        segments.push_back({from, last, xOf(from), width});
    return segments;
}

} // namespace chronoscribe
