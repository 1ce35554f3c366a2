/*
 * Binds the window's menu commands to its methods and keeps their state and wording in step with
 * the list. connectActions sets up the handlers, and updateActions works out again what each
 * command may do. It stops early while a save runs or photos are read, so the order of its blocks
 * decides what stays usable then. The revert texts, undo and redo guards and the copying and
 * pasting of dates follow, and they rest on the same selection, right-click and lock queries as
 * the commands.
 */
#include "ui/multiphoto/MultiPhotoWindow.h"

#include "presentation/ShownDates.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/MainMenu.h"
#include "ui/clock/ClockDialog.h"
#include "ui/dates/DatesDialog.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QCoreApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace chronoscribe {

// The handlers capture this and look up the selection, the checked photos and the filter when the
// command runs, not when it is bound.
void MultiPhotoWindow::connectActions(MainMenu& menu)
{
    Document::connectActions(menu);
    const MenuActions& actions = menu.actions();
    // Only all is named here, so the options to close or quit after the save keep their defaults.
    menu.bind(actions.saveAll, [this] { saveFileAll({.all = true}); });
    menu.bind(actions.checkAll, [this] { setEditStateOfFiles(true, FileScope::All); });
    menu.bind(actions.uncheckAll, [this] { setEditStateOfFiles(false, FileScope::All); });
    menu.bind(actions.checkSelected, [this] { setEditStateOfFiles(true, FileScope::Selected); });
    menu.bind(actions.uncheckSelected, [this] { setEditStateOfFiles(false, FileScope::Selected); });
    menu.bind(actions.restoreSelected, [this] { restoreSelectedFiles(); });
    menu.bind(actions.restoreAll, [this] { restoreAllFiles(); });
    menu.bind(actions.reload, [this] { reloadFromDisk(); });
    // Both commands start from the selection; the flag is false for checking just the selected
    // photos and true for those of the same camera.
    menu.bind(actions.checkOnlySelected, [this] { checkFromSelection(false); });
    menu.bind(actions.checkSameCamera, [this] { checkFromSelection(true); });
    menu.bind(actions.syncWithReference, [this] { showClockDialog(ClockDialog::Correction::ReferenceSync); });
    menu.bind(actions.changeTimeZone, [this] { showClockDialog(ClockDialog::Correction::TimeZone); });
    menu.bind(actions.syncWithGps, [this] { showClockDialog(ClockDialog::Correction::GpsSync); });
    menu.bind(actions.datesFromNames, [this] { showDatesDialog(DatesDialog::Source::FileNames); });
    menu.bind(actions.datesFromModificationTimes, [this] { showDatesDialog(DatesDialog::Source::ModificationTimes); });
    menu.bind(actions.copyOneDate, [this] { showDatesDialog(DatesDialog::Source::OtherDate); });
    menu.bind(actions.spreadTimes, [this] { showDatesDialog(DatesDialog::Source::Spread); });
    menu.bind(actions.renamePhotos, [this] { showRenameDialog(); });
    menu.bind(actions.selectAll, [this] { m_tableView->selectAll(); });
    menu.bind(actions.applyChange, [this] { applyToAllFiles(); });
    // The flag must flip before filterDidChange, which hides and shows the rows by reading it
    // through isShown.
    menu.bind(actions.showCheckedOnly, [this] {
        m_checkedOnly = !m_checkedOnly;
        filterDidChange();
    });
    // List sizes count from 1 and the actions from 0: size 1 is bound to listSizes[0]. The size is
    // captured by value, as the loop variable is gone when the command runs.
    for (int size = 1; size <= int(actions.listSizes.size()); ++size)
        menu.bind(actions.listSizes[size_t(size - 1)], [this, size] { app().changeListSize(size); });
}

