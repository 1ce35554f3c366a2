#include "controls/DatePicker.h"

#include "controls/Appearance.h"
#include "controls/ControlAccessibility.h"
#include "controls/DatePickerField.h"
#include "controls/DatePickerStepper.h"
#include "controls/FieldStepping.h"
#include "datetime/DateFunctions.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPainterPath>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <cmath>

namespace chronoscribe {

namespace {
constexpr int frameInset = 3;  // the bezel lies 3 points outside the fields
constexpr int stepperGap = 6;  // between the bezel's fields and the stepper
constexpr int trailingGap = 2; // after the stepper

struct FieldSpec {
    qint64 minimum;
    qint64 maximum;
    int digits;
};
// The bounds the window layout would give each field; the day's maximum
// follows the month shown.
constexpr FieldSpec fieldSpecs[DatePicker::ComponentCount] = {{1, 9999, 4}, {1, 12, 2}, {1, 31, 2}, {0, 23, 2},
                                                              {0, 59, 2},   {0, 59, 2}, {0, 999, 3}};

}

// One field's change, undoable while that field is being edited. The step
// stays on the window's stack afterwards, but does nothing once its editing
// session has ended.
class DatePicker::FieldUndo : public QUndoCommand {
public:
    FieldUndo(DatePicker* picker, DatePickerField* field, qint64 oldValue, qint64 newValue,
              std::shared_ptr<bool> session)
        : m_picker(picker), m_field(field), m_old(oldValue), m_new(newValue), m_session(std::move(session))
    {
    }
    void undo() override { apply(m_old); }
    // QUndoStack calls redo as soon as the step is pushed; that first call only sets the flag, and
    // later ones apply the new value.
    void redo() override
    {
        if (m_pushed)
            apply(m_new);
        m_pushed = true; // the change itself was made before the step was pushed
    }

private:
    // The stack may outlive the picker; the QPointer is then null and the step does nothing.
    void apply(qint64 value)
    {
        if (m_picker && *m_session)
            m_picker->undoChangeFieldValue(m_field, value);
    }

