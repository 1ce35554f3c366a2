#pragma once

#include "datetime/Date.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include <QUndoStack>

namespace chronoscribe {

class DatePickerStepper;
class DatePickerField;

// A control for one date-time value in the manner of the TIFF text: up to
// seven small numeric fields (year, month, day, hour, minute, second,
// sub-second) inside one bezel with ":" between them, and a mini stepper.
// One field is edited at a time, by typing, the arrow keys or the stepper;
// every accepted change goes to the delegate at once and can be undone field
// by field while that field is being edited. A disabled picker stands for a
// missing date: its fields are empty and it answers no date.
//
// Enable and disable the picker with its own setEnabled, which empties the
// fields; a picker inside a disabled parent keeps its value.
class DatePicker : public QWidget {
    Q_OBJECT
public:
    enum Component {
        Year,
        Month,
        Day,
        Hour,
        Minute,
        Second,
        SubSecond,
        ComponentCount
    };
    enum Style : uint8_t {
        DateAndTime = 0,
        DateTimeAndSubSecond = 1,
        DateOnly = 2
    };

    explicit DatePicker(QWidget* parent = nullptr);
    ~DatePicker() override;

    // None disables the picker and empties its fields; the zone is kept then.
    // A zone of none means the system's local zone.
    void setDateValue(const std::optional<Date>& date, const ZoneOffset* zone);
    void setDateValue(const std::optional<Date>& date);
    std::optional<Date> dateValueWithTimeZone(const ZoneOffset& zone) const;
    std::optional<Date> dateValue() const;
    // "%.4d-%.2d-%.2d %.2d:%.2d:%.2d" of the fields, or a null string when a
    // field is empty.
    QString dateTimeString() const;

    // The name of the date the picker stands for ("Date Time Original"), for
    // assistive tools: the picker's own name, and that of each field ("Year of
    // Date Time Original") and of the stepper.
    void setDateName(const QString& name);
    // What the picker shows, as it reads: "2020:05:06 07:08:09" in its style,
    // "Multiple Values", or nothing for a picker without a date.
    QString shownText() const;
    static QString componentName(Component component);
    // "Year of Date Time Original"; the component's name alone for no date name.
    static QString fieldName(Component component, const QString& dateName);

    // The system's local zone unless set; none sets that again.
    const ZoneOffset& timeZone() const { return m_timeZone; }
    void setTimeZone(const ZoneOffset* zone);

    void setEnabled(bool enabled);
    bool isPickerEnabled() const { return m_enabled; }
    void setMixed(bool mixed);
    bool isMixed() const { return m_mixed; }
    // Named apart from QWidget's own style().
    void setDatePickerStyle(uint8_t style);
    uint8_t datePickerStyle() const { return m_style; }
    void setFieldHidden(bool hidden);
    void setDrawColon(bool draw);
    bool drawColon() const { return m_drawColon; }

    // A mixed picker's stepper starts the picker at the present moment and
    // ends its editing, for an owner that takes the end of editing; off
    // unless the owner asks.
    void setStartsAtNowWhenMixed(bool starts) { m_startsAtNowWhenMixed = starts; }
    // Where field-level undo steps go (the window's undo stack), or none.
    void setUndoStack(QUndoStack* stack) { m_undoStack = stack; }
    QUndoStack* undoStack() const { return m_undoStack; }

    DatePickerStepper* stepper() const { return m_stepper; }
    DatePickerField* field(Component component) const { return m_fields[size_t(component)]; }
    DatePickerField* yearField() const { return field(Year); }
    DatePickerField* monthField() const { return field(Month); }
    DatePickerField* dayField() const { return field(Day); }
    DatePickerField* hourField() const { return field(Hour); }
    DatePickerField* minuteField() const { return field(Minute); }
    DatePickerField* secondField() const { return field(Second); }
    DatePickerField* subSecondField() const { return field(SubSecond); }
    // Where the picker's part of the keyboard order begins.
    QWidget* firstKeyView() const;

    // The components as last accepted from the fields (sub-second in ms).
    qint64 component(Component c) const { return m_components[size_t(c)]; }
    void setComponent(Component c, qint64 value) { m_components[size_t(c)] = value; }
    qint64 year() const { return component(Year); }
    qint64 month() const { return component(Month); }
    qint64 day() const { return component(Day); }
    qint64 hour() const { return component(Hour); }
    qint64 minute() const { return component(Minute); }
    qint64 second() const { return component(Second); }
    qint64 subSecond() const { return component(SubSecond); }

    // A field's number changed (typed, arrow keys or stepper).
    void changeFieldValue(DatePickerField* field);
    void undoChangeFieldValue(DatePickerField* field, qint64 oldValue);
    void updateTheDate(DatePickerField* field);
    unsigned updateDayFieldFormatter();
    // The stepper's action.
    void step(QObject* sender);
    // The field a step of the stepper goes to: the one being edited, else the
    // first one shown.
    DatePickerField* steppedField() const;
    void controlTextDidChange(DatePickerField* field);
    void controlTextDidEndEditing(DatePickerField* field);

    // The rectangle enclosing the visible fields, 3 points out on every side.
    QRect textFrame() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The picker's action, sent on every change of a field.
    void action(DatePicker* sender);
    // A field's number changed and was accepted; sent within the undo step
    // of the field's change, so that the owner's step joins it.
    void valueChanged(chronoscribe::DatePicker* sender);
    // After every text change of a field that holds a number.
    void dateTimeChanged(chronoscribe::DatePicker* sender, chronoscribe::DatePickerField* field);
    // Editing of a field other than the sub-second field ended.
    void editingEnded(chronoscribe::DatePicker* sender, chronoscribe::DatePickerField* field);
    // Editing of the sub-second field ended.
    void subSecondEditingEnded(chronoscribe::DatePicker* sender, chronoscribe::DatePickerField* field);
    // Editing of a field ended and the picker dropped its field-level undo.
    void fieldUndoDropped(chronoscribe::DatePicker* sender);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class FieldUndo;

    int componentOfField(const QObject* field) const;
    // Whether the style has the field (mixed and hidden fields aside).
    bool styleShows(int component) const;
    DatePickerField* lastVisibleField() const;
    DatePickerField* editedField() const;
    void layoutFields();
    void updateFieldVisibility();
    void drawBackground(QPainter& painter, const QRectF& frame);
    void drawFrame(QPainter& painter, const QRectF& frame);
    void paintColon(QPainter& painter);
    void drawMultipleValuesComment(QPainter& painter, const QRectF& frame);
    static QString multipleValuesText();
    bool hasFocusedField() const;

    std::array<DatePickerField*, ComponentCount> m_fields{};
    DatePickerStepper* m_stepper = nullptr;
    ZoneOffset m_timeZone = ZoneOffset::system();
    uint8_t m_style = DateAndTime;
    bool m_mixed = false;
    bool m_enabled = true;
    bool m_drawColon = true;
    bool m_fieldsHidden = false;
    bool m_startsAtNowWhenMixed = false;
    QPointer<QUndoStack> m_undoStack;
    // Field-level undo steps stay on the window's stack after editing ends
    // (a stack cannot drop single steps), but go dead with their session.
    std::shared_ptr<bool> m_undoSession;
    std::array<qint64, ComponentCount> m_components{};
};

} // namespace chronoscribe
