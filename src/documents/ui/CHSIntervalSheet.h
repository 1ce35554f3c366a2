#pragma once

#include "CHSDateTarget.h"
#include "GVDate.h"

#include <QDialog>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// The sheet that shifts the dates of one photo by an interval: backward or
// forward, six amounts, the dates to shift, and each result shown at once
// (in red with an exclamation mark when it would leave the years 1 to 9999,
// which also disables OK). Opened window-modal on its one-photo window; OK
// hands the interval to that window and nothing else.
class CHSIntervalSheet : public QDialog {
    Q_OBJECT
public:
    explicit CHSIntervalSheet(QWidget* parent);

    // Fills the sheet for one photo; a date of none is one the photo lacks.
    void setUpWithOriginalDate(const std::optional<GVDate>& original, const std::optional<GVDate>& digitized,
                               const std::optional<GVDate>& edited);
    bool illegalFlag(int date) const { return m_illegal[size_t(date)]; }

    // The buttons' action: tag 1 is OK, any other Cancel.
    void closeCTISheet(int tag);
    void selectChangeDateMode();
    void selectTarget(QCheckBox* check);
    void controlTextDidChange(QLineEdit* field);

    // The text of a date as the result fields show it: the TIFF form, with
    // "-" in front for a date before the year 1.
    static QString eraText(const GVDate& date);

    QComboBox* CTI_changeType = nullptr;
    QLineEdit* CTI_year = nullptr;
    QLineEdit* CTI_month = nullptr;
    QLineEdit* CTI_day = nullptr;
    QLineEdit* CTI_hour = nullptr;
    QLineEdit* CTI_minute = nullptr;
    QLineEdit* CTI_second = nullptr;
    QCheckBox* CTI_originalCheck = nullptr;
    QCheckBox* CTI_digitizedCheck = nullptr;
    QCheckBox* CTI_editedCheck = nullptr;
    QLineEdit* CTI_dateTimeOriginal = nullptr;
    QLineEdit* CTI_dateTimeDigitized = nullptr;
    QLineEdit* CTI_dateTime = nullptr;
    QPushButton* CTI_okButon = nullptr;
    QPushButton* CTI_cancelButton = nullptr;

signals:
    // OK with the amounts as typed; forward is false for Backward.
    void changeDateRequested(qint64 years, qint64 months, qint64 days, qint64 hours, qint64 minutes,
                             qint64 seconds, bool forward, int targetMask);

protected:
    void reject() override;

private:
    void pMakeControls();
    void _changeDateByUI();
    void validateOKButton();
    std::array<QLineEdit*, 6> amountFields() const;
    std::array<QCheckBox*, CHSDate::Count> checks() const;
    std::array<QLineEdit*, CHSDate::Count> results() const;
    void pShowResult(int date, const GVDate& value, bool illegal);
    int pTargetMask() const;

    std::array<std::optional<GVDate>, CHSDate::Count> m_dates;
    std::array<bool, CHSDate::Count> m_illegal{};
};
