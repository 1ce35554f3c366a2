#pragma once

#include "controls/spare/PullDownButtonPainter.h"

#include "controls/spare/SpaceClickToolButton.h"

namespace chronoscribe {

// A pull-down menu button drawn like the custom buttons, with a small
// down-pointing triangle; the space key opens its menu. It redraws at once
// when the appearance changes.
class PullDownButton : public SpaceClickToolButton {
    Q_OBJECT
public:
    explicit PullDownButton(QWidget* parent = nullptr);

    const PullDownButtonPainter& cell() const { return m_cell; }
    uint64_t iconType() const { return m_cell.iconType; }
    void setIconType(uint64_t type);
    uint64_t typeMask() const { return m_cell.typeMask; }
    void setTypeMask(uint64_t mask);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PullDownButtonPainter m_cell;
};

} // namespace chronoscribe
