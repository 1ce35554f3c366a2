#pragma once

#include "timeline/TimeScale.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineStyle.h"

#include <QLocale>
#include <QPointF>

#include <optional>
#include <vector>

class QPainter;

namespace chronoscribe {

// Draws the time axis and the lanes of a timeline into any painter: the
// window's view, an image, an SVG file. The area is width pixels wide, its
// axis on top, then one band per lane. Only what can be seen is looked at:
// each lane's marks are found by binary search, and where they crowd, one
// mark is drawn per pixel column.
class TimelinePainter {
public:
    static constexpr int axisHeight = 30;
    static constexpr int laneHeight = 44;

    struct State {
        std::vector<char> selectedItems; // by item index; empty: none
        int currentLane = -1;
        int currentMark = -1;
        int alignLane = -1, alignMark = -1; // the first photo chosen to align two
        int draggedLane = -1;
    };

    TimelinePainter(const TimelineModel& model, const TimeScale& scale, const TimelineStyle& style,
                    QLocale locale = QLocale());

    static int heightFor(int laneCount) { return axisHeight + laneHeight * std::max(1, laneCount); }
    static int laneTop(int lane) { return axisHeight + lane * laneHeight; }
    static int laneAt(double y, int laneCount);

    void paint(QPainter& painter, double width, const State& state) const;

    // The mark nearest to the point within tolerance pixels, in its lane.
    std::optional<std::pair<int, int>> markAt(QPointF point, double tolerance) const;
    // The range of a lane's marks shown between x0 and x1.
    std::pair<int, int> markRange(int lane, double x0, double x1) const;

private:
    void paintNights(QPainter& painter, double width) const;
    void paintFolds(QPainter& painter, double width) const;
    void paintAxis(QPainter& painter, double width) const;
    void paintLane(QPainter& painter, int lane, double width, const State& state) const;
    void paintMarks(QPainter& painter, int lane, double width) const;
    void paintGpsMarks(QPainter& painter, int lane, double width) const;
    void paintMark(QPainter& painter, int lane, int mark, const QColor& colour, double thickness) const;
    void paintReference(QPainter& painter, int lane, double width) const;
    void paintSelection(QPainter& painter, int lane, double width, const State& state) const;
    void paintPending(QPainter& painter, int lane, double width) const;

    const TimelineModel& m_model;
    const TimeScale& m_scale;
    const TimelineStyle& m_style;
    QLocale m_locale;
};

} // namespace chronoscribe
