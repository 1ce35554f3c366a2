#pragma once

#include "ui/clock/ClockDialog.h"

namespace chronoscribe {

class ZoneComboBox;

// "Synchronise with GPS…": each camera's clock error is the median, over its
// checked photos with a GPS time, of GPS time minus its clock read in the
// photo's offset tag or in the zone chosen; all its photos move by it.
class GpsSyncDialog : public ClockDialog {
    Q_OBJECT
public:
    GpsSyncDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask, const QString& atLocalDateTime);

protected:
    std::vector<PhotoClockChange> computeChanges(QString* summary, QString* error) const override;
    QString journalWords() const override;

private:
    ZoneComboBox* m_zone = nullptr;
};

} // namespace chronoscribe
