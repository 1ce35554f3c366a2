#include "ui/multiphoto/MultiPhotoWindow.h"

#include "journal/WindowSaveCommand.h"
#include "saving/SaveFailureTexts.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/multiphoto/SaveController.h"

namespace chronoscribe {

bool MultiPhotoWindow::isSaving() const
{
    return m_saver->isSaving();
}

QThread* MultiPhotoWindow::saveThread() const
{
    return m_saver->saveThread();
}

bool MultiPhotoWindow::saveFileAll(const SaveOptions& options)
{
    if (changesLocked())
        return false;
    m_tableView->endEditing();
    const ItemList items = m_engine.itemsToSave(options.all, selectedDocuments());
    m_saveOptions = options;
    if (items.empty()) {
        if (options.closeAfterSave)
            afterSaving(0, {});
        return true;
    }
    m_finishNotice.start();
    QStringList paths;
    for (const ItemRef& item : items)
        paths << item->filePath();
    m_saver->save(items, WindowSaveCommand::make(m_engine.undoHistory()->stepWords(), paths));
    return true;
}

void MultiPhotoWindow::commitEditing()
{
    m_tableView->endEditing();
}

void MultiPhotoWindow::afterSaving(int count, const QList<SaveFailure>& failures)
{
    const bool close = m_saveOptions.closeAfterSave;
    const bool quit = m_saveOptions.quitAfterSave;
    // The engine's end of the save (datesDidChange) sorts the list once and
    // redraws it, with the read-only marks found anew.
    m_model->refreshReadOnly();
    m_engine.afterSaving();
    if (!failures.isEmpty())
        if (const ItemList changed = m_saver->showFailures(count, failures); !changed.empty())
            readPhotosAgain(changed);
    m_saver->showLeftDates(failures);
    updateFilePathAndWindowTitle();
    m_finishNotice.saved(window(), count);
    emit didFinishSaving(count, int(failures.size()));
    DocumentController& controller = app().documentController();
    // A window whose photos could not all be saved stays open and stops the
    // quit: closing it would throw away the dates that were not written.
    if (SaveFailureTexts::notSavedCount(failures) > 0 && (close || quit)) {
        setWillCloseDocument(false);
        if (quit)
            controller.reviewChangesAndQuitEnumeration(false);
        return;
    }
    if (close) {
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            this->close();
    }
    if (quit)
        controller.reviewChangesAndQuitEnumeration(true);
    if (!close && !quit)
        emit photoSaved(selectedImageFile());
}

} // namespace chronoscribe
