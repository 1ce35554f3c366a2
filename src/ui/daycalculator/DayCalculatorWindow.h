#pragma once

#include <QWidget>

class QLabel;

namespace chronoscribe {

class DayPicker;

// A small utility window that shows the number of whole days between two
// dates, independent of the photos. One for the application; each showing
// brings it up with the dates last picked.
class DayCalculatorWindow : public QWidget {
    Q_OBJECT
public:
    DayCalculatorWindow();

    // The days from the earlier date to the later one, whole days only.
    void calculate();
    // "%1 day" for a count of 1, else "%1 days", as translated.
    static QString daysText(quint64 count);

    DayPicker* fromPicker() const { return m_fromPicker; }
    DayPicker* toPicker() const { return m_toPicker; }
    QLabel* daysLabel() const { return m_daysLabel; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void windowDidLoad();

    DayPicker* m_fromPicker = nullptr;
    DayPicker* m_toPicker = nullptr;
    QLabel* m_daysLabel = nullptr;
};

} // namespace chronoscribe
