/*
 * Turns what the user enters in the panel, the table and the sheets into date changes made by the
 * engine. Panel input goes through checkDateChanged, which keeps the engine's verdict in
 * m_applyState, and applyToAllFiles acts on that verdict. Check marks are set on the items
 * directly, and the table is then reloaded and sorted again. A sheet hands over its change when
 * accepted, and a date typed in a cell goes to the engine at once. While a save or a load runs,
 * changesLocked holds these changes back.
 */
#include "ui/multiphoto/MultiPhotoWindow.h"

#include "engines/ClockBatch.h"
#include "engines/UndoStack.h"
#include "presentation/IntervalTexts.h"
#include "ui/clock/ClockDialog.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/multiphoto/SkippedDatesAlert.h"
#include "ui/placement/WindowPlacement.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace chronoscribe {

// ---- the panel

ActionMode MultiPhotoWindow::actionMode() const
{
    return m_panel->actionMode();
}

void MultiPhotoWindow::changeActionMode(ActionMode mode)
{
    m_panel->setActionMode(mode);
}

// The panel's change signals lead here, so m_applyState follows what is typed. Code that alters
// the fields itself, as applyToAllFiles does after a shift, calls this too.
void MultiPhotoWindow::checkDateChanged()
{
    m_applyState = m_engine.checkDateChanged(m_panel->actionMode(), m_panel->values(), m_panel->targetMask(),
                                             !m_panel->anyFieldEmpty());
    // One Enter must not set every photo to the moment Set Time was chosen,
    // nor to what was left of a refused keystroke.
    if (m_panel->isSetTimeUntouched() || m_panel->hasRefusedInput())
        m_applyState.applyEnabled = false;
    if (m_applyState.beep)
        QApplication::beep();
    validateApplyButton();
}

void MultiPhotoWindow::validateApplyButton()
{
    // Works on a copy: loading only masks the button, and m_applyState keeps the engine's verdict
    // for the next call once loading is over.
    ApplyState state = m_applyState;
    if (isLoading())
        state.applyEnabled = false;
    m_panel->setApplyState(state);
}

bool MultiPhotoWindow::changesLocked() const
{
    return isSaving() || isLoading();
}

void MultiPhotoWindow::applyToAllFiles()
{
    if (changesLocked())
        return;
    // Open editors are closed first, so that a date still being typed in a cell is dealt with
    // before the panel's change is applied to the photos.
    m_tableView->endEditing();
    // Read before finishEditing, so it tells of the typing as it stood when Apply was asked for.
    // The verdict in m_applyState is read after it, when the fields hold their final values.
    const bool refused = m_panel->hasRefusedInput();
    m_panel->finishEditing();
    if (refused || !m_applyState.applyEnabled)
        return;
    std::vector<ItemDate> skipped;
    const ActionMode mode = m_panel->actionMode();
    const DateValues values = m_panel->values();
    int photos = 0;
    const bool changed = m_engine.applyToAllFiles(mode, values, m_panel->targetMask(), &skipped, &photos);
    if (changed)
        rememberApplied(mode, values, photos);
    // A shift adds up when applied twice, so its amounts are cleared and the verdict is computed
    // anew. Setting a time again gives the same dates, so those fields stay.
    if (changed && mode != ActionMode::SetTime) {
        m_panel->clearFields();
        checkDateChanged();
    }
    if (changed)
        m_panel->forgetTyping();
    // Shown even when nothing changed, as every date may have been skipped.
    if (!skipped.empty())
        SkippedDatesAlert::show(window(), skipped);
    m_panel->focusFirstField();
}

