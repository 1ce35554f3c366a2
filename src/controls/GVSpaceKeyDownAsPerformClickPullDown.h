#pragma once

#include <QToolButton>

// A button with a pull-down menu that the space key opens; when enabled it
// then keeps the keyboard focus. The pull-down and action pop-ups build on it.
class GVSpaceKeyDownAsPerformClickPullDown : public QToolButton {
    Q_OBJECT
public:
    explicit GVSpaceKeyDownAsPerformClickPullDown(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
