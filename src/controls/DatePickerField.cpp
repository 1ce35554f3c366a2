/*
 * Edits one number of a date picker in a line edit. Keys pass through stages: event() declines the
 * undo shortcuts, keyPressEvent() deals with undo, moving, stepping and Return, and
 * standardEditing() gives the rest to QLineEdit and puts the old text back if that emptied it.
 * Typed text reaches the picker through textEdited, while steps set the text in code and report
 * through changeFieldValue(). The bounds live in the validator, and the field reads them from
 * there.
 */
#include "controls/DatePickerField.h"

#include "controls/DatePicker.h"
#include "controls/FieldStepping.h"
#include "controls/IntegerFieldValidator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QUndoStack>

namespace chronoscribe {

DatePickerField::DatePickerField(DatePicker* picker, qint64 minimum, qint64 maximum, int digits)
    : QLineEdit(picker), m_picker(picker), m_validator(new IntegerFieldValidator(minimum, maximum, this)),
      m_digits(digits)
{
    setValidator(m_validator);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // The picker draws the bezel and the background behind every field.
    QPalette clear = palette();
    clear.setColor(QPalette::Base, Qt::transparent);
    setPalette(clear);
    setAutoFillBackground(false);
    setTextMargins(0, 0, 0, 0);
    // textEdited is emitted for the user's edits but not for setText(), so setIntegerValue() does
    // not call back into the picker.
    connect(this, &QLineEdit::textEdited, this, [this] { m_picker->controlTextDidChange(this); });
}

qint64 DatePickerField::minimum() const
{
    return m_validator->minimum();
}

qint64 DatePickerField::maximum() const
{
    return m_validator->maximum();
}

void DatePickerField::setRange(qint64 minimum, qint64 maximum)
{
    // The text is not rewritten here: a number left outside the new bounds stays shown, and
    // hasValue() turns false for it.
    m_validator->setRange(minimum, maximum);
}

qint64 DatePickerField::integerValue() const
{
    return text().toLongLong();
}

bool DatePickerField::hasValue() const
{
    const QString shown = text();
    if (shown.isEmpty())
        return false;
    bool ok = false;
    // The range check matters because the validator lets a number below the minimum stay as
    // unfinished: with bounds 1 to 12, "0" is shown but is not a value.
    const qint64 value = shown.toLongLong(&ok);
    return ok && value >= minimum() && value <= maximum();
}

void DatePickerField::setIntegerValue(qint64 value)
{
    // The width pads but never cuts: with 4 digits, 7 shows as 0007 and 12345 stays whole.
    setText(QStringLiteral("%1").arg(value, m_digits, 10, QLatin1Char('0')));
}

void DatePickerField::clearValue()
{
    clear();
}

int DatePickerField::preferredWidth() const
{
    const int widest = std::max<int>(m_digits, int(QString::number(maximum()).size()));
    // The line edit keeps 2 points on each side and a point for the cursor.
    return fontMetrics().horizontalAdvance(QString(widest, QLatin1Char('0'))) + 5;
}

bool DatePickerField::event(QEvent* event)
{
    // Undo and Redo belong to the window (the document's steps and this
    // field's own), not to the line edit's private history.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // An ignored override lets Qt try the window's shortcuts first; accepting it would send
        // the key to the field as plain typing.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
            event->ignore();
            return false;
        }
    }
    return QLineEdit::event(event);
}

void DatePickerField::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        if (QUndoStack* stack = m_picker->undoStack())
            event->matches(QKeySequence::Undo) ? stack->undo() : stack->redo();
        // The key is used up even without a stack, so the line edit's own undo cannot run instead.
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(event->key() == Qt::Key_Up);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return ends the editing as a loss of focus does, but the focus stays, and with the
        // number selected the next digit replaces it.
        m_picker->controlTextDidEndEditing(this);
        selectAll();
        return;
    case Qt::Key_Backspace:
        if (hasSelectedText())
            return;
        break;
    default:
        break;
    }
    standardEditing(event);
}

void DatePickerField::step(bool up)
{
    // Read before the step, because stepping fills an empty field. With bounds 1 to 12, an empty
    // field reads as 0 and steps up to 01, but changeFieldValue() is not called for it.
    const bool hadValue = hasValue();
    const bool changed = up ? incrementFieldValue(this) : decrementFieldValue(this);
    selectAll();
    if (hadValue && changed)
        m_picker->changeFieldValue(this);
}

void DatePickerField::standardEditing(QKeyEvent* event)
{
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    // Comparing the text afterwards catches whichever key emptied the field, such as Delete, Cut
    // or Backspace on the last digit.
    if (text().isEmpty() && !before.isEmpty() && window()) {
        setText(before);
        selectAll();
        QApplication::beep();
    }
}

void DatePickerField::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // Must follow the base class, which places the cursor and so drops the selection.
    selectAll();
}

void DatePickerField::mouseMoveEvent(QMouseEvent* event)
{
    event->accept(); // dragging keeps the whole number selected
}

void DatePickerField::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    selectAll();
}

void DatePickerField::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    m_picker->update();
}

void DatePickerField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching windows or opening a menu does not end the editing.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        m_picker->controlTextDidEndEditing(this);
    m_picker->update();
}

void DatePickerField::contextMenuEvent(QContextMenuEvent* event)
{
    // The line edit's menu would offer Delete and its own Undo; the fields
    // take numbers by typing, stepping and pasting only.
    event->accept();
}

} // namespace chronoscribe
