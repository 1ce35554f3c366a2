/*
 * Turns mouse, wheel and key input into changes of the time scale, of the state the painter
 * highlights and of the pending shifts in the model. It does not apply a shift itself: signals
 * such as shiftReleased, nudged and applyRequested leave that to their listeners. A press records
 * its point, lane, mark and shift; a move past the threshold makes it a drag, and the release ends
 * it as a pan, a drag or a click. After the model's lanes are rebuilt, modelChanged() has to run
 * so that folds, current lane and accessible parts match them again.
 */
#include "ui/timeline/TimelineView.h"

#include "timeline/LaneOffset.h"
#include "timeline/TimelineTexts.h"
#include "ui/timeline/TimelineAccessible.h"
#include "ui/timeline/TimelineHoverTip.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace chronoscribe {

namespace {
constexpr qint64 foldAfterSeconds = 6 * 3600;
// In pixels, across plus down: a move of 2 and 1 is still a click, one of 3 and 1 starts a drag.
constexpr int dragThreshold = 4;
constexpr double markTolerance = 4;
constexpr double wheelZoomPerStep = 1.25;
constexpr double keyZoom = 1.5;
}

TimelineView::TimelineView(TimelineModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    // Before anything could ask for the view's interface, which is then kept.
    TimelineAccessible::install();
    setObjectName(QStringLiteral("timelineView"));
    setFocusPolicy(Qt::StrongFocus);
    // Delivers moves without a button held, which let a visible tip follow the pointer.
    setMouseTracking(true);
    // Qt no longer clears the background, so the painter has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Timeline"));
    m_style = TimelineStyle::of(palette(), font());
}

TimelineView::~TimelineView()
{
    delete m_tip;
}

TimelinePainter TimelineView::painter() const
{
    return TimelinePainter(m_model, m_scale, m_style, locale());
}

QSize TimelineView::sizeHint() const
{
    return {800, TimelinePainter::heightFor(m_model.laneCount())};
}

QSize TimelineView::minimumSizeHint() const
{
    return {200, TimelinePainter::heightFor(m_model.laneCount())};
}

void TimelineView::renewFolds()
{
    // Runs only from modelChanged(), so the folds stay put while a drag or a nudge shifts a lane.
    m_scale.setFolds(TimeScale::gapsOf(m_model.shownTimes(), foldAfterSeconds));
}

void TimelineView::modelChanged()
{
    renewFolds();
    // The first fit waits until there is a width and a time span; later rebuilds leave the zoom
    // and position alone.
    if (!m_fitted && width() > 0 && m_model.span())
        fitAll();
    // With lane 2 current and two lanes left, lane 1 becomes current; with no lanes left, the
    // result is -1, meaning none.
    if (m_state.currentLane >= m_model.laneCount())
        m_state.currentLane = m_model.laneCount() - 1;
    // Mark indexes belong to the old lanes, so they are dropped rather than carried over to other
    // photos.
    m_state.currentMark = -1;
    m_state.alignLane = m_state.alignMark = -1;
    setMinimumHeight(TimelinePainter::heightFor(m_model.laneCount()));
    if (QAccessible::isActive())
        if (auto* timeline = dynamic_cast<TimelineAccessible*>(QAccessible::queryAccessibleInterface(this)))
            timeline->forgetParts();
    updateGeometry();
    changed();
}

void TimelineView::fitAll()
{
    const auto span = m_model.span();
    if (!span)
        return;
    m_scale.fit(double(span->first), double(span->second), std::max(width(), 200));
    m_fitted = true;
    changed();
}

void TimelineView::zoomBy(double factor, double x)
{
    m_scale.zoom(factor, x);
    changed();
}

void TimelineView::panBy(double pixels)
{
    m_scale.pan(pixels);
    changed();
}

void TimelineView::changed()
{
    update();
    emit viewChanged();
}

