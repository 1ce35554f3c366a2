/*
 * Dates each checked photo from its file's modification time, through the base class's handling of
 * changes and notes.
 */
#include "ui/dates/ModificationTimesDialog.h"

namespace chronoscribe {

ModificationTimesDialog::ModificationTimesDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : DatesDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Dates from Modification Times\u2026"));
}

std::vector<ElsewhereDates::Dated> ModificationTimesDialog::datePhotos(QString*) const
{
    // With no inputs to get wrong, no error is set; a photo that gets no date carries its own
    // reason.
    return ElsewhereDates::ofEach(
        photos(), [&](const PhotoItem& item) { return ElsewhereDates::fromModificationTime(item, targetMask()); });
}

QString ModificationTimesDialog::journalWords() const
{
    return QStringLiteral("set --from-mtime");
}

} // namespace chronoscribe
