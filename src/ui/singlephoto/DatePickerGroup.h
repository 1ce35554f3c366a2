#pragma once

#include "controls/DatePicker.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>

namespace chronoscribe {

// The area of the one-photo window that holds the three date pickers. It
// draws the bracket that joins the first and the last picker to the link
// button between them, so that the button reads as "these dates together".
class DatePickerGroup : public QWidget {
    Q_OBJECT
public:
    explicit DatePickerGroup(QWidget* parent = nullptr);

    void setOriginalDateTimePicker(DatePicker* picker) { m_originalDateTimePicker = picker; }
    void setDateTimePicker(DatePicker* picker) { m_dateTimePicker = picker; }
    void setSyncDateTimes(QAbstractButton* button) { m_syncDateTimes = button; }

    // The bracket's gray: 0.45, or with increased contrast 0.56 (dark) / 0.27 (light).
    static QColor bracketColor(bool dark, bool contrast);
    // The bracket's four segments in this view's coordinates.
    QPainterPath bracketPath() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect frameOf(const QWidget* view) const;

    QPointer<DatePicker> m_originalDateTimePicker;
    QPointer<DatePicker> m_dateTimePicker;
    QPointer<QAbstractButton> m_syncDateTimes;
};

} // namespace chronoscribe
