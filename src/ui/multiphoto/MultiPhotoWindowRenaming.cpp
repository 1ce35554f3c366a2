/*
 * Renames the checked photos after a template and lets the open windows follow. The dialog makes
 * the plan, renamePhotos has it carried out together with the journal, and the pairs of old and
 * new paths that succeeded go first to this window and then to the others. Failures of the
 * renaming, of reading a photo again and of the journal are gathered into one message at the end.
 */
#include "ui/multiphoto/MultiPhotoWindow.h"

#include "formats/FileNames.h"
#include "journal/SaveJournal.h"
#include "saving/RenameExecution.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/application/MessageBoxList.h"
#include "ui/dates/RenamePhotosDialog.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QFileInfo>
#include <QMessageBox>

#include <set>

namespace chronoscribe {

// ---- names after dates

RenamePhotosDialog* MultiPhotoWindow::renameDialog() const
{
    // m_clockDialog is shared by several kinds of dialog; the cast gives null when another kind is
    // open or none is.
    return qobject_cast<RenamePhotosDialog*>(m_clockDialog.data());
}

void MultiPhotoWindow::showRenameDialog()
{
    const ItemList checked = m_engine.editTargetDocuments();
    // One dialog at a time may use m_clockDialog, so an open one of another kind also stops this.
    if (changesLocked() || m_clockDialog || checked.empty())
        return;
    m_tableView->endEditing();
    auto* dialog = new RenamePhotosDialog(window(), checked);
    // The dialog is deleted when it closes, which clears the guarded pointer m_clockDialog and
    // lets the next one open.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the lock is asked about again when the dialog is accepted.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // Planned again: the folders may have changed while the sheet was open.
        if (!changesLocked())
            renamePhotos(dialog->templateText(), dialog->plan());
    });
    m_clockDialog = dialog;
    dialog->open();
}

// Reached from the renaming of another window, which gets no problem lines back.
void MultiPhotoWindow::followRenames(const std::vector<std::pair<QString, QString>>& renamed)
{
    followRenamesOf(renamed);
}

QStringList MultiPhotoWindow::followRenamesOf(const std::vector<std::pair<QString, QString>>& renamed)
{
    if (renamed.empty())
        return {};
    QStringList problems;
    for (const auto& [from, to] : renamed) {
        // Paths that this window does not list give null and are passed over.
        const ItemRef item = m_engine.itemWithPath(from);
        if (item && !item->followRename(to))
            problems << tr("%1: it was renamed, but cannot be read again.").arg(QFileInfo(to).fileName());
    }
    // The engine learns of the new paths before the sort, which may go by file name.
    m_engine.pathsChanged();
    sortTableView();
    updateFilePathAndWindowTitle();
    return problems;
}

void MultiPhotoWindow::renamePhotos(const QString& nameTemplate, const DateRenames::Plan& plan)
{
    if (plan.renames.empty())
        return;
    SaveJournal journal = SaveJournal::standard();
    const JournalWriter::Outcome outcome = RenameExecution::run(
        journal, QStringLiteral("rename --template %1").arg(nameTemplate), plan.records(), true);
    // Failures are matched by the undecoded path bytes, as the plan's records hold them. Of three
    // renames with one failure, two pairs are followed.
    std::set<QByteArray> failed;
    QStringList problems;
    for (const JournalWriter::Failure& failure : outcome.result.failures) {
        failed.insert(failure.path);
        problems << QStringLiteral("%1: %2").arg(QFileInfo(FileNames::decode(failure.path)).fileName(), failure.reason);
    }
    // The rows follow the photos that now have their new names.
    if (outcome.saveId) {
        std::vector<std::pair<QString, QString>> renamed;
        for (const DateRenames::Rename& rename : plan.renames) {
            if (!failed.count(rename.record.fromPath()))
                renamed.emplace_back(rename.from, rename.to);
        }
        problems << followRenamesOf(renamed);
        // A companion shown in another window follows there.
        for (Document* other : app().documentController().documents()) {
            if (other != this)
                other->followRenames(renamed);
        }
    }
    // A journal problem is reported even when every photo got its new name.
    if (!outcome.journalReason.isEmpty())
        problems << outcome.journalReason;
    if (problems.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, QString(),
                    outcome.saveId ? tr("Some photos were not renamed.") : tr("No photo was renamed."), QMessageBox::Ok,
                    window());
    MessageBoxList::put(box, QString(), problems);
    box.exec();
}

} // namespace chronoscribe
