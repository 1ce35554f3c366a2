/*
 * Draws the lanes on a common time scale and finds the mark under a point. paint() works from back
 * to front: backgrounds, nights, folds, axis, then each lane with its marks and highlights.
 * Pending shifts come from the model and are applied while drawing, so a dragged lane moves
 * without its marks being changed. markRange() turns a stretch of x into a range of mark numbers
 * by binary search, and both the lane drawing and markAt() rely on it to skip marks out of reach.
 */
#include "timeline/TimelinePainter.h"

#include "timeline/TimeAxis.h"
#include "timeline/TimelineTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace chronoscribe {

namespace {
constexpr double markInset = 7;
// Beyond this many marks in view, a lane's GPS marks would only blur it.
constexpr int mostGpsMarks = 4000;
// Nights are shaded while a day is at least this wide.
constexpr double leastDayPixels = 48;
}

TimelinePainter::TimelinePainter(const TimelineModel& model, const TimeScale& scale, const TimelineStyle& style,
                                 QLocale locale)
    : m_model(model), m_scale(scale), m_style(style), m_locale(std::move(locale))
{
}

int TimelinePainter::laneAt(double y, int laneCount)
{
    // Needs its own test: a point just above the first lane gives a small negative fraction, which
    // the cast below would turn into lane 0.
    if (y < axisHeight)
        return -1;
    const int lane = int((y - axisHeight) / laneHeight);
    return lane < laneCount ? lane : -1;
}

// The marks whose shown time lies between x0 and x1, both ends included, as a range from first up
// to but not including last.
std::pair<int, int> TimelinePainter::markRange(int lane, double x0, double x1) const
{
    const auto& marks = m_model.lanes()[size_t(lane)].marks;
    const double shift = double(m_model.shift(lane));
    // The shift is taken off the bounds instead of added to every mark. With a shift of 60 s and a
    // left edge at 1000 s the search starts at 940 s in the lane's stored times.
    const double from = m_scale.secondsAt(x0) - shift, to = m_scale.secondsAt(x1) - shift;
    const auto first = std::lower_bound(marks.begin(), marks.end(), from,
                                        [](const TimelineMark& m, double t) { return double(m.seconds) < t; });
    // Searching from first keeps last from falling below it, so the range may be empty but not
    // negative.
    const auto last = std::upper_bound(first, marks.end(), to,
                                       [](double t, const TimelineMark& m) { return t < double(m.seconds); });
    return {int(first - marks.begin()), int(last - marks.begin())};
}

void TimelinePainter::paint(QPainter& painter, double width, const State& state) const
{
    painter.save();
    painter.setFont(m_style.font);
    const int lanes = m_model.laneCount();
    painter.fillRect(QRectF(0, 0, width, heightFor(lanes)), m_style.background);
    // All lane backgrounds come before the nights and folds, which cross the lanes and would
    // otherwise be painted over.
    for (int lane = 0; lane < lanes; ++lane)
        painter.fillRect(QRectF(0, laneTop(lane), width, laneHeight),
                         lane % 2 ? m_style.alternateBackground : m_style.laneBackground);
    paintNights(painter, width);
    paintFolds(painter, width);
    paintAxis(painter, width);
    for (int lane = 0; lane < lanes; ++lane)
        paintLane(painter, lane, width, state);
    painter.restore();
}

void TimelinePainter::paintNights(QPainter& painter, double width) const
{
    // At 1800 seconds per pixel a day spans 48 pixels and is still shaded; at 3600 it spans 24 and
    // is not.
    if (86400 / m_scale.secondsPerPixel() < leastDayPixels)
        return;
    const double bottom = heightFor(m_model.laneCount());
    // Goes by the stretches between folds, so that no night is shaded inside a fold.
    for (const TimeScale::Segment& segment : m_scale.visibleSegments(width)) {
        for (const auto& [from, to] : TimeAxis::nights(qint64(segment.fromSeconds), qint64(segment.toSeconds))) {
            // A night may begin before its stretch or end after it; both ends are cut to the
            // stretch.
            const double x0 = std::max(segment.fromX, m_scale.xOf(double(from)));
            const double x1 = std::min(segment.toX, m_scale.xOf(double(to)));
            if (x1 > x0)
                painter.fillRect(QRectF(x0, axisHeight, x1 - x0, bottom - axisHeight), m_style.night);
        }
    }
}

