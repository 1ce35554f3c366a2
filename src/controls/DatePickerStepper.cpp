/*
 * Draws a two-part stepper and turns mouse and arrow key presses into stepped() signals. Both go
 * through press(), which settles the focus, stores the direction in m_value and then emits. While
 * the mouse holds a half, m_repeat calls repeat(), which emits again without looking at the focus.
 * m_pressed steers the repeating and the shading; m_value keeps the last direction until the next
 * step or a setValue().
 */
#include "controls/DatePickerStepper.h"

#include "controls/Appearance.h"
#include "controls/ControlAccessibility.h"
#include "controls/DatePicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace chronoscribe {

namespace {
// The longer first wait keeps an ordinary click to one step. A half held for a second steps at 0,
// 400, 470 and so on up to 960 ms, ten steps in all.
constexpr int firstRepeatMilliseconds = 400;
constexpr int repeatMilliseconds = 70;
}

DatePickerStepper::DatePickerStepper(DatePicker* picker) : QWidget(picker), m_picker(picker)
{
    // Reached by Tab, but a click leaves the focus in the field being edited.
    setFocusPolicy(Qt::TabFocus);
    m_repeat.setSingleShot(false);
    connect(&m_repeat, &QTimer::timeout, this, &DatePickerStepper::repeat);
    installControlAccessibility();
}

QSize DatePickerStepper::sizeHint() const
{
    // 13 x 18 points at the usual font; wider for a large one, so that its
    // halves stay easy to hit.
    const int height = std::max(fontMetrics().height() + 6, 18);
    // Integer arithmetic at the 13:24 ratio: a font 30 high gives a height of 36 and a width of
    // 19, while one 12 high gives 18 and the least width, 13.
    return {std::max(13, height * 13 / 24), height};
}

void DatePickerStepper::press(int direction)
{
    // The step goes to the field being edited; from elsewhere the focus
    // first enters the picker.
    QWidget* focus = window()->focusWidget();
    // The stepper is itself a child of the picker, so the parent test alone would let it keep the
    // focus; hence the last condition.
    if (!focus || focus->parentWidget() != m_picker || focus == this)
        m_picker->firstKeyView()->setFocus(Qt::OtherFocusReason);
    // Set before the signal, so that a receiver reading value() gets this step's direction.
    m_value = direction;
    emit stepped(this);
}

void DatePickerStepper::repeat()
{
    if (m_pressed == 0) {
        m_repeat.stop();
        return;
    }
    // Shortens the first wait to the steady rate; on later timeouts the interval is already this
    // one.
    m_repeat.setInterval(repeatMilliseconds);
    m_value = m_pressed;
    emit stepped(this);
}

void DatePickerStepper::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // y grows downwards: in a stepper 18 high, 8 is the up half and 9 already the down half.
    m_pressed = event->position().y() < height() / 2.0 ? 1 : -1;
    update();
    press(m_pressed);
    // Started after the first step, so the time its receivers take is not counted in the wait.
    m_repeat.start(firstRepeatMilliseconds);
}

void DatePickerStepper::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // The button is not checked: releasing any of them ends the hold.
    m_pressed = 0;
    m_repeat.stop();
    update();
}

void DatePickerStepper::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys leave m_pressed and the timer alone, so a held key repeats only as the keyboard
    // does.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        press(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void DatePickerStepper::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void DatePickerStepper::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void DatePickerStepper::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkMode(this);
    const bool enabled = isEnabled();
    // The half-pixel inset centres the 1-pixel outline on whole pixels.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QColor face = dark ? QColor::fromRgbF(0.33f, 0.33f, 0.33f) : palette().color(QPalette::Button);
    const QColor pressed = dark ? QColor::fromRgbF(0.5f, 0.5f, 0.5f) : face.darker(120);
    // The outline of the picker's bezel, stronger with increased contrast.
    const float level = isIncreaseContrast() ? (dark ? 0.62f : 0.35f) : (dark ? 0.45f : 0.69f);
    QColor outline = QColor::fromRgbF(level, level, level);
    if (hasFocus())
        outline = palette().color(QPalette::Highlight);

    QPainterPath shape;
    shape.addRoundedRect(box, 3, 3);
    painter.fillPath(shape, face);
    painter.save();
    // The clip keeps the pressed shading inside the rounded corners; it is lifted before the
    // outline is drawn, which it would cut in half.
    painter.setClipPath(shape);
    if (m_pressed != 0) {
        const QRectF half = m_pressed > 0 ? QRectF(box.left(), box.top(), box.width(), box.height() / 2)
                                          : QRectF(box.left(), box.center().y(), box.width(), box.height() / 2);
        painter.fillRect(half, pressed);
    }
    painter.restore();
    painter.setPen(QPen(outline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
    painter.drawLine(QPointF(box.left() + 2, box.center().y()), QPointF(box.right() - 2, box.center().y()));

    const QColor arrow = palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    const double cx = box.center().x();
    const double quarter = box.height() / 4;
    // The arrows grow with a stepper made wider for a large font.
    const double scale = std::max(1.0, width() / 13.0);
    // Direction 1 points up. At 13 x 18 the box is 17 high with its centre at 9, so the up arrow
    // centres on 4.75, with its base at 6.25 and its tip at 3.25.
    for (int direction : {1, -1}) {
        const double cy = box.center().y() - direction * quarter;
        QPainterPath triangle;
        triangle.moveTo(cx - 3 * scale, cy + direction * 1.5 * scale);
        triangle.lineTo(cx + 3 * scale, cy + direction * 1.5 * scale);
        triangle.lineTo(cx, cy - direction * 1.5 * scale);
        triangle.closeSubpath();
        painter.drawPath(triangle);
    }
}

} // namespace chronoscribe
