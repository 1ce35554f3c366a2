#include "StepperAccessible.h"

#include "DatePicker.h"
#include "DatePickerField.h"
#include "DatePickerStepper.h"

namespace chronoscribe {

StepperAccessible::StepperAccessible(DatePickerStepper* stepper) : QAccessibleWidget(stepper, QAccessible::SpinBox)
{
}

DatePickerStepper* StepperAccessible::stepper() const
{
    return static_cast<DatePickerStepper*>(widget());
}

QString StepperAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value) {
        const DatePicker* picker = stepper()->datePicker();
        return picker->isPickerEnabled() && !picker->isMixed() ? picker->steppedField()->text() : QString();
    }
    return QAccessibleWidget::text(t);
}

QStringList StepperAccessible::actionNames() const
{
    QStringList names;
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
