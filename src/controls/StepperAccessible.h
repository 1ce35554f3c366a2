#pragma once

#include <QAccessibleWidget>

namespace chronoscribe {

class DatePickerStepper;

// The date picker's stepper as assistive tools see it: a spin button whose
// value is the number of the field it steps, with the actions Increase and
// Decrease, each one step as a click on that half would make.
class StepperAccessible : public QAccessibleWidget {
public:
    explicit StepperAccessible(DatePickerStepper* stepper);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    DatePickerStepper* stepper() const;
};

} // namespace chronoscribe
