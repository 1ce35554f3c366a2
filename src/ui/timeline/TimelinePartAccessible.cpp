/*
 * Presents one lane, or one photo of a lane, as a node of the accessibility tree. A node keeps
 * only the view pointer and two indexes and works out its answers from the view's model when
 * asked. With mark -1 it is a list whose children are the lane's photos; otherwise it is a list
 * item without children. Parents and children are fetched through the view's own interface, which
 * hands out the parts. The indexes can go stale when the lanes are rebuilt, so isValid() is
 * checked before the model is indexed.
 */
#include "ui/timeline/TimelinePartAccessible.h"

#include "library/PhotoItem.h"
#include "timeline/TimelinePainter.h"
#include "timeline/TimelineTexts.h"
#include "ui/timeline/TimelineAccessible.h"
#include "ui/timeline/TimelineView.h"

#include <QFileInfo>
#include <QWidget>
#include <QWindow>

namespace chronoscribe {

namespace {
constexpr int markHalfWidth = 3;
}

TimelinePartAccessible::TimelinePartAccessible(TimelineView* view, int lane, int mark)
    : m_view(view), m_lane(lane), m_mark(mark)
{
}

bool TimelinePartAccessible::isValid() const
{
    if (!m_view || m_lane < 0 || m_lane >= m_view->model().laneCount())
        return false;
    // A mark of -1 passes for an existing lane, even an empty one. The cast keeps the comparison
    // signed; against an unsigned size, -1 would turn huge and fail.
    return m_mark < int(m_view->model().lanes()[size_t(m_lane)].marks.size());
}

TimelineAccessible* TimelinePartAccessible::timeline() const
{
    // Null when the view is gone or its interface is of another type; parent() and child() then
    // give null too.
    return m_view ? dynamic_cast<TimelineAccessible*>(QAccessible::queryAccessibleInterface(m_view.data())) : nullptr;
}

QWindow* TimelinePartAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TimelinePartAccessible::parent() const
{
    TimelineAccessible* view = timeline();
    if (!view)
        return nullptr;
    return m_mark < 0 ? static_cast<QAccessibleInterface*>(view) : view->part(m_lane, -1);
}

int TimelinePartAccessible::childCount() const
{
    return m_mark < 0 && isValid() ? int(m_view->model().lanes()[size_t(m_lane)].marks.size()) : 0;
}

QAccessibleInterface* TimelinePartAccessible::child(int index) const
{
    TimelineAccessible* view = timeline();
    return view && index >= 0 && index < childCount() ? view->part(m_lane, index) : nullptr;
}

int TimelinePartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* part = dynamic_cast<const TimelinePartAccessible*>(child);
    // The photo's mark is its child index. A lane node passed in gives its own mark, -1, which
    // also means "not a child".
    return part && part->lane() == m_lane && m_mark < 0 ? part->mark() : -1;
}

QAccessibleInterface* TimelinePartAccessible::childAt(int x, int y) const
{
    if (m_mark >= 0 || !isValid())
        return nullptr;
    const QPoint local = m_view->mapFromGlobal(QPoint(x, y));
    // The tolerance is the half width that rect() uses. A photo hit in another lane counts as no
    // child of this one.
    const auto found = TimelinePainter(m_view->model(), m_view->scale(), {}).markAt(local, markHalfWidth);
    return found && found->first == m_lane ? child(found->second) : nullptr;
}

QString TimelinePartAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const TimelineModel& model = m_view->model();
    const TimelineLane& lane = model.lanes()[size_t(m_lane)];
    if (m_mark < 0) {
        if (t == QAccessible::Name)
            return TimelineTexts::laneTitle(lane);
        if (t == QAccessible::Value) {
            const qint64 shift = model.shift(m_lane);
            return TimelineTexts::laneSummary(lane) +
                (shift != 0 ? QStringLiteral(", ") + TimelineTexts::pendingShift(shift) : QString());
        }
        return t == QAccessible::Description ? TimelineTexts::zoneChanges(lane) : QString();
    }
    const PhotoItem& item = *model.itemOfMark(m_lane, m_mark);
    if (t == QAccessible::Name)
        return QFileInfo(item.filePath()).fileName();
    if (t == QAccessible::Value)
        return item.dateTimeOriginalString().left(19);
    // Line breaks become commas, so that the text is read as one line.
    if (t == QAccessible::Description)
        return TimelineTexts::markText(item, lane.marks[size_t(m_mark)]).replace(QLatin1Char('\n'), QStringLiteral(", "));
    return {};
}

QRect TimelinePartAccessible::rect() const
{
    if (!isValid())
        return {};
    const int top = TimelinePainter::laneTop(m_lane);
    QRect local(0, top, m_view->width(), TimelinePainter::laneHeight);
    if (m_mark >= 0) {
        const int x = int(m_view->scale().xOf(double(m_view->model().shownSeconds(m_lane, m_mark))));
        // Seven pixels wide around the photo: x = 100 covers 97 to 103.
        local = QRect(x - markHalfWidth, top, 2 * markHalfWidth + 1, TimelinePainter::laneHeight);
    }
    return QRect(m_view->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role TimelinePartAccessible::role() const
{
    return m_mark < 0 ? QAccessible::List : QAccessible::ListItem;
}

QAccessible::State TimelinePartAccessible::state() const
{
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    // A lane matches only while no photo is current, so a lane and its photo are not both reported
    // as focused.
    const bool current = m_view->currentLane() == m_lane && m_view->currentMark() == m_mark;
    state.focused = current && m_view->hasFocus();
    state.selected = current;
    // Panning or zooming can move a photo out of the view; the empty intersection then reports it
    // as invisible and offscreen.
    const QRect shown = rect().intersected(QRect(m_view->mapToGlobal(QPoint(0, 0)), m_view->size()));
    state.invisible = shown.isEmpty();
    state.offscreen = shown.isEmpty();
    return state;
}

} // namespace chronoscribe
