#pragma once

namespace chronoscribe {

class DatePickerField;

// One step of a picker field within its bounds, wrapping around: up from the
// maximum gives the minimum, down from the minimum gives the maximum. The
// value and the bounds are compared as unsigned 32-bit numbers. True when
// the field's value changed; false for no field.
bool incrementFieldValue(DatePickerField* field);
bool decrementFieldValue(DatePickerField* field);

} // namespace chronoscribe
