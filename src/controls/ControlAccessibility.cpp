/*
 * Plugs a factory into Qt's accessibility framework that matches a class name and wraps the object
 * in an adapter, which assistive tools then query in place of the widget.
 */
#include "controls/ControlAccessibility.h"

#include "controls/DatePicker.h"
#include "controls/DatePickerStepper.h"
#include "controls/DayPicker.h"
#include "controls/PickerAccessible.h"
#include "controls/StepperAccessible.h"

#include <QAccessible>

namespace chronoscribe {

namespace {
QAccessibleInterface* controlInterface(const QString& className, QObject* object)
{
    // The factory is asked for every class of an object's ancestry, most
    // derived first; each control answers for its own class only.
    if (className == QLatin1String(DatePicker::staticMetaObject.className())) {
        // The name match is what makes this unchecked downcast valid.
        auto* picker = static_cast<DatePicker*>(object);
        // The lambda reads the text when called, so later date changes show without a new
        // interface.
        return new PickerAccessible(picker, [picker] { return picker->shownText(); });
    }
    if (className == QLatin1String(DayPicker::staticMetaObject.className())) {
        auto* picker = static_cast<DayPicker*>(object);
        return new PickerAccessible(picker, [picker] { return picker->shownText(); });
    }
    if (className == QLatin1String(DatePickerStepper::staticMetaObject.className()))
        return new StepperAccessible(static_cast<DatePickerStepper*>(object));
    // Null lets Qt try its other factories, then the parent class's name.
    return nullptr;
}
}

void installControlAccessibility()
{
    // A function-local static runs its initializer once, even with concurrent callers.
    static const bool installed = [] {
        QAccessible::installFactory(controlInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace chronoscribe
