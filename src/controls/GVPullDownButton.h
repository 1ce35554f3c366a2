#pragma once

#include "GVPullDownButtonCell.h"

#include "GVSpaceKeyDownAsPerformClickPullDown.h"

// A pull-down menu button drawn like the custom buttons, with a small
// down-pointing triangle; the space key opens its menu. It redraws at once
// when the appearance changes.
class GVPullDownButton : public GVSpaceKeyDownAsPerformClickPullDown {
    Q_OBJECT
public:
    explicit GVPullDownButton(QWidget* parent = nullptr);

    const GVPullDownButtonCell& cell() const { return m_cell; }
    uint64_t iconType() const { return m_cell.iconType; }
    void setIconType(uint64_t type);
    uint64_t typeMask() const { return m_cell.typeMask; }
    void setTypeMask(uint64_t mask);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    GVPullDownButtonCell m_cell;
};