    QPointer<DatePicker> m_picker;
    DatePickerField* m_field;
    qint64 m_old;
    qint64 m_new;
    std::shared_ptr<bool> m_session;
    bool m_pushed = false;
};

DatePicker::DatePicker(QWidget* parent) : QWidget(parent), m_undoSession(std::make_shared<bool>(true))
{
    for (int c = 0; c < ComponentCount; ++c) {
        const FieldSpec& spec = fieldSpecs[c];
        m_fields[size_t(c)] = new DatePickerField(this, spec.minimum, spec.maximum, spec.digits);
    }
    m_stepper = new DatePickerStepper(this);
    connect(m_stepper, &DatePickerStepper::stepped, this, &DatePicker::step);

    // year -> month -> day -> hour -> minute -> second -> sub-second -> stepper
    QWidget* previous = nullptr;
    for (DatePickerField* field : m_fields) {
        if (previous)
            setTabOrder(previous, field);
        previous = field;
    }
    setTabOrder(previous, m_stepper);
    // The fields and the stepper take the focus, never the picker itself: a
    // click on the stepper must leave it in the field being edited.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(yearField());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setDatePickerStyle(DateAndTime);
    installControlAccessibility();
    setDateName(QString());
}

// A field that has the focus loses it as it goes, and its editing ends:
// that happens here, while the picker it reports to is still whole, not in
// the base class's destructor.
DatePicker::~DatePicker()
{
    if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focus->clearFocus();
}

QWidget* DatePicker::firstKeyView() const
{
    return yearField();
}

// Compares addresses only, so a null or foreign object gives -1; editedField and the change
// handlers rely on that.
int DatePicker::componentOfField(const QObject* field) const
{
    for (int c = 0; c < ComponentCount; ++c) {
        if (m_fields[size_t(c)] == field)
            return c;
    }
    return -1;
}

// ---- the value

void DatePicker::setDateValue(const std::optional<Date>& date)
{
    setDateValue(date, &m_timeZone);
}

void DatePicker::setDateValue(const std::optional<Date>& date, const ZoneOffset* zone)
{
    setMixed(false);
    if (!date) {
        setEnabled(false);
        return;
    }
    setEnabled(true);
    const ZoneOffset own = zone ? *zone : ZoneOffset::system();
    qint64 values[ComponentCount] = {};
    qint64 nanosecond = 0;
    date->getYear(&values[Year], &values[Month], &values[Day], nullptr, &values[Hour], &values[Minute], &values[Second],
                  &nanosecond, &own, nullptr);
    values[SubSecond] = std::llround(double(nanosecond) / 1e6);
    // While a year or month is being typed the owner shows back what it read
    // from the fields, the day clamped to a month on the way (29 February in
    // the year 2): the day to come back to stays the one held before.
    const bool clampedEcho = hasFocusedField() && values[Day] < m_components[Day]
        && values[Day] == qint64(daysInMonth(quint32(values[Year]), quint32(values[Month])));
    for (int c = 0; c < ComponentCount; ++c) {
        DatePickerField* field = m_fields[size_t(c)];
        const auto value = qint64(int32_t(values[c]));
        // The field being typed into keeps its text while it says the same
        // number ("2" stays "2", not "0002", under the user's fingers).
        if (!(field->hasFocus() && field->hasValue() && field->integerValue() == value))
            field->setIntegerValue(value);
        if (!(c == Day && clampedEcho))
            m_components[size_t(c)] = value;
    }
    m_timeZone = own;
    updateDayFieldFormatter();
}

std::optional<Date> DatePicker::dateValueWithTimeZone(const ZoneOffset& zone) const
{
    if (!m_enabled)
        return std::nullopt;
    auto value = [this](Component c) { return qint64(int32_t(field(c)->integerValue())); };
    return Date::fromFields(value(Year), value(Month), value(Day), value(Hour), value(Minute), value(Second),
                            value(SubSecond) * 1000000, zone);
}

std::optional<Date> DatePicker::dateValue() const
{
    return dateValueWithTimeZone(m_timeZone);
}

QString DatePicker::dateTimeString() const
{
    // Sub-seconds are neither checked nor printed. One missing number makes the whole string
    // empty; otherwise a result looks like 2024-02-05 07:08:09.
    for (int c = Year; c <= Second; ++c) {
        if (!m_fields[size_t(c)]->hasValue())
            return QString();
    }
    auto value = [this](Component c) { return int(field(c)->integerValue()); };
    return QString::asprintf("%.4d-%.2d-%.2d %.2d:%.2d:%.2d", value(Year), value(Month), value(Day), value(Hour),
                             value(Minute), value(Second));
}

void DatePicker::setTimeZone(const ZoneOffset* zone)
{
    m_timeZone = zone ? *zone : ZoneOffset::system();
}

// ---- state

void DatePicker::setEnabled(bool enabled)
{
    m_enabled = enabled;
    QWidget::setEnabled(enabled);
    // Disabling forgets the numbers, and enabling again does not bring them back; setDateValue has
    // to supply them.
    if (!enabled) {
        for (DatePickerField* field : m_fields)
            field->clearValue();
        m_components.fill(0);
    }
    update();
}

void DatePicker::setMixed(bool mixed)
{
    // Without a change, a choice made by setDrawColon stands; with one, m_drawColon is
    // overwritten.
    if (m_mixed == mixed)
        return;
    m_mixed = mixed;
    m_drawColon = !mixed;
    updateFieldVisibility();
    update();
}

void DatePicker::setDatePickerStyle(uint8_t style)
{
    m_style = style;
    // The hidden time fields still enter dateValue, so zeros make it 00:00:00 of the day until
    // setDateValue fills them again.
    if (style == DateOnly) {
        for (int c = Hour; c <= SubSecond; ++c)
            m_fields[size_t(c)]->setIntegerValue(0);
    }
    updateFieldVisibility();
}

void DatePicker::setFieldHidden(bool hidden)
{
    m_fieldsHidden = hidden;
    m_drawColon = !hidden;
    updateFieldVisibility();
    update();
}

void DatePicker::setDrawColon(bool draw)
{
    m_drawColon = draw;
    update();
}

// Layout looks only at the style, so hiding the fields for the mixed state keeps the frame and the
// size hint as they were.
void DatePicker::updateFieldVisibility()
{
    for (int c = 0; c < ComponentCount; ++c) {
        m_fields[size_t(c)]->setVisible(styleShows(c) && !m_mixed && !m_fieldsHidden);
    }
    layoutFields();
}

bool DatePicker::styleShows(int component) const
{
    // Relies on the components being numbered from year to sub-second in display order.
    return component <= Day || (m_style == DateAndTime && component <= Second) || m_style == DateTimeAndSubSecond;
}

DatePickerField* DatePicker::lastVisibleField() const
{
    switch (m_style) {
    case DateOnly:
        return dayField();
    case DateTimeAndSubSecond:
        return subSecondField();
    default:
        return secondField();
    }
}

// ---- accepting a field's value

void DatePicker::controlTextDidChange(DatePickerField* field)
{
    if (componentOfField(field) < 0 || !field->hasValue())
        return;
    changeFieldValue(field);
    emit action(this);
    emit dateTimeChanged(this, field);
}

void DatePicker::changeFieldValue(DatePickerField* field)
{
    const int c = componentOfField(field);
    emit action(this);
    if (c < 0)
        return;
    const qint64 value = field->integerValue();
    const qint64 old = m_components[size_t(c)];
    if (value == old)
        return;
    m_components[size_t(c)] = value;
    updateTheDate(field);
    // The field's own step and the owner's step for the same change are
    // undone together.
    if (m_undoStack) {
        m_undoStack->beginMacro(QString());
        m_undoStack->push(new FieldUndo(this, field, old, value, m_undoSession));
    }
    emit valueChanged(this);
    if (m_undoStack)
        m_undoStack->endMacro();
}

void DatePicker::undoChangeFieldValue(DatePickerField* field, qint64 oldValue)
{
    const int c = componentOfField(field);
    if (c < 0)
        return;
    // Written directly, since changeFieldValue would push a new step while the stack is in the
    // middle of undoing.
    field->setIntegerValue(oldValue);
    m_components[size_t(c)] = field->integerValue();
}

void DatePicker::updateTheDate(DatePickerField* field)
{
    if (field != yearField() && field != monthField())
        return;
    const unsigned maximum = updateDayFieldFormatter();
    // Only the field is clamped: the owner reads the new date from the fields.
    // The clamp starts from the stored day, so a year typed digit by digit
    // (2, 20, 202, 2024) ends on the day the final year allows.
    if (dayField()->hasValue() || !dayField()->text().isEmpty()) {
        // The lower bound is needed because disabling resets the stored day to 0.
        const qint64 day = std::clamp<qint64>(m_components[Day], 1, qint64(maximum));
        if (dayField()->integerValue() != day)
            dayField()->setIntegerValue(day);
    }
}

unsigned DatePicker::updateDayFieldFormatter()
{
    const auto maximum = unsigned(
        daysInMonth(quint32(yearField()->integerValue()), quint32(monthField()->integerValue())));
    dayField()->setRange(1, maximum);
    return maximum;
}

void DatePicker::controlTextDidEndEditing(DatePickerField* field)
{
    const int c = componentOfField(field);
    if (c < 0)
        return;
    // Field-level undo lasts only while the field is being edited.
    *m_undoSession = false;
    m_undoSession = std::make_shared<bool>(true);
    // A number the field cannot take (a month 0, an unfinished entry) gives
    // way to the value last accepted.
    if (m_enabled && !field->text().isEmpty())
        field->setIntegerValue(field->hasValue() ? field->integerValue() : m_components[size_t(c)]);
    emit fieldUndoDropped(this);
    if (c == SubSecond)
        emit subSecondEditingEnded(this, field);
    else
        emit editingEnded(this, field);
}

// ---- the stepper

DatePickerField* DatePicker::editedField() const
{
    // The window remembers its focus widget even while it is inactive, when hasFocus would report
    // nothing.
    QWidget* focus = window() ? window()->focusWidget() : nullptr;
    const int c = componentOfField(focus);
    return c < 0 ? nullptr : m_fields[size_t(c)];
}

DatePickerField* DatePicker::steppedField() const
{
    DatePickerField* edited = editedField();
    if (edited && edited->isVisible())
        return edited;
    return yearField()->isVisible() ? yearField() : hourField();
}

void DatePicker::step(QObject* sender)
{
    if (sender != m_stepper)
        return;
    if (m_enabled && !m_mixed) {
        const int direction = m_stepper->value();
        DatePickerField* target = steppedField();
        if (target != editedField())
            target->setFocus(Qt::OtherFocusReason);
        if (direction != 0) {
            const bool changed = direction > 0 ? incrementFieldValue(target) : decrementFieldValue(target);
            target->selectAll();
            if (changed)
                changeFieldValue(target);
        }
        m_stepper->setValue(0);
        return;
    }
    if (m_startsAtNowWhenMixed) {
        setDateValue(Date(double(QDateTime::currentMSecsSinceEpoch())), nullptr);
        yearField()->setFocus(Qt::OtherFocusReason);
        m_stepper->setValue(0);
        emit editingEnded(this, yearField());
    }
}

// ---- geometry

void DatePicker::layoutFields()
{
    const QFontMetrics metrics(font());
    const int height = metrics.height() + 2;
    const int colon = metrics.horizontalAdvance(QLatin1Char(':'));
    const int space = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    int x = 1 + frameInset;
    const int y = 1 + frameInset;
    bool first = true;
    for (int c = 0; c < ComponentCount; ++c) {
        DatePickerField* field = m_fields[size_t(c)];
        if (!styleShows(c))
            continue;
        // With a colon 4 wide and a year field 30 wide, the year starts at 4 and the month at 38.
        // Before the hour the gap is two spaces instead.
        if (!first)
            x += c == Hour ? space : colon;
        first = false;
        field->setGeometry(x, y, field->preferredWidth(), height);
        x += field->preferredWidth();
    }
    // Read after the loop, since it is built from the geometry just set. QRect::right is the last
    // column inside, hence the 1 added before the gap.
    const QRect frame = textFrame();
    const QSize stepperSize = m_stepper->sizeHint();
    m_stepper->setGeometry(frame.right() + 1 + stepperGap, frame.top() + (frame.height() - stepperSize.height()) / 2,
                           stepperSize.width(), stepperSize.height());
    updateGeometry();
    update();
}

QRect DatePicker::textFrame() const
{
    const QRect first = yearField()->geometry();
    const QRect last = lastVisibleField()->geometry();
    return QRect(QPoint(first.left() - frameInset, first.top() - frameInset),
                 QPoint(last.right() + frameInset, first.bottom() + frameInset));
}

QSize DatePicker::sizeHint() const
{
    const QRect frame = textFrame();
    // QRect::bottom is the last row inside: fields 17 high end at row 20, the frame at 23, and the
    // hint of 25 leaves one row below it.
    return {m_stepper->geometry().right() + 1 + trailingGap, frame.bottom() + 2};
}

void DatePicker::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void DatePicker::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        layoutFields();
    else if (event->type() == QEvent::PaletteChange)
        update();
}

