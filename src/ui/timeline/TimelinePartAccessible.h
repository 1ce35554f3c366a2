/*
 * Describes a lane or a photo by its indexes into the view's model, so a node holds no copy of the
 * data and may outlive the lane it was made for.
 */
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

namespace chronoscribe {

class TimelineAccessible;
class TimelineView;

// A lane of the timeline (mark -1) or one photo of a lane, for assistive tools.
class TimelinePartAccessible : public QAccessibleInterface {
public:
    TimelinePartAccessible(TimelineView* view, int lane, int mark);

    bool isValid() const override;
    // Lanes and photos are drawn, not widgets, so no QObject stands behind them.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int lane() const { return m_lane; }
    int mark() const { return m_mark; }

private:
    TimelineAccessible* timeline() const;

    // Becomes null when the view is destroyed, which makes a node still held elsewhere invalid.
    QPointer<TimelineView> m_view;
    int m_lane;
    int m_mark;
};

} // namespace chronoscribe
