#pragma once

#include "ui/dates/DatesDialog.h"

class QComboBox;

namespace chronoscribe {

// "Copy One Date to the Others…": each photo's other targeted dates get the
// one chosen of its own.
class CopyDateDialog : public DatesDialog {
    Q_OBJECT
public:
    CopyDateDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask);

protected:
    std::vector<ElsewhereDates::Dated> datePhotos(QString* error) const override;
    QString journalWords() const override;
    QString noteOf(const ElsewhereDates::Dated& dated) const override;

private:
    QComboBox* m_source = nullptr;
};

} // namespace chronoscribe