// ---- drawing

bool DatePicker::hasFocusedField() const
{
    return std::any_of(m_fields.begin(), m_fields.end(), [](const DatePickerField* f) { return f->hasFocus(); });
}

void DatePicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved by half a point, so that the one-point outline covers whole pixels instead of blurring
    // over two.
    const QRectF frame = QRectF(textFrame()).adjusted(0.5, 0.5, 0.5, 0.5);
    drawBackground(painter, frame);
    drawFrame(painter, frame);
    paintColon(painter);
    drawMultipleValuesComment(painter, frame);
}

void DatePicker::drawBackground(QPainter& painter, const QRectF& frame)
{
    const bool active = m_enabled && !m_mixed;
    const QColor fill = isDarkMode(this) ? grayOfLevel(active ? 0.28 : 0.18) : grayOfLevel(active ? 1.0 : 0.95);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(frame, 2, 2);
}

void DatePicker::drawFrame(QPainter& painter, const QRectF& frame)
{
    const bool dark = isDarkMode(this);
    const bool contrast = isIncreaseContrast();
    const bool active = m_enabled || m_mixed;
    QColor outline = dark ? grayOfLevel(contrast ? (active ? 0.62 : 0.5) : (active ? 0.45 : 0.35))
                          : grayOfLevel(contrast ? (active ? 0.35 : 0.55) : (active ? 0.69 : 0.8));
    // A field being edited shows in the bezel, as a focused line edit does.
    if (hasFocusedField())
        outline = palette().color(QPalette::Highlight);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(outline, 1));
    painter.drawRoundedRect(frame, 2, 2);
    // A faint inner line along the top and the sides, as of a sunken field.
    const QColor inner = dark ? QColor(0, 0, 0, 60) : QColor(0, 0, 0, 18);
    painter.setPen(QPen(inner, 1));
    const QRectF in = frame.adjusted(1, 1, -1, -1);
    QPainterPath path;
    path.moveTo(in.bottomLeft());
    path.lineTo(in.topLeft());
    path.lineTo(in.topRight());
    path.lineTo(in.bottomRight());
    painter.drawPath(path);
}

