/*
 * Moves a field's number one step with wrap-around and writes it back through setIntegerValue(),
 * which pads it.
 */
#include "controls/FieldStepping.h"

#include "controls/DatePickerField.h"

#include <cstdint>

namespace chronoscribe {

bool incrementFieldValue(DatePickerField* field)
{
    if (!field)
        return false;
    const auto value = uint32_t(field->integerValue());
    const auto minimum = uint32_t(field->minimum());
    const auto maximum = uint32_t(field->maximum());
    // With bounds 1 to 12, 12 gives 1, and so does an empty field, which reads as 0. Equal bounds
    // give the same number back, hence false.
    const uint32_t next = value < maximum ? value + 1 : minimum;
    field->setIntegerValue(next);
    return next != value;
}

bool decrementFieldValue(DatePickerField* field)
{
    if (!field)
        return false;
    const auto value = uint32_t(field->integerValue());
    const auto minimum = uint32_t(field->minimum());
    const auto maximum = uint32_t(field->maximum());
    const uint32_t next = value > minimum ? value - 1 : maximum;
    field->setIntegerValue(next);
    return next != value;
}

} // namespace chronoscribe
