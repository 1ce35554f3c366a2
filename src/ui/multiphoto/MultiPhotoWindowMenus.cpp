#include "ui/multiphoto/MultiPhotoWindow.h"

#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QItemSelectionModel>

#include <algorithm>

namespace chronoscribe {

bool MultiPhotoWindow::validateMenuItem(QAction* item)
{
    const auto command = MenuCommand(item->property("chsCommand").toInt());
    if (isSaving())
        return false;
    // While photos are read the list can be looked through, sorted and
    // selected, but no date or edit mark changes.
    if (isLoading()) {
        switch (command) {
        case MenuCommand::SelectAll:
        case MenuCommand::ChangeListSize:
            break;
        case MenuCommand::SaveDocument:
        case MenuCommand::SaveAllDocuments:
        case MenuCommand::SaveDocumentAs:
        case MenuCommand::SetEditStateOnAllFiles:
        case MenuCommand::SetEditStateOffAllFiles:
        case MenuCommand::SetEditStateOnSelectedFiles:
        case MenuCommand::SetEditStateOffSelectedFiles:
        case MenuCommand::RestoreSelectedFiles:
        case MenuCommand::RestoreAllFiles:
        case MenuCommand::CheckOnlySelectedFiles:
        case MenuCommand::CheckSameCameraFiles:
        case MenuCommand::SynchroniseWithReference:
        case MenuCommand::ChangeTimeZone:
        case MenuCommand::SynchroniseWithGps:
        case MenuCommand::Undo:
        case MenuCommand::Redo:
            return false;
        default:
            break;
        }
    }
    switch (command) {
    case MenuCommand::SaveDocument:
        return hasEditedFileSelected();
    case MenuCommand::SaveAllDocuments:
        return hasEditedFile();
    case MenuCommand::SaveDocumentAs:
        return false;
    case MenuCommand::SetEditStateOnAllFiles:
    case MenuCommand::SetEditStateOffAllFiles:
        return true;
    case MenuCommand::SetEditStateOnSelectedFiles:
    case MenuCommand::SetEditStateOffSelectedFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::RestoreSelectedFiles: {
        bool clicked = false;
        const ItemList targets = documentsByRightClick(&clicked);
        item->setText(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        return std::any_of(targets.begin(), targets.end(), [](const ItemRef& i) { return i->isEdited(); });
    }
    case MenuCommand::RestoreAllFiles:
        return hasEditedFile();
    case MenuCommand::CheckOnlySelectedFiles:
    case MenuCommand::CheckSameCameraFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::SynchroniseWithReference:
        return selectedDocument() && hasEditTarget();
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        return hasEditTarget();
    case MenuCommand::SelectAll:
        return !m_itemDocuments.empty();
    case MenuCommand::ChangeListSize:
        item->setChecked(item->property("chsTag").toInt()
                         == AppSettings::standardUserDefaults().integerForKey(TableRowHeightKey));
        return true;
    default:
        return Document::validateMenuItem(item);
    }
}

void MultiPhotoWindow::performCommand(MenuCommand command, QAction* item)
{
    // The save thread reads the items' dates until it ends; an undo or an
    // edit meanwhile would change what it writes.
    if (changesLocked() && (command == MenuCommand::Undo || command == MenuCommand::Redo))
        return;
    switch (command) {
    case MenuCommand::SaveAllDocuments:
        saveFileAll({.all = true});
        break;
    case MenuCommand::SetEditStateOnAllFiles:
        setEditStateOfFiles(true, FileScope::All);
        break;
    case MenuCommand::SetEditStateOffAllFiles:
        setEditStateOfFiles(false, FileScope::All);
        break;
    case MenuCommand::SetEditStateOnSelectedFiles:
        setEditStateOfFiles(true, FileScope::Selected);
        break;
    case MenuCommand::SetEditStateOffSelectedFiles:
        setEditStateOfFiles(false, FileScope::Selected);
        break;
    case MenuCommand::RestoreSelectedFiles:
        restoreSelectedFiles();
        break;
    case MenuCommand::RestoreAllFiles:
        restoreAllFiles();
        break;
    case MenuCommand::CheckOnlySelectedFiles:
        checkFromSelection(false);
        break;
    case MenuCommand::CheckSameCameraFiles:
        checkFromSelection(true);
        break;
    case MenuCommand::SynchroniseWithReference:
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        showClockDialog(command);
        break;
    case MenuCommand::SelectAll:
        m_tableView->selectAll();
        break;
    case MenuCommand::ChangeListSize:
        AppController::sharedDelegate().changeListSize(item ? item->property("chsTag").toInt() : 2);
        break;
    default:
        Document::performCommand(command, item);
        break;
    }
}

std::optional<DateStrings> MultiPhotoWindow::datesToCopy() const
{
    const ItemRef item = selectedDocument();
    if (!item)
        return std::nullopt;
    return item->dateStrings();
}

bool MultiPhotoWindow::canPasteDates() const
{
    return !isLoading() && m_tableView->selectionModel()->hasSelection();
}

PasteResult MultiPhotoWindow::pasteDates(const DateFields& fields)
{
    m_tableView->endEditing();
    return m_engine.pasteDates(selectedDocuments(), fields, m_panel->targetMask());
}

} // namespace chronoscribe
