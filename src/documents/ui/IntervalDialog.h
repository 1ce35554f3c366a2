#pragma once

#include "Date.h"
#include "DateTarget.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace chronoscribe {

// The sheet that shifts the dates of one photo by an interval: backward or
// forward, six amounts, the dates to shift, and each result shown at once
// (in red with an exclamation mark when it would leave the years 1 to 9999,
// which also disables OK). Opened window-modal on its one-photo window; OK
// hands the interval to that window and nothing else.
class IntervalDialog : public QDialog {
    Q_OBJECT
public:
    explicit IntervalDialog(QWidget* parent);

    // Fills the sheet for one photo; a date of none is one the photo lacks.
    void setUpWithOriginalDate(const std::optional<Date>& original, const std::optional<Date>& digitized,
                               const std::optional<Date>& edited);
    bool illegalFlag(int date) const { return m_illegal[size_t(date)]; }

    // The buttons' action: tag 1 is OK, any other Cancel.
    void closeCTISheet(int tag);
    void selectChangeDateMode();
    void selectTarget(QCheckBox* check);
    void controlTextDidChange(QLineEdit* field);

    // The text of a date as the result fields show it: the TIFF form, with
    // "-" in front for a date before the year 1.
    static QString eraText(const Date& date);

    QComboBox* m_modePopUp = nullptr;
    QLineEdit* m_yearField = nullptr;
    QLineEdit* m_monthField = nullptr;
    QLineEdit* m_dayField = nullptr;
    QLineEdit* m_hourField = nullptr;
    QLineEdit* m_minuteField = nullptr;
    QLineEdit* m_secondField = nullptr;
    QCheckBox* m_originalCheck = nullptr;
    QCheckBox* m_digitizedCheck = nullptr;
    QCheckBox* m_editedCheck = nullptr;
    QLineEdit* m_originalResult = nullptr;
    QLineEdit* m_digitizedResult = nullptr;
    QLineEdit* m_editedResult = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;

signals:
    // OK with the amounts as typed; forward is false for Backward.
    void changeDateRequested(qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes, qint64 seconds,
                             bool forward, int targetMask);

protected:
    void reject() override;

private:
    void makeControls();
    void changeDateFromFields();
    void validateOKButton();
    std::array<QLineEdit*, 6> amountFields() const;
    std::array<QCheckBox*, Dates::Count> checks() const;
    std::array<QLineEdit*, Dates::Count> results() const;
    void showResult(int date, const Date& value, bool illegal);
    int checkedTargetMask() const;

    std::array<std::optional<Date>, Dates::Count> m_dates;
    std::array<bool, Dates::Count> m_illegal{};
};

} // namespace chronoscribe
