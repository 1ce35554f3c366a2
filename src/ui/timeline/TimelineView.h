#pragma once

#include "timeline/TimeScale.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelinePainter.h"

#include <QPointer>
#include <QWidget>

namespace chronoscribe {

class TimelineHoverTip;

// The drawn timeline: the axis and one band per lane. The wheel zooms
// around the pointer (with Shift it pans), + and - zoom, Page Up and Page
// Down pan, Home shows everything. Dragging a lane (or a photo of it) moves
// the lane's photos: the shift snaps to seconds, with Shift to minutes and
// with Ctrl to hours; it is pending while the button is held. Dragging the
// axis, or with the middle button, pans. Up and Down choose the lane,
// Alt+Left and Alt+Right its photos (with Ctrl too, a photo is added to the
// selection, to align two photos); Space selects the current photo; Left and Right nudge the lane by a
// second, with Shift by a minute, with Ctrl by an hour; Return applies what
// is pending, Escape drops it.
class TimelineView : public QWidget {
    Q_OBJECT
public:
    explicit TimelineView(TimelineModel& model, QWidget* parent = nullptr);
    ~TimelineView() override;

    const TimelineModel& model() const { return m_model; }
    TimeScale& scale() { return m_scale; }
    const TimeScale& scale() const { return m_scale; }
    // The lanes were built anew: the folds follow, the view stays.
    void modelChanged();
    void fitAll();
    void zoomBy(double factor, double x);
    void panBy(double pixels);

    const TimelinePainter::State& state() const { return m_state; }
    void setSelectedItems(std::vector<char> selected);
    void setCurrent(int lane, int mark);
    void setAlignMark(int lane, int mark);
    int currentLane() const { return m_state.currentLane; }
    int currentMark() const { return m_state.currentMark; }
    bool isDragging() const { return m_dragLane >= 0; }

    // The whole time between x and its neighbour snaps to this unit.
    static qint64 snapUnit(Qt::KeyboardModifiers modifiers);
    // What assistive tools read: the lane, and the photo when one is chosen.
    QString currentDescription() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void markClicked(int lane, int mark, Qt::KeyboardModifiers modifiers);
    void shiftDragged(int lane);
    void shiftReleased(int lane);
    void nudged(int lane);
    void applyRequested();
    void cancelRequested();
    void currentChanged(int lane, int mark);
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    TimelinePainter painter() const;
    void renewFolds();
    void showTip(const QPoint& position);
    void moveCurrentLane(int step);
    void moveCurrentMark(int step, Qt::KeyboardModifiers modifiers);
    void nudge(qint64 seconds);
    void tellAssistiveTools();
    void changed();

    TimelineModel& m_model;
    TimeScale m_scale;
    TimelineStyle m_style;
    TimelinePainter::State m_state;
    QPointer<TimelineHoverTip> m_tip;
    // A press: where, on which lane and mark, and what the lane's shift was.
    QPoint m_pressPoint;
    int m_pressLane = -1, m_pressMark = -1;
    qint64 m_pressShift = 0;
    bool m_panning = false;
    int m_dragLane = -1;
    bool m_fitted = false;
};

} // namespace chronoscribe