void DatePicker::paintColon(QPainter& painter)
{
    if (!m_drawColon || !m_enabled || m_mixed)
        return;
    // The active group keeps the marks from changing colour when the window becomes inactive.
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.setFont(font());
    auto between = [&](Component left, Component right, const QString& mark) {
        // The mark is centred in the exact gap: a field ending at column 33 and one starting at 38
        // give a box from 34, 4 wide.
        const QRect a = field(left)->geometry();
        const QRect b = field(right)->geometry();
        painter.drawText(QRect(a.right() + 1, a.top(), b.left() - a.right() - 1, a.height()), Qt::AlignCenter, mark);
    };
    const QString colon = QStringLiteral(":");
    between(Year, Month, colon);
    between(Month, Day, colon);
    if (m_style != DateOnly) {
        between(Hour, Minute, colon);
        between(Minute, Second, colon);
    }
    if (m_style == DateTimeAndSubSecond)
        between(Second, SubSecond, QStringLiteral("."));
}

void DatePicker::drawMultipleValuesComment(QPainter& painter, const QRectF& frame)
{
    if (!m_mixed)
        return;
    const QString text = multipleValuesText();
    painter.setPen(dataMultipleColor());
    painter.setFont(font());
    const QRectF box(frame.left() + 2, frame.top() + 1, frame.width() - 4, frame.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font()).elidedText(text, Qt::ElideRight, int(box.width())));
}