// A fold is a narrow band with a zigzag: time goes on there, unshown.
void TimelinePainter::paintFolds(QPainter& painter, double width) const
{
    const double bottom = heightFor(m_model.laneCount());
    painter.setPen(QPen(m_style.faintText, 1));
    for (const auto& [fold, xs] : m_scale.visibleFolds(width)) {
        const double x0 = xs.first, x1 = xs.second;
        // Too narrow for a zigzag to be told from a line.
        if (x1 - x0 < 3)
            continue;
        painter.fillRect(QRectF(x0, 0, x1 - x0, bottom), m_style.fold);
        QPainterPath zigzag;
        // At most a third of the width to either side, so the zigzag stays inside the band: 4
        // pixels in a band of 18, 2 in a band of 6.
        const double mid = (x0 + x1) / 2, amplitude = std::min(4.0, (x1 - x0) / 3);
        zigzag.moveTo(mid, 0);
        for (double y = 0; y < bottom; y += 8)
            zigzag.lineTo(mid + ((int(y / 8) % 2) ? -amplitude : amplitude), y + 8);
        painter.drawPath(zigzag);
    }
}

void TimelinePainter::paintAxis(QPainter& painter, double width) const
{
    const double bottom = heightFor(m_model.laneCount());
    const QFontMetricsF metrics(painter.font());
    // Far to the left, so that the first label meets no earlier one.
    double lastLabelEnd = -1e9;
    for (const TimeAxis::Tick& tick : TimeAxis::ticks(m_scale, width, m_locale)) {
        painter.setPen(QPen(tick.major ? m_style.faintText : m_style.fold, 1));
        painter.drawLine(QPointF(tick.x, axisHeight - (tick.major ? 10 : 6)), QPointF(tick.x, bottom));
        const double labelWidth = metrics.horizontalAdvance(tick.label);
        // The tick line is already drawn; only the label is dropped, when it would touch the last
        // one or run past the right edge. A label 40 wide at tick 100 ends at 149 with its
        // spacing, so ticks before 146 stay unlabelled.
        if (tick.x + 3 < lastLabelEnd || tick.x + 3 + labelWidth > width)
            continue;
        painter.setPen(tick.major ? m_style.text : m_style.faintText);
        painter.drawText(QPointF(tick.x + 3, axisHeight - 10 - metrics.descent()), tick.label);
        lastLabelEnd = tick.x + 3 + labelWidth + 6;
    }
    painter.setPen(QPen(m_style.faintText, 1));
    painter.drawLine(QPointF(0, axisHeight - 0.5), QPointF(width, axisHeight - 0.5));
}

void TimelinePainter::paintLane(QPainter& painter, int lane, double width, const State& state) const
{
    // The frame is drawn one pixel in, because half of the 2-pixel pen falls outside the rectangle
    // and would reach the next lane.
    if (lane == state.currentLane || lane == state.draggedLane) {
        painter.setPen(QPen(m_style.current, 2));
        // paintPending() leaves a brush set, so after a lane with a pending shift this frame would
        // be filled and hide the nights and folds.
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(1, laneTop(lane) + 1, width - 2, laneHeight - 2));
    }
    // The order decides what stays visible: GPS marks lie lowest, the current mark covers the
    // align mark where they coincide, and the pending shift's box lies over them all.
    paintGpsMarks(painter, lane, width);
    paintMarks(painter, lane, width);
    paintSelection(painter, lane, width, state);
    paintReference(painter, lane, width);
    if (lane == state.alignLane && state.alignMark >= 0)
        paintMark(painter, lane, state.alignMark, m_style.pending, 3);
    if (lane == state.currentLane && state.currentMark >= 0)
        paintMark(painter, lane, state.currentMark, m_style.text, 3);
    paintPending(painter, lane, width);
}

