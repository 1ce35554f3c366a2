#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace chronoscribe {

class TimelineView;

// The timeline as assistive tools see it: a list of lanes, each named after
// its camera with its photos and pending shift as value, and each lane a
// list of its photos, named after the file with its date as value. The
// interfaces of lanes and photos are made when a tool asks for them.
class TimelineAccessible : public QAccessibleWidget {
public:
    explicit TimelineAccessible(TimelineView* view);
    ~TimelineAccessible() override;

    // Makes the timeline's interface known to Qt's accessibility; once.
    static void install();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    TimelineView* view() const;
    // The interface of a lane (mark -1) or of a photo of it.
    QAccessibleInterface* part(int lane, int mark) const;
    // The lanes were built anew: the interfaces made so far go.
    void forgetParts();

private:
    mutable QHash<qint64, QAccessible::Id> m_parts;
};

} // namespace chronoscribe