// The checks go from the strictest state to the freest: a running save changes nothing at all,
// loading allows the commands set up to that point, and only then do the selection and the edits
// count.
void MultiPhotoWindow::updateActions(const MenuActions& actions) const
{
    // Nothing of the window may be asked for while its save runs.
    if (isSaving())
        return;
    // The base class goes first, so that the settings below win wherever both touch the same
    // action.
    Document::updateActions(actions);
    actions.selectAll->setEnabled(!m_itemDocuments.empty());
    // The stored size counts from 1, the index below from 0: with a stored size of 2, listSizes[1]
    // gets the check mark.
    const int listSize = AppSettings().listSize();
    for (size_t size = 0; size < actions.listSizes.size(); ++size) {
        actions.listSizes[size]->setEnabled(true);
        actions.listSizes[size]->setChecked(int(size) + 1 == listSize);
    }
    // While photos are read the list can be looked through, sorted and
    // selected, but no date or edit mark changes.
    if (isLoading()) {
        // Undo and redo are turned off after the base class has had its say. The return leaves the
        // commands further down as they were before this point.
        actions.undo->setEnabled(false);
        actions.redo->setEnabled(false);
        return;
    }
    const bool selection = m_tableView->selectionModel()->hasSelection();
    // The commands say how many photos they write, so that nobody takes
    // saving the selection for saving the window.
    const ItemList selected = selectedDocuments();
    // Only the selected photos with changes count: five selected with two edited gives a text for
    // 2 photos, and five without edits turns Save off.
    const int selectedEdited = int(
        std::count_if(selected.begin(), selected.end(), [](const ItemRef& item) { return item->isEdited(); }));
    const int edited = int(editedFileCount());
    actions.save->setEnabled(selectedEdited > 0);
    // Without a number the menu's own wording comes back. It is translated in the context of
    // MainMenu, since tr() would look it up under this class.
    actions.save->setText(selectedEdited > 0 ? tr("&Save %n Photo(s)", nullptr, selectedEdited)
                                             : QCoreApplication::translate("chronoscribe::MainMenu", "&Save"));
    actions.saveAll->setEnabled(edited > 0);
    actions.saveAll->setText(edited > 0 ? tr("Save A&ll %n Photo(s)", nullptr, edited)
                                        : QCoreApplication::translate("chronoscribe::MainMenu", "Save A&ll"));
    actions.checkAll->setEnabled(true);
    actions.uncheckAll->setEnabled(true);
    // These four take the selected rows as their starting point, so they need a selection, while
    // the two commands for all photos do not.
    for (QAction* action :
         {actions.checkSelected, actions.uncheckSelected, actions.checkOnlySelected, actions.checkSameCamera})
        action->setEnabled(selection);
    // Text and state both come from documentsByRightClick, so the number in the text and the
    // enabled state speak of the same photos.
    actions.restoreSelected->setText(revertText());
    actions.restoreSelected->setEnabled(canRevertSelection());
    actions.restoreAll->setEnabled(edited > 0);
    actions.restoreAll->setText(edited > 0 ? tr("Revert All %n Photo(s) &to Saved", nullptr, edited)
                                          : QCoreApplication::translate("chronoscribe::MainMenu", "Revert All &to Saved"));
    actions.reload->setEnabled(!m_itemDocuments.empty());
    // The reference sync needs a photo from selectedDocument() besides a photo to change; the
    // other clock commands need only the latter.
    actions.syncWithReference->setEnabled(selectedDocument() && hasEditTarget());
    actions.changeTimeZone->setEnabled(hasEditTarget());
    actions.applyChange->setEnabled(hasEditTarget());
    actions.showCheckedOnly->setEnabled(true);
    actions.showCheckedOnly->setChecked(m_checkedOnly);
    actions.syncWithGps->setEnabled(hasEditTarget());
    for (QAction* action :
         {actions.datesFromNames, actions.datesFromModificationTimes, actions.copyOneDate, actions.spreadTimes})
        action->setEnabled(hasEditTarget());
    // The same list is taken by showRenameDialog, which opens nothing when it is empty.
    actions.renamePhotos->setEnabled(!m_engine.editTargetDocuments().empty());
}

// Revert to Saved says how many photos it takes back, as Save does.
QString MultiPhotoWindow::revertText() const
{
    // documentsByRightClick reports through the flag whether its photos come from a right click;
    // the text then names the clicked photo and carries no number.
    bool clicked = false;
    const ItemList targets = documentsByRightClick(&clicked);
    if (clicked)
        return tr("Re&vert Clicked Photo to Saved");
    // Targets without changes are left out: three targets with one edited give 1. At zero the
    // plain text is used, and canRevertSelection is false for the same targets.
    const int edited =
        int(std::count_if(targets.begin(), targets.end(), [](const ItemRef& item) { return item->isEdited(); }));
    return edited > 0 ? tr("Re&vert %n Photo(s) to Saved", nullptr, edited)
                      : QCoreApplication::translate("chronoscribe::MainMenu", "Re&vert to Saved");
}

bool MultiPhotoWindow::canRevertSelection() const
{
    // Where the photos come from does not matter here, hence the null pointer. An empty list gives
    // false, which turns the command off.
    const ItemList targets = documentsByRightClick(nullptr);
    return std::any_of(targets.begin(), targets.end(), [](const ItemRef& item) { return item->isEdited(); });
}

// The save thread reads the items' dates until it ends; an undo or an
// edit meanwhile would change what it writes.
void MultiPhotoWindow::undo()
{
    if (!changesLocked())
        Document::undo();
}

void MultiPhotoWindow::redo()
{
    if (!changesLocked())
        Document::redo();
}

// Gives the dates of the photo from selectedDocument(), or nothing when there is none.
std::optional<DateStrings> MultiPhotoWindow::datesToCopy() const
{
    const ItemRef item = selectedDocument();
    if (!item)
        return std::nullopt;
    // As shown: a paste reads every clock as local time.
    DateStrings shown = item->dateStrings();
    // The texts are replaced in a local copy, so the photo's own dates stay as they are.
    for (int date = 0; date < Dates::Count; ++date)
        shown[size_t(date)] = ShownDates::shown(*item->imageFile(), date, shown[size_t(date)]);
    return shown;
}

// A paste changes dates, which must not happen while photos are read, so loading rules it out even
// when rows are selected.
bool MultiPhotoWindow::canPasteDates() const
{
    return !isLoading() && m_tableView->selectionModel()->hasSelection();
}

// The paste goes to the selected photos, whether checked or not, and the panel's target mask is
// handed on with the fields.
PasteResult MultiPhotoWindow::pasteDates(const DateFields& fields)
{
    // An open cell editor is closed first, so that it cannot write its text over the pasted dates
    // afterwards.
    m_tableView->endEditing();
    return m_engine.pasteDates(selectedDocuments(), fields, m_panel->targetMask());
}

} // namespace chronoscribe