// Where more marks than pixels are in view, one line per pixel column that
// holds a mark: each column is a binary search, so the cost follows the width.
void TimelinePainter::paintMarks(QPainter& painter, int lane, double width) const
{
    const auto& marks = m_model.lanes()[size_t(lane)].marks;
    // Two pixels more on either side, for lines whose width reaches into view.
    auto [first, last] = markRange(lane, -2, width + 2);
    const double top = laneTop(lane) + markInset, bottom = laneTop(lane) + laneHeight - markInset;
    std::vector<QLineF> lines;
    // At a width of 800, up to 800 marks are drawn singly, and from 801 on by column.
    if (last - first <= int(width)) {
        for (int m = first; m < last; ++m) {
            // The half pixel puts the line in the middle of a pixel column, the same place the
            // column branch uses.
            const double x = std::round(m_scale.xOf(double(m_model.shownSeconds(lane, m)))) + 0.5;
            lines.emplace_back(x, top, x, bottom);
        }
    } else {
        const double shift = double(m_model.shift(lane));
        for (int column = -1; column <= int(width) && first < last; ++column) {
            // The right edge of the column, in the lane's unshifted times like the marks it is
            // compared with.
            const double columnEnd = m_scale.secondsAt(column + 1) - shift;
            const auto next = std::lower_bound(marks.begin() + first, marks.begin() + last, columnEnd,
                                               [](const TimelineMark& m, double t) { return double(m.seconds) < t; });
            // If first is 10 and next is 14, four marks share this one line and the search goes on
            // from 14. An empty column gets no line.
            if (next - marks.begin() > first)
                lines.emplace_back(column + 0.5, top, column + 0.5, bottom);
            first = int(next - marks.begin());
        }
    }
    painter.setPen(QPen(m_style.mark, 1.5));
    painter.drawLines(lines.data(), int(lines.size()));
}

// A photo's GPS time is a faint mark in the lower half, joined to its own
// mark: the distance is the camera's clock error.
void TimelinePainter::paintGpsMarks(QPainter& painter, int lane, double width) const
{
    const auto& marks = m_model.lanes()[size_t(lane)].marks;
    // One width more on either side, since a GPS time can be in view while the photo's own mark is
    // not. Photos further off are left out.
    const auto [first, last] = markRange(lane, -width, 2 * width);
    if (last - first > mostGpsMarks)
        return;
    const double mid = laneTop(lane) + laneHeight / 2.0, bottom = laneTop(lane) + laneHeight - 3;
    std::vector<QLineF> ticks, joins;
    for (int m = first; m < last; ++m) {
        if (!marks[size_t(m)].gpsSeconds)
            continue;
        // The GPS time is not shifted, while the photo's own mark is. For a mark at 12:05 with GPS
        // time 12:00, a shift of -300 s brings the joining line down to nothing.
        const double x = m_scale.xOf(double(*marks[size_t(m)].gpsSeconds));
        ticks.emplace_back(x, mid, x, bottom);
        joins.emplace_back(m_scale.xOf(double(m_model.shownSeconds(lane, m))), bottom - 2, x, bottom - 2);
    }
    painter.setPen(QPen(m_style.gpsMark, 1));
    painter.drawLines(joins.data(), int(joins.size()));
    painter.setPen(QPen(m_style.gpsMark, 2));
    painter.drawLines(ticks.data(), int(ticks.size()));
}