void TimelineView::setSelectedItems(std::vector<char> selected)
{
    m_state.selectedItems = std::move(selected);
    update();
}

void TimelineView::setCurrent(int lane, int mark)
{
    // Setting the same position again repaints and announces nothing; a click on the current photo
    // still counts, because markClicked is emitted apart from this.
    if (lane == m_state.currentLane && mark == m_state.currentMark)
        return;
    m_state.currentLane = lane;
    m_state.currentMark = mark;
    update();
    tellAssistiveTools();
    emit currentChanged(lane, mark);
}

void TimelineView::setAlignMark(int lane, int mark)
{
    m_state.alignLane = lane;
    m_state.alignMark = mark;
    update();
}

qint64 TimelineView::snapUnit(Qt::KeyboardModifiers modifiers)
{
    // Ctrl is tested first, so Ctrl and Shift together give an hour.
    if (modifiers & Qt::ControlModifier)
        return 3600;
    if (modifiers & Qt::ShiftModifier)
        return 60;
    return 1;
}

void TimelineView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    painter().paint(p, width(), m_state);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        // A one-pixel outline reaches one pixel past the rectangle's size, so it is drawn smaller
        // to stay inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (m_tip)
        m_tip->hide();
    m_pressPoint = event->position().toPoint();
    m_pressLane = TimelinePainter::laneAt(event->position().y(), m_model.laneCount());
    const auto mark = painter().markAt(event->position(), markTolerance);
    m_pressMark = mark ? mark->second : -1;
    // The drag adds to what was already pending: with 60 seconds pending, dragging 30 further
    // gives 90.
    m_pressShift = m_model.shift(m_pressLane);
    m_panning = event->button() == Qt::MiddleButton || (event->button() == Qt::LeftButton && m_pressLane < 0);
    // A press beside the photos chooses the lane at once; a press on a photo waits for the release
    // or the start of a drag.
    if (event->button() == Qt::LeftButton && m_pressLane >= 0 && m_pressMark < 0)
        setCurrent(m_pressLane, -1);
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (!(event->buttons() & (Qt::LeftButton | Qt::MiddleButton))) {
        if (m_tip && m_tip->isVisible())
            showTip(point);
        return;
    }
    if (m_panning) {
        // Pans by the step since the last move, then moves the press point along; otherwise
        // earlier steps would be counted again.
        panBy(m_pressPoint.x() - point.x());
        m_pressPoint = point;
        return;
    }
    // The threshold counts only until the drag begins, so a lane can be dragged back to where it
    // started. A press lane of -1, as Escape leaves it, keeps a drag from starting.
    if (m_pressLane < 0 || (m_dragLane < 0 && (point - m_pressPoint).manhattanLength() < dragThreshold))
        return;
    if (m_dragLane < 0) {
        m_dragLane = m_pressLane;
        m_state.draggedLane = m_dragLane;
        setCurrent(m_dragLane, m_pressMark);
    }
    // The time under the pointer moves with it, folds and all.
    const double moved = m_scale.secondsAt(point.x()) - m_scale.secondsAt(m_pressPoint.x());
    // Measured from the press on each move, so rounding does not add up, and a modifier pressed or
    // let go during the drag takes effect on the whole distance.
    m_model.setShift(m_dragLane, m_pressShift + LaneOffset::snap(moved, snapUnit(event->modifiers())));
    update();
    emit shiftDragged(m_dragLane);
}

