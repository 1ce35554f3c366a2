#pragma once

#include <QAccessibleWidget>

namespace chronoscribe {

class DatePickerStepper;

class DatePickerField;

// The date picker's stepper as assistive tools see it: a spin button whose
// value is the number of the field it steps, with the actions Increase and
// Decrease, each one step as a click on that half would make. A value set
// through it is taken as if typed into that field.
class StepperAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit StepperAccessible(DatePickerStepper* stepper);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    DatePickerStepper* stepper() const;
    // The field a step goes to, or none while the picker has no single date.
    DatePickerField* steppedField() const;
};

} // namespace chronoscribe
