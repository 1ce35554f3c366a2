#pragma once

namespace chronoscribe {

class DatePicker;
class DatePickerField;

// What a date picker tells its owner. Every method is optional: the default
// does nothing.
class DatePickerObserver {
public:
    virtual ~DatePickerObserver() = default;

    // A field's number changed and was accepted.
    virtual void datePickerValueDidChange(DatePicker*) {}
    // After every text change of a field that holds a number.
    virtual void dateTimeDidChange(DatePicker*, DatePickerField*) {}
    // Editing of a field other than the sub-second field ended.
    virtual void dateTimeDidEndEditing(DatePicker*, DatePickerField*) {}
    // Whether dateTimeDidEndEditing is the owner's own: a disabled picker's
    // stepper then starts the picker at now.
    virtual bool implementsDateTimeDidEndEditing() const { return false; }
    // Editing of the sub-second field ended.
    virtual void subSecondDidEndEditing(DatePicker*, DatePickerField*) {}
    // Editing of a field ended and the picker dropped its field-level undo.
    virtual void removeUndoAllActionsOfRelatedGVDatePicker(DatePicker*) {}
};

} // namespace chronoscribe