void TimelineView::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag state is cleared before the signal, so isDragging() is already false for those who
    // hear shiftReleased.
    const int dragged = m_dragLane;
    m_dragLane = -1;
    m_state.draggedLane = -1;
    if (m_panning) {
        m_panning = false;
        return;
    }
    if (dragged >= 0) {
        emit shiftReleased(dragged);
        return;
    }
    // The mark found at the press is used, so a pointer that strayed by less than the threshold
    // still clicks that photo.
    if (event->button() == Qt::LeftButton && m_pressLane >= 0 && m_pressMark >= 0) {
        setCurrent(m_pressLane, m_pressMark);
        emit markClicked(m_pressLane, m_pressMark, event->modifiers());
    }
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    // A usual wheel notch is 120 units, one step: it zooms by 1.25 or pans an eighth of the width,
    // 100 pixels in a view of 800. A purely horizontal turn pans even without Shift.
    const double steps = (delta.y() != 0 ? delta.y() : delta.x()) / 120.0;
    if (event->modifiers() & Qt::ShiftModifier || delta.y() == 0)
        panBy(-steps * width() / 8);
    else
        zoomBy(std::pow(wheelZoomPerStep, steps), event->position().x());
    event->accept();
}

void TimelineView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is Shift with this key, so zooming in works without Shift.
    case Qt::Key_Equal:
        return zoomBy(keyZoom, width() / 2.0);
    case Qt::Key_Minus:
        return zoomBy(1 / keyZoom, width() / 2.0);
    case Qt::Key_Home:
    case Qt::Key_0:
        return fitAll();
    case Qt::Key_PageUp:
        // Four fifths of the width, so a fifth of the old view stays visible.
        return panBy(-width() * 0.8);
    case Qt::Key_PageDown:
        return panBy(width() * 0.8);
    case Qt::Key_Up:
        return moveCurrentLane(-1);
    case Qt::Key_Down:
        return moveCurrentLane(1);
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int direction = event->key() == Qt::Key_Left ? -1 : 1;
        // Only the Ctrl flag is passed on, so that Alt does not reach the listeners of
        // markClicked.
        if (modifiers & Qt::AltModifier)
            return moveCurrentMark(direction, modifiers & Qt::ControlModifier);
        return nudge(direction * snapUnit(modifiers));
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit applyRequested();
        return;
    case Qt::Key_Escape:
        // A drag dropped with its shift ends there: the moves and the
        // release that follow neither bring it back nor apply it.
        m_dragLane = m_pressLane = m_pressMark = -1;
        m_state.draggedLane = -1;
        emit cancelRequested();
        return;
    case Qt::Key_Space:
        if (m_state.currentLane >= 0 && m_state.currentMark >= 0)
            emit markClicked(m_state.currentLane, m_state.currentMark, modifiers);
        return;
    default:
        // The base class ignores keys it does not use, which lets the parent widget have them.
        QWidget::keyPressEvent(event);
    }
}

void TimelineView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Keyboard focus needs a lane to act on, so the first one becomes current when none is.
    if (m_state.currentLane < 0 && m_model.laneCount() > 0)
        setCurrent(0, -1);
    update();
}

void TimelineView::moveCurrentLane(int step)
{
    if (m_model.laneCount() == 0)
        return;
    // From no lane (-1), either direction lands on lane 0. The mark is dropped even when the lane
    // stays the same at an end.
    const int lane = std::clamp(m_state.currentLane + step, 0, m_model.laneCount() - 1);
    setCurrent(lane, -1);
}

// The next photo of the lane, brought into view and selected (with Ctrl,
// added to the selection, as a Ctrl+click adds it).
void TimelineView::moveCurrentMark(int step, Qt::KeyboardModifiers modifiers)
{
    const int lane = m_state.currentLane;
    if (lane < 0)
        return;
    const int count = int(m_model.lanes()[size_t(lane)].marks.size());
    if (count == 0)
        return;
    int mark = m_state.currentMark;
    if (mark < 0) {
        // Without a current photo, start from those in view. The range ends one past the last: for
        // 5 to 10, a step right takes photo 5 and a step left photo 9. The clamps keep the index
        // valid when none is in view.
        const auto [first, last] = painter().markRange(lane, 0, width());
        mark = step > 0 ? std::min(first, count - 1) : std::max(last - 1, 0);
    } else {
        mark = std::clamp(mark + step, 0, count - 1);
    }
    const double x = m_scale.xOf(double(m_model.shownSeconds(lane, mark)));
    // Centres a photo outside the view: at x = 1000 in a width of 800 it pans by 600, to 400. This
    // comes before setCurrent(), so assistive tools find the photo on screen.
    if (x < 0 || x > width())
        panBy(x - width() / 2.0);
    setCurrent(lane, mark);
    emit markClicked(lane, mark, modifiers);
}

