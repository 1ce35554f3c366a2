#pragma once

#include <QTimer>
#include <QWidget>

namespace chronoscribe {

class DatePicker;

// The mini stepper at the right end of a date picker: an up and a down half.
// Its value is +1 while the up half is pressed, -1 for the down half and 0
// at rest; it repeats while held. Pressing it first moves the keyboard focus
// into the picker (to the year field) unless a field of the picker has it,
// so that the step goes to the field being edited.
class DatePickerStepper : public QWidget {
    Q_OBJECT
public:
    explicit DatePickerStepper(DatePicker* picker);

    DatePicker* datePicker() const { return m_picker; }
    int value() const { return m_value; }
    void setValue(int value) { m_value = qBound(minimum(), value, maximum()); }
    int minimum() const { return -1; }
    int maximum() const { return 1; }
    bool autorepeat() const { return true; }

    QSize sizeHint() const override;
    // One step, as a click on the up (+1) or down (-1) half, an arrow key or
    // an assistive tool's action makes it.
    void press(int direction);

signals:
    // The stepper's action: sent once on a press and again while it is held.
    void stepped(QObject* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void repeat();

    DatePicker* m_picker;
    int m_value = 0;
    int m_pressed = 0; // the half held down: +1 up, -1 down
    QTimer m_repeat;
};

} // namespace chronoscribe
