#pragma once

#include "changes/DateValues.h"
#include "datetime/Date.h"
#include "metadata/DateTarget.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace chronoscribe {

class ChangePanel;

// The sheet that shifts the dates of one photo by an interval: backward or
// forward, six amounts, the dates to shift, and each result shown at once
// (in red with an exclamation mark when it would leave the years 1 to 9999,
// which also disables OK). Opened window-modal on its one-photo window; OK
// hands the interval to that window and nothing else.
class IntervalDialog : public QDialog {
    Q_OBJECT
public:
    // What OK hands over: the amounts as typed, the direction and the dates
    // to shift.
    struct Change {
        DateValues amounts;
        bool forward = true;
        int targetMask = 0;
    };

    explicit IntervalDialog(QWidget* parent);

    // Fills the sheet for one photo; a date of none is one the photo lacks.
    void setUpWithOriginalDate(const std::optional<Date>& original, const std::optional<Date>& digitized,
                               const std::optional<Date>& edited);
    bool illegalFlag(int date) const { return m_illegal[size_t(date)]; }

    // The buttons' action: tag 1 is OK, any other Cancel.
    void closeSheet(int tag);

    // The text of a date as the result fields show it: the TIFF form, with
    // "-" in front for a date before the year 1.
    static QString eraText(const Date& date);

signals:
    void changeDateRequested(const IntervalDialog::Change& change);

protected:
    void reject() override;

private:
    void makeControls();
    void selectTarget(QCheckBox* check);
    void changeDateFromFields();
    void validateOKButton();
    void showResult(int date, const Date& value, bool illegal);
    int checkedTargetMask() const;

    ChangePanel* m_panel = nullptr;
    std::array<QCheckBox*, Dates::Count> m_checks{};
    std::array<QLineEdit*, Dates::Count> m_results{};
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    std::array<std::optional<Date>, Dates::Count> m_dates;
    std::array<bool, Dates::Count> m_illegal{};
};

} // namespace chronoscribe
