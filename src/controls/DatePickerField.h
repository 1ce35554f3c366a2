#pragma once

#include <QLineEdit>

namespace chronoscribe {

class DatePicker;
class IntegerFieldValidator;

// One numeric field of a date picker, and the editor of its text. Typing can
// never leave the field empty (the old text comes back, selected, with a
// beep), Backspace over a selection does nothing, a click selects the whole
// number, the left and right arrows move between the fields and the up and
// down arrows step the value with wrap-around. Every accepted change is
// reported to the picker, which owns the field.
class DatePickerField : public QLineEdit {
    Q_OBJECT
public:
    // digits: the least number of digits shown (a 4-digit year, 2-digit day).
    DatePickerField(DatePicker* picker, qint64 minimum, qint64 maximum, int digits);

    DatePicker* datePicker() const { return m_picker; }

    qint64 minimum() const;
    qint64 maximum() const;
    void setRange(qint64 minimum, qint64 maximum);
    int digits() const { return m_digits; }

    // The number the text reads as (0 for an empty field).
    qint64 integerValue() const;
    // A number within the bounds: what the picker accepts.
    bool hasValue() const;
    // Shows the number zero-padded to the field's digits.
    void setIntegerValue(qint64 value);
    void clearValue();

    // The width that holds the field's widest number.
    int preferredWidth() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void step(bool up);
    void standardEditing(QKeyEvent* event);

    DatePicker* m_picker;
    IntegerFieldValidator* m_validator;
    int m_digits;
};

} // namespace chronoscribe