void MultiPhotoWindow::rememberApplied(ActionMode mode, const DateValues& values, int photos)
{
    // The stack's index counts the steps done, so the newest done one is at index - 1: with index
    // 3 it is command(2). At index 0 there is none to remember.
    const QUndoCommand* step = undoStack()->index() > 0 ? undoStack()->command(undoStack()->index() - 1) : nullptr;
    if (!step)
        return;
    QString text;
    if (mode == ActionMode::SetTime)
        text = tr("Last applied: set to %1, to %n photo(s)", nullptr, photos).arg(fixedDateTimeString(values));
    else if (mode == ActionMode::Forward)
        text = tr("Last applied: forward by %1, to %n photo(s)", nullptr, photos).arg(IntervalTexts::amounts(values));
    else
        text = tr("Last applied: backward by %1, to %n photo(s)", nullptr, photos).arg(IntervalTexts::amounts(values));
    m_applied.push_back({step, text});
    // The stack's indexChanged was emitted before this entry existed, so the text is brought up to
    // date here.
    showLastApplied();
}

// Steps gone from the stack (undone and replaced, or cleared by a save) are
// forgotten before any new step could take their place in memory.
void MultiPhotoWindow::showLastApplied()
{
    const QUndoStack* stack = undoStack();
    // Compares addresses only: a remembered step may already be deleted, so it must not be read
    // through.
    const auto positionOf = [stack](const QUndoCommand* step) {
        for (int i = 0; i < stack->count(); ++i)
            if (stack->command(i) == step)
                return i;
        return -1;
    };
    std::erase_if(m_applied, [&](const Applied& applied) { return positionOf(applied.step) < 0; });
    QString text;
    // Newest first, stopping at the first step that is done. With remembered steps at positions 0
    // and 2 and the index at 2, the second is undone and the text of the first shows; a redo moves
    // the index to 3 and brings back the second.
    for (auto it = m_applied.rbegin(); it != m_applied.rend() && text.isNull(); ++it)
        if (positionOf(it->step) < stack->index())
            text = it->text;
    m_panel->showLastApplied(text);
}

// ---- the table

void MultiPhotoWindow::setEditTarget(int row, bool on)
{
    if (changesLocked() || row < 0 || row >= int(m_itemDocuments.size()))
        return;
    const ItemRef& item = m_itemDocuments[size_t(row)];
    if (!item->hasChangeableDates())
        return;
    item->setEdit(on);
    // Reloaded before the sort, after which this row may hold another photo.
    m_model->reloadRow(row);
    sortTableView();
}

void MultiPhotoWindow::setEditStateOfFiles(bool on, FileScope scope)
{
    if (changesLocked())
        return;
    const ItemList items = scope == FileScope::Selected ? selectedDocuments() : m_itemDocuments;
    // Check All and Uncheck All leave the photos of other cameras, hidden, as they are.
    for (const ItemRef& item : items)
        if (isOfShownCamera(*item))
            item->setEdit(on && item->hasChangeableDates());
    m_model->reloadAll();
    sortTableView();
}

void MultiPhotoWindow::toggleEditStateOfSelection()
{
    const ItemList selected = selectedDocuments();
    // Photos without changeable dates count as on. They can never be checked, so one of them in
    // the selection would otherwise keep the others from being switched off.
    const bool allOn = std::all_of(selected.begin(), selected.end(),
                                   [](const ItemRef& item) { return item->isEdit() || !item->hasChangeableDates(); });
    setEditStateOfFiles(!allOn, FileScope::Selected);
}

void MultiPhotoWindow::checkFromSelection(bool sameCamera)
{
    if (changesLocked())
        return;
    if (sameCamera)
        ClockBatch::checkSameCamera(m_itemDocuments, selectedDocuments());
    else
        ClockBatch::checkOnly(m_itemDocuments, selectedDocuments());
    m_model->reloadAll();
    sortTableView();
}

ClockDialog* MultiPhotoWindow::clockDialog() const
{
    // The field can hold a sheet of another class; the cast then gives null, as it does when no
    // sheet is open.
    return qobject_cast<ClockDialog*>(m_clockDialog.data());
}

