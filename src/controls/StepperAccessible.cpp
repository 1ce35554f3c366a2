/*
 * Answers each query by asking the picker, at that moment, for the field being stepped; nothing
 * about the field is cached here. Without such a field, the value, its limits and the text come
 * back empty and a write is dropped. The increase and decrease actions take another path: they
 * press the stepper itself and depend on the widget being enabled, not on a field being found.
 */
#include "controls/StepperAccessible.h"

#include "controls/DatePicker.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"

namespace chronoscribe {

StepperAccessible::StepperAccessible(DatePickerStepper* stepper) : QAccessibleWidget(stepper, QAccessible::SpinBox)
{
}

DatePickerStepper* StepperAccessible::stepper() const
{
    // The constructor accepts only a DatePickerStepper, which is what makes this static cast
    // valid.
    return static_cast<DatePickerStepper*>(widget());
}

DatePickerField* StepperAccessible::steppedField() const
{
    const DatePicker* picker = stepper()->datePicker();
    // The whole && condition decides the ?:, so a disabled or mixed picker gives null and callers
    // have to test for it.
    return picker->isPickerEnabled() && !picker->isMixed() ? picker->steppedField() : nullptr;
}

void* StepperAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // With two base classes, the value interface need not start at the same address as this. The
    // cast adjusts the pointer before it becomes a void*, which could no longer be corrected.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString StepperAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        const DatePickerField* field = steppedField();
        return field ? field->text() : QString();
    }
    return QAccessibleWidget::text(t);
}

QVariant StepperAccessible::currentValue() const
{
    const DatePickerField* field = steppedField();
    return field ? QVariant(field->integerValue()) : QVariant();
}

void StepperAccessible::setCurrentValue(const QVariant& value)
{
    DatePickerField* field = steppedField();
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // The null test has to come before the limits are read. A failed conversion yields 0, which
    // could lie within the range, so ok is tested too. For a field from 1 to 12, 12 is stored,
    // while 13 and "abc" change nothing.
    if (!field || !ok || number < field->minimum() || number > field->maximum())
        return;
    // The picker is handed the field and not the number, so the field must hold the new value
    // first.
    field->setIntegerValue(number);
    stepper()->datePicker()->changeFieldValue(field);
}

QVariant StepperAccessible::maximumValue() const
{
    const DatePickerField* field = steppedField();
    return field ? QVariant(field->maximum()) : QVariant();
}

QVariant StepperAccessible::minimumValue() const
{
    const DatePickerField* field = steppedField();
    return field ? QVariant(field->minimum()) : QVariant();
}

QVariant StepperAccessible::minimumStepSize() const
{
    return 1;
}

QStringList StepperAccessible::actionNames() const
{
    QStringList names;
    // Matches doAction, which ignores every action while the widget is disabled.
    if (widget()->isEnabled())
        names << increaseAction() << decreaseAction();
    return names + QAccessibleWidget::actionNames();
}

void StepperAccessible::doAction(const QString& actionName)
{
    if (!widget()->isEnabled())
        return;
    if (actionName == increaseAction())
        stepper()->press(1);
    else if (actionName == decreaseAction())
        stepper()->press(-1);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList StepperAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == increaseAction())
        return {QStringLiteral("Up")};
    if (actionName == decreaseAction())
        return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace chronoscribe