void TimelinePainter::paintMark(QPainter& painter, int lane, int mark, const QColor& colour, double thickness) const
{
    // A mark number that does not exist draws nothing; the lane must exist.
    if (mark < 0 || mark >= int(m_model.lanes()[size_t(lane)].marks.size()))
        return;
    const double x = m_scale.xOf(double(m_model.shownSeconds(lane, mark)));
    painter.setPen(QPen(colour, thickness));
    painter.drawLine(QPointF(x, laneTop(lane) + 3), QPointF(x, laneTop(lane) + laneHeight - 3));
}

void TimelinePainter::paintReference(QPainter& painter, int lane, double width) const
{
    // The flag reaches 5 pixels to each side of its mark, so it can show while the mark itself is
    // just out of view.
    const auto [first, last] = markRange(lane, -8, width + 8);
    for (int m = first; m < last; ++m) {
        if (!m_model.isReference(lane, m))
            continue;
        const double x = m_scale.xOf(double(m_model.shownSeconds(lane, m))), top = laneTop(lane) + 1;
        QPainterPath flag;
        flag.moveTo(x - 5, top);
        flag.lineTo(x + 5, top);
        flag.lineTo(x, top + 7);
        flag.closeSubpath();
        painter.fillPath(flag, m_style.reference);
        paintMark(painter, lane, m, m_style.reference, 2);
    }
}

void TimelinePainter::paintSelection(QPainter& painter, int lane, double width, const State& state) const
{
    if (state.selectedItems.empty())
        return;
    const auto& marks = m_model.lanes()[size_t(lane)].marks;
    const auto [first, last] = markRange(lane, -2, width + 2);
    std::vector<QLineF> lines;
    double lastX = -1e9;
    for (int m = first; m < last; ++m) {
        const size_t item = size_t(marks[size_t(m)].item);
        // The selection is indexed by item, not by mark; items past its end count as not selected.
        if (item >= state.selectedItems.size() || !state.selectedItems[item])
            continue;
        const double x = std::round(m_scale.xOf(double(m_model.shownSeconds(lane, m)))) + 0.5;
        // Marks come in order of time, so those that share a pixel follow one another and
        // comparing with the last line is enough. Both values are rounded, so they compare
        // exactly.
        if (x == lastX)
            continue;
        lines.emplace_back(x, laneTop(lane) + 3, x, laneTop(lane) + laneHeight - 3);
        lastX = x;
    }
    painter.setPen(QPen(m_style.selected, 2.5));
    painter.drawLines(lines.data(), int(lines.size()));
}

void TimelinePainter::paintPending(QPainter& painter, int lane, double width) const
{
    const qint64 shift = m_model.shift(lane);
    if (shift == 0)
        return;
    const QString text = TimelineTexts::pendingShift(shift);
    const QFontMetricsF metrics(painter.font());
    // The box ends 6 pixels before the right edge: for a text 50 wide and a width of 800 it runs
    // from 734 to 794.
    const QRectF box(width - metrics.horizontalAdvance(text) - 16, laneTop(lane) + 4,
                     metrics.horizontalAdvance(text) + 10, metrics.height() + 4);
    painter.setPen(QPen(m_style.pending, 1));
    painter.setBrush(m_style.laneBackground);
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(m_style.pending);
    painter.drawText(box, Qt::AlignCenter, text);
}

std::optional<std::pair<int, int>> TimelinePainter::markAt(QPointF point, double tolerance) const
{
    const int lane = laneAt(point.y(), m_model.laneCount());
    if (lane < 0)
        return std::nullopt;
    const auto [first, last] = markRange(lane, point.x() - tolerance, point.x() + tolerance);
    std::optional<std::pair<int, int>> best;
    // Starts above the tolerance, so that a mark exactly at its limit still counts. Of marks
    // equally near, the earliest wins, as only a smaller distance replaces it.
    double bestDistance = tolerance + 1;
    for (int m = first; m < last; ++m) {
        const double distance = std::abs(m_scale.xOf(double(m_model.shownSeconds(lane, m))) - point.x());
        if (distance < bestDistance) {
            bestDistance = distance;
            best = std::pair(lane, m);
        }
    }
    return best;
}

} // namespace chronoscribe
