#include "ui/dates/ModificationTimesDialog.h"

namespace chronoscribe {

ModificationTimesDialog::ModificationTimesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : DatesDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Dates from Modification Times\u2026"));
}

std::vector<ElsewhereDates::Dated> ModificationTimesDialog::datePhotos(QString*) const
{
    std::vector<ElsewhereDates::Dated> dated;
    for (const auto& item : photos())
        dated.push_back(ElsewhereDates::fromModificationTime(*item, targetMask()));
    return dated;
}

} // namespace chronoscribe