void TimelineView::nudge(qint64 seconds)
{
    const int lane = m_state.currentLane;
    if (lane < 0)
        return;
    // Adds to the pending shift, so two presses of Shift+Right make 120 seconds; nothing is
    // applied yet.
    m_model.setShift(lane, m_model.shift(lane) + seconds);
    update();
    tellAssistiveTools();
    emit nudged(lane);
}

QString TimelineView::currentDescription() const
{
    const int lane = m_state.currentLane;
    if (lane < 0 || lane >= m_model.laneCount())
        return {};
    const TimelineLane& shown = m_model.lanes()[size_t(lane)];
    QString text = TimelineTexts::laneShortTitle(shown) + QStringLiteral(", ") + TimelineTexts::laneSummary(shown);
    if (m_model.shift(lane) != 0)
        text += QStringLiteral(", ") + TimelineTexts::pendingShift(m_model.shift(lane));
    if (m_state.currentMark >= 0 && m_state.currentMark < int(shown.marks.size())) {
        const TimelineMark& mark = shown.marks[size_t(m_state.currentMark)];
        text += QStringLiteral("; ") +
            TimelineTexts::markText(*m_model.itemOfMark(lane, m_state.currentMark), mark).replace('\n', QStringLiteral(", "));
    }
    return text;
}

// The current lane, or photo of it, takes the focus of assistive tools.
void TimelineView::tellAssistiveTools()
{
    // The description and value are told even without focus; the focus event below goes out only
    // when the view has it, so that it does not pull a screen reader away from another widget.
    setAccessibleDescription(currentDescription());
    QAccessibleValueChangeEvent value(this, currentDescription());
    QAccessible::updateAccessibility(&value);
    if (!QAccessible::isActive() || !hasFocus() || m_state.currentLane < 0)
        return;
    auto* timeline = dynamic_cast<TimelineAccessible*>(QAccessible::queryAccessibleInterface(this));
    if (!timeline)
        return;
    // With no photo current the mark is -1, which asks for the lane itself.
    QAccessibleEvent focus(timeline->part(m_state.currentLane, m_state.currentMark), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

bool TimelineView::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showTip(static_cast<QHelpEvent*>(event)->pos());
        return true;
    }
    if (event->type() == QEvent::Leave && m_tip)
        m_tip->hide();
    // The style is a copy made from the palette and font, so it has to be taken again when either
    // changes.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        m_style = TimelineStyle::of(palette(), font());
        update();
    }
    return QWidget::event(event);
}

void TimelineView::showTip(const QPoint& position)
{
    if (!m_tip)
        m_tip = new TimelineHoverTip(this);
    // Photos go before folds, so a photo next to a fold still shows its own tip.
    const auto mark = painter().markAt(position, markTolerance);
    if (mark) {
        const TimelineLane& lane = m_model.lanes()[size_t(mark->first)];
        m_tip->showPhoto(*m_model.itemOfMark(mark->first, mark->second), lane.marks[size_t(mark->second)],
                         mapToGlobal(position));
        return;
    }
    for (const auto& [fold, xs] : m_scale.visibleFolds(width())) {
        // Two pixels of slack on each side make a narrow fold easier to hit.
        if (position.x() >= xs.first - 2 && position.x() <= xs.second + 2) {
            m_tip->showText(TimelineTexts::gap(fold.to - fold.from), mapToGlobal(position));
            return;
        }
    }
    m_tip->hide();
}

} // namespace chronoscribe