void MultiPhotoWindow::showClockDialog(ClockDialog::Correction correction)
{
    if (changesLocked() || m_clockDialog)
        return;
    // Done before the targets are gathered, so that the sheet starts from dates no longer being
    // edited.
    m_tableView->endEditing();
    openChangeSheet(ClockDialog::forCorrection(correction, window(), m_engine, m_panel->targetMask(),
                                               m_engine.editTargetDocuments(), selectedDocument()));
}

void MultiPhotoWindow::showDatesDialog(DatesDialog::Source source)
{
    if (changesLocked() || m_clockDialog)
        return;
    m_tableView->endEditing();
    openChangeSheet(
        DatesDialog::forSource(source, window(), m_engine, m_panel->targetMask(), m_engine.editTargetDocuments()));
}

void MultiPhotoWindow::openChangeSheet(ClockDialog* dialog)
{
    if (!dialog)
        return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The sheet stays open while the event loop runs, so the lock is asked again on OK. Skipped
    // dates are reported even if no change was applied.
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (!changesLocked() && !dialog->change().isEmpty())
            m_engine.applyBatchChange(dialog->change());
        if (!dialog->change().skipped.empty())
            SkippedDatesAlert::show(window(), dialog->change().skipped);
    });
    // This pointer becomes null when the closed sheet is deleted, which lets the next one open.
    m_clockDialog = dialog;
    // Each kind of sheet keeps the size the user gave it, by its class.
    WindowPlacement::remember(dialog,
                              QString::fromLatin1(dialog->metaObject()->className()).section(QStringLiteral("::"), -1),
                              WindowPlacement::What::Size);
    dialog->open();
}

void MultiPhotoWindow::typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld)
{
    if (row < 0 || row >= int(m_itemDocuments.size()))
        return;
    // A copy, not a reference into the list: an accepted date can sort the list while the item is
    // still in use.
    const ItemRef item = m_itemDocuments[size_t(row)];
    if (changesLocked()) {
        // Puts the stored date back in the cell in place of the typed text.
        m_model->reloadRow(row);
        return;
    }
    // Typed text is tried as it stands, then once more with seconds: 2026:07:15 08:30 becomes
    // 2026:07:15 08:30:00. Only a second refusal beeps, and values that are not strings get no
    // second try.
    auto result = m_engine.changeTypedDate(item, date, typed, shiftHeld);
    // A time typed to the minute means its first second, as a clock shows it.
    if (result == TypedDateResult::Rejected && typed.typeId() == QMetaType::QString)
        result = m_engine.changeTypedDate(item, date, typed.toString() + QStringLiteral(":00"), shiftHeld);
    if (result == TypedDateResult::Rejected) {
        QApplication::beep();
        m_model->reloadRow(row);
        // Said where it was typed, once the cell's editor has closed (its
        // focus change would take the tip away at once).
        const QString text = tr("“%1” is no date and time. Type one as 2026:07:15 08:30:00.").arg(typed.toString());
        // The view is the timer's context, so the call is dropped if the view goes first.
        QTimer::singleShot(0, m_tableView, [this, row, date, text] {
            const QModelIndex cell = m_model->index(row, PhotoTableModel::DateTimeOriginal + date);
            QToolTip::showText(m_tableView->viewport()->mapToGlobal(m_tableView->visualRect(cell).bottomLeft()), text,
                               m_tableView);
        });
    }
}

MultiPhotoWindow::ItemList MultiPhotoWindow::documentsByRightClick(bool* clicked) const
{
    // A clicked row of -1, as outside a context menu, falls back to the selection. With rows 2 and
    // 3 selected, a click on row 5 gives that photo alone, and a click on row 3 gives both.
    const bool outside = m_clickedRow >= 0 && m_clickedRow < int(m_itemDocuments.size())
        && !m_tableView->selectionModel()->isRowSelected(m_clickedRow, {});
    if (clicked)
        *clicked = outside;
    if (outside)
        return {m_itemDocuments[size_t(m_clickedRow)]};
    return selectedDocuments();
}

} // namespace chronoscribe
