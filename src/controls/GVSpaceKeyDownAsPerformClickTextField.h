#pragma once

#include <QLineEdit>

// A text field that the space key triggers as a click: it sends the field's
// action instead of typing a space.
class GVSpaceKeyDownAsPerformClickTextField : public QLineEdit {
    Q_OBJECT
public:
    explicit GVSpaceKeyDownAsPerformClickTextField(QWidget* parent = nullptr);

signals:
    void action();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
