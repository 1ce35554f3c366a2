#pragma once

#include <QLineEdit>

namespace chronoscribe {

// A text field that the space key triggers as a click: it sends the field's
// action instead of typing a space.
class SpaceClickLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpaceClickLineEdit(QWidget* parent = nullptr);

signals:
    void action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace chronoscribe
