#pragma once

#include <QComboBox>

namespace chronoscribe {

// A pop-up whose menu the space key opens; it then keeps the keyboard focus.
// Every other key goes on to the widget around it, so the arrow keys do not
// change the choice behind the user's back.
class SpaceClickComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit SpaceClickComboBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

} // namespace chronoscribe
