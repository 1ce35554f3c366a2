/*
 * Presents the timeline to assistive tools as a list with one child per lane. Qt's factory call
 * creates the root object for a view; child and childAt then lead to part, which makes an
 * interface on first request and keeps its id in a hash. The hash is keyed by position, so
 * forgetParts has to run when lanes change.
 */
#include "ui/timeline/TimelineAccessible.h"

#include "timeline/TimelinePainter.h"
#include "ui/timeline/TimelinePartAccessible.h"
#include "ui/timeline/TimelineView.h"

namespace chronoscribe {

namespace {
QAccessibleInterface* timelineInterface(const QString& className, QObject* object)
{
    // Null for other class names lets Qt go on to other factories and base classes.
    if (className == QLatin1String(TimelineView::staticMetaObject.className()))
        return new TimelineAccessible(static_cast<TimelineView*>(object));
    return nullptr;
}

qint64 keyOf(int lane, int mark)
{
    // The quint32 cast keeps a negative mark out of the lane's half: lane 2 with mark -1 gives
    // 0x2FFFFFFFF, while a sign-extended -1 would overwrite the lane.
    return (qint64(lane) << 32) | quint32(mark);
}
}

void TimelineAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(timelineInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

TimelineAccessible::TimelineAccessible(TimelineView* view) : QAccessibleWidget(view, QAccessible::List)
{
}

TimelineAccessible::~TimelineAccessible()
{
    forgetParts();
}

TimelineView* TimelineAccessible::view() const
{
    return static_cast<TimelineView*>(widget());
}

void TimelineAccessible::forgetParts()
{
    for (const QAccessible::Id id : std::as_const(m_parts))
        QAccessible::deleteAccessibleInterface(id);
    m_parts.clear();
}

QAccessibleInterface* TimelineAccessible::part(int lane, int mark) const
{
    const qint64 key = keyOf(lane, mark);
    if (const auto found = m_parts.constFind(key); found != m_parts.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto* made = new TimelinePartAccessible(view(), lane, mark);
    // Qt's cache owns the interface once registered, so forgetParts deletes it by id.
    m_parts.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

QString TimelineAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value || t == QAccessible::Description)
        return view()->currentDescription();
    return QAccessibleWidget::text(t);
}

int TimelineAccessible::childCount() const
{
    return view()->model().laneCount();
}

QAccessibleInterface* TimelineAccessible::child(int index) const
{
    return index >= 0 && index < childCount() ? part(index, -1) : nullptr;
}

int TimelineAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* part = dynamic_cast<const TimelinePartAccessible*>(child);
    // A photo's part (mark 0 or more) is no direct child and gives -1.
    return part && part->mark() < 0 ? part->lane() : -1;
}

QAccessibleInterface* TimelineAccessible::childAt(int x, int y) const
{
    const QPoint local = view()->mapFromGlobal(QPoint(x, y));
    const int lane = TimelinePainter::laneAt(local.y(), childCount());
    return lane >= 0 ? child(lane) : nullptr;
}

} // namespace chronoscribe