QString DatePicker::multipleValuesText()
{
    return tr("Multiple Values");
}

// ---- assistive tools

QString DatePicker::componentName(Component component)
{
    switch (component) {
    case Year:
        return tr("Year");
    case Month:
        return tr("Month");
    case Day:
        return tr("Day");
    case Hour:
        return tr("Hour");
    case Minute:
        return tr("Minute");
    case Second:
        return tr("Second");
    case SubSecond:
        return tr("Subsecond");
    default:
        return {};
    }
}

QString DatePicker::fieldName(Component component, const QString& dateName)
{
    if (dateName.isEmpty())
        return componentName(component);
    //: A field of a date picker for assistive tools: "Year of Date Time Original".
    return tr("%1 of %2").arg(componentName(component), dateName);
}

void DatePicker::setDateName(const QString& name)
{
    setAccessibleName(name);
    for (int c = 0; c < ComponentCount; ++c)
        m_fields[size_t(c)]->setAccessibleName(fieldName(Component(c), name));
    //: The up and down arrows of a date picker, for assistive tools: "Stepper of Date Time Original".
    m_stepper->setAccessibleName(name.isEmpty() ? tr("Stepper") : tr("Stepper of %1").arg(name));
}

QString DatePicker::shownText() const
{
    if (m_mixed)
        return multipleValuesText();
    if (!m_enabled)
        return {};
    QString text;
    for (int c = 0; c < ComponentCount; ++c) {
        if (!styleShows(c))
            continue;
        if (c > Year)
            text += c == Hour ? QStringLiteral(" ") : c == SubSecond ? QStringLiteral(".") : QStringLiteral(":");
        text += m_fields[size_t(c)]->text();
    }
    return text;
}

} // namespace chronoscribe
