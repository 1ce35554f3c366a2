/*
 * Takes photos back to their saved dates or reads them again from disk. Both ways refuse to run
 * while changes are locked and close an open cell editor before they touch the items. Reverting
 * goes through the engine and can be undone, so it asks only when hidden rows are affected, while
 * reloading asks whenever there are unsaved changes.
 */
#include "ui/multiphoto/MultiPhotoWindow.h"

#include "presentation/OpenErrorTexts.h"
#include "ui/application/MessageBoxList.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace chronoscribe {

// ---- Revert to Saved and Reload

namespace {
// True only when the command button was clicked. Cancel is the default button, so Enter or Escape
// leaves the photos alone.
bool confirm(QWidget* window, const QString& question, const QString& detail, const QString& command)
{
    QMessageBox ask(QMessageBox::Question, QString(), question, QMessageBox::NoButton, window);
    ask.setInformativeText(detail);
    QPushButton* yes = ask.addButton(command, QMessageBox::DestructiveRole);
    ask.setDefaultButton(ask.addButton(QMessageBox::Cancel));
    ask.exec();
    return ask.clickedButton() == yes;
}
}

void MultiPhotoWindow::restoreSelectedFiles()
{
    if (changesLocked())
        return;
    m_tableView->endEditing();
    // The same photos that revertText counts and canRevertSelection tests.
    const ItemList items = documentsByRightClick(nullptr);
    if (!items.empty())
        m_engine.restoreDocuments(items);
}

void MultiPhotoWindow::restoreAllFiles()
{
    if (changesLocked() || m_itemDocuments.empty())
        return;
    m_tableView->endEditing();
    // Edits in rows the filter hides would be reverted out of sight. With ten edited photos, three
    // of them hidden, the question names 10 and its detail 3; with none hidden there is no
    // question.
    const int hidden = int(std::count_if(m_itemDocuments.begin(), m_itemDocuments.end(),
                                         [this](const ItemRef& item) { return item->isEdited() && !isShown(*item); }));
    if (hidden > 0
        && !confirm(window(), tr("Revert all %n photo(s) to their saved dates?", nullptr, int(editedFileCount())),
                    tr("%n of them are hidden by the filter. Edit > Undo brings the changes back.", nullptr, hidden),
                    tr("Revert All")))
        return;
    m_engine.restoreDocuments(m_itemDocuments);
}

void MultiPhotoWindow::reloadFromDisk()
{
    if (changesLocked() || m_itemDocuments.empty())
        return;
    m_tableView->endEditing();
    const int edited = int(editedFileCount());
    if (edited > 0
        && !confirm(window(), tr("Reload the photos from disk?"),
                    tr("The unsaved changes of %n photo(s) are lost; this cannot be undone.", nullptr, edited),
                    tr("Reload")))
        return;
    readPhotosAgain(m_itemDocuments);
}

// Also called after a save, for the photos that showFailures returns. The items are read first, as
// the marks, camera counts and title below are taken from the new state.
void MultiPhotoWindow::readPhotosAgain(const ItemList& items)
{
    QList<OpenError> failures;
    m_engine.readAgain(items, &failures);
    m_model->dropThumbnails(items);
    m_model->refreshReadOnly();
    // The cameras may differ after the reading, and countCameras only adds, so the counts start
    // again from nothing.
    recountCameras();
    updateFilePathAndWindowTitle();
    emit photoEdited(selectedImageFile());
    // The failures are told last, when the window already shows what could be read.
    if (failures.isEmpty())
        return;
    QStringList lines;
    for (const OpenError& failure : failures)
        lines << OpenErrorTexts::lineForFile(failure);
    QMessageBox alert(QMessageBox::Warning, QString(),
                      tr("%n photo(s) could not be read again and keep what was read before.", nullptr,
                         int(failures.size())),
                      QMessageBox::Ok, window());
    MessageBoxList::put(alert, QString(), lines);
    alert.exec();
}

} // namespace chronoscribe
