#pragma once

#include "controls/spare/SpaceClickToolButton.h"

namespace chronoscribe {

// A borderless pull-down for further actions, drawn as three dots that
// darken (or, in the dark appearance, brighten) while the pointer is over
// it or it is pressed. The space key opens its menu.
class ActionMenuButton : public SpaceClickToolButton {
    Q_OBJECT
public:
    explicit ActionMenuButton(QWidget* parent = nullptr);

    bool isMouseEntered() const { return m_mouseEntered; }
    // Hiding forgets the pointer, so the dots are plain when shown again.
    void setVisible(bool visible) override;
    // The gray the dots are drawn in now.
    double dotGray() const;

    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_mouseEntered = false;
};

} // namespace chronoscribe
