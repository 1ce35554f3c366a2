#pragma once

#include "ui/dates/DatesDialog.h"

class QCheckBox;
class QLineEdit;

namespace chronoscribe {

// "Dates from File Names…": each photo gets the date its name gives, by the
// table of cameras', phones' and messengers' names or by a pattern of the
// user's own.
class NameDatesDialog : public DatesDialog {
    Q_OBJECT
public:
    NameDatesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask);

protected:
    std::vector<ElsewhereDates::Dated> datePhotos(QString* error) const override;
    QString journalWords() const override;
    QString noteOf(const ElsewhereDates::Dated& dated) const override;

private:
    QCheckBox* m_ownPattern = nullptr;
    QLineEdit* m_pattern = nullptr;
};

} // namespace chronoscribe
