#pragma once

#include "ui/dates/DatesDialog.h"

namespace chronoscribe {

// "Dates from Modification Times…": each photo gets the modification time of
// its file.
class ModificationTimesDialog : public DatesDialog {
    Q_OBJECT
public:
    ModificationTimesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask);

protected:
    std::vector<ElsewhereDates::Dated> datePhotos(QString* error) const override;
    QString journalWords() const override;
};

} // namespace chronoscribe
