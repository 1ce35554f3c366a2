#pragma once

#include "ui/clock/ClockDialog.h"

namespace chronoscribe {

class ZoneComboBox;

// "Change Time Zone…": the clock was set for zone FROM (by default each
// photo's own offset tag) and the photos were taken in zone TO; every date
// moves by TO - FROM and the offset tags get TO.
class TimeZoneDialog : public ClockDialog {
    Q_OBJECT
public:
    TimeZoneDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask, const QString& atLocalDateTime);

protected:
    std::vector<PhotoClockChange> computeChanges(QString* summary, QString* error) const override;
    QString journalWords() const override;

private:
    ZoneComboBox* m_fromZone = nullptr;
    ZoneComboBox* m_toZone = nullptr;
};

} // namespace chronoscribe
