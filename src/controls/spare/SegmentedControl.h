#pragma once

#include <QButtonGroup>
#include <QWidget>

class QHBoxLayout;

namespace chronoscribe {

class BezelButton;

// A row of segments of which one is selected, drawn as one bar of joined
// BezelButtons (rounded only at the two ends). The space key clicks the selected
// segment at once and the control takes the keyboard focus; the left and
// right arrows choose the neighbouring segment.
class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget* parent = nullptr);

    int addSegment(const QString& title);
    int segmentCount() const { return int(m_group.buttons().size()); }
    BezelButton* segment(int index) const;
    int selectedSegment() const { return m_group.checkedId(); }
    void setSelectedSegment(int index);
    void performClick();

signals:
    // A segment was clicked (by the mouse or the space key).
    void activated(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void updateTypeMasks();

    QHBoxLayout* m_layout;
    QButtonGroup m_group;
};

} // namespace chronoscribe
