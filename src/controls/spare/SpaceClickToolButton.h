#pragma once

#include <QToolButton>

namespace chronoscribe {

// A button with a pull-down menu that the space key opens; when enabled it
// then keeps the keyboard focus. The pull-down and action pop-ups build on it.
class SpaceClickToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpaceClickToolButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace chronoscribe
