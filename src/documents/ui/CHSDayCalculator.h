#pragma once

#include <QWidget>

class GVDayPicker;
class QLabel;

// A small utility window that shows the number of whole days between two
// dates, independent of the photos. One for the whole run; each showing
// brings it up with the dates last picked.
class CHSDayCalculator : public QWidget {
    Q_OBJECT
public:
    static CHSDayCalculator& sharedCalculator();

    // The days from the earlier date to the later one, whole days only.
    void calculate();
    // "%1 day" for a count of 1, else "%1 days", as translated.
    static QString daysText(quint64 count);

    GVDayPicker* DC_picker1 = nullptr;
    GVDayPicker* DC_picker2 = nullptr;
    QLabel* DC_days = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    CHSDayCalculator();
    void windowDidLoad();
};
