/*
 * Lists the saves that SaveHistory reports for a document's photos and undoes the selected one.
 * refresh() fills the rows and stores in each the values that the button and the undo need later,
 * so neither asks the journal again. Selecting a row decides whether the button is enabled; a
 * click runs undoChosenSave(), which asks, undoes, has the document read its photos again, reports
 * the outcome and then rebuilds the list.
 */
#include "ui/application/SavedChangesDialog.h"

#include "journal/WindowSaveCommand.h"
#include "saving/SaveHistory.h"
#include "ui/application/AppController.h"
#include "ui/application/Document.h"
#include "ui/application/MessageBoxList.h"
#include "ui/placement/WindowPlacement.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace chronoscribe {

SavedChangesDialog::SavedChangesDialog(Document* document, QWidget* parent)
    : QDialog(parent), m_document(document), m_list(new QTreeWidget(this))
{
    setWindowTitle(tr("Saved Changes"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(tr("The saves that changed photos of this window. Undoing one puts back the dates of "
                               "each photo that still holds what it saved."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_list->setColumnCount(5);
    m_list->setHeaderLabels({tr("Save"), tr("When"), tr("Change"), tr("Where"), tr("Photos")});
    m_list->setRootIsDecorated(false);
    // The time is never cut off; the change and the folders share the rest.
    for (const int column : {0, 1, 4})
        m_list->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(3, QHeaderView::Stretch);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Set before the connections and before refresh(), since updateUndoButton() uses m_undo
    // without checking it.
    m_undo = buttons->addButton(tr("Undo Save"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_undo, &QPushButton::clicked, this, &SavedChangesDialog::undoChosenSave);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &SavedChangesDialog::updateUndoButton);
    resize(760, 320);
    WindowPlacement::remember(this, QStringLiteral("SavedChanges"), WindowPlacement::What::Size);
    refresh();
}

// The document must not be null here, as its window becomes the parent. Since exec() runs an event
// loop, the document could go away while the dialog is open; m_document then reads as null.
void SavedChangesDialog::showFor(Document* document)
{
    SavedChangesDialog dialog(document, document->window());
    dialog.exec();
}

void SavedChangesDialog::refresh()
{
    m_list->clear();
    QString reason;
    const std::vector<JournalSummary> saves = SaveHistory::touching(
        m_document ? m_document->photoPaths() : QStringList(), &reason);
    // The texts are for reading only; what the undo works with is kept in the user roles of column
    // 0.
    for (const JournalSummary& save : saves) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, QString::number(save.id));
        // Seconds are put into the locale's short format, so that two saves within one minute can
        // be told apart: "h:mm AP" becomes "h:mm:ss AP".
        row->setText(1, QLocale().toString(save.when.toLocalTime(), QLocale().dateTimeFormat(QLocale::ShortFormat)
                                                                       .replace(QStringLiteral(":mm"), QStringLiteral(":mm:ss"))));
        const QString command = WindowSaveCommand::shown(save.command, save.firstPhoto, save.lastPhoto);
        // A finished save shows its command alone; otherwise inProgress tells a save still running
        // from one that was cut short.
        row->setText(2, save.finished         ? command
                        : save.inProgress ? tr("%1 (in progress)").arg(command)
                                          : tr("%1 (interrupted)").arg(command));
        row->setToolTip(2, row->text(2));
        row->setText(3, save.folders.join(QStringLiteral("; ")));
        row->setToolTip(3, save.folders.join(QLatin1Char('\n')));
        // That nothing was written comes before the undone mark, and then no count is shown.
        row->setText(4, save.wroteNothing ? tr("nothing written")
                        : save.undone     ? tr("%n (undone)", nullptr, save.photoCount)
                                          : QString::number(save.photoCount));
        // The roles are read back by number: UserRole is the id, +1 whether the save can be
        // undone, +2 the photo count and +3 whether it renamed photos. A change here must be made
        // in updateUndoButton() and undoChosenSave() too.
        row->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(save.id));
        row->setData(0, Qt::UserRole + 1, save.finished && !save.wroteNothing);
        row->setData(0, Qt::UserRole + 2, save.photoCount);
        row->setData(0, Qt::UserRole + 3, save.renames);
    }
    if (!reason.isEmpty())
        QMessageBox::warning(this, windowTitle(), reason);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    // With no saves listed no row becomes current, so this call is what disables the button.
    updateUndoButton();
}

void SavedChangesDialog::updateUndoButton()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    m_undo->setEnabled(row && row->data(0, Qt::UserRole + 1).toBool());
}

// The window's unsaved dates would be lost when it reads its photos again,
// so they are saved or restored first.
void SavedChangesDialog::undoChosenSave()
{
    const QTreeWidgetItem* row = m_list->currentItem();
    if (!row || !m_document)
        return;
    if (m_document->hasEditedFile()) {
        QMessageBox box(QMessageBox::Warning, windowTitle(), tr("This window holds unsaved changes."), QMessageBox::Ok,
                        this);
        box.setInformativeText(tr("Save them or restore the photos, then undo the save."));
        box.exec();
        return;
    }
    // Copied out of the row, because refresh() deletes the rows.
    const uint64_t id = row->data(0, Qt::UserRole).toULongLong();
    const int photos = row->data(0, Qt::UserRole + 2).toInt();
    QMessageBox ask(QMessageBox::Question, windowTitle(), tr("Undo save %1?").arg(id), QMessageBox::NoButton, this);
    ask.setInformativeText(row->data(0, Qt::UserRole + 3).toBool()
                               ? tr("The names of %n photo(s) are put back, each that still has the name the save "
                                    "gave it.",
                                    nullptr, photos)
                               : tr("The dates of %n photo(s) are put back, each where it still holds what the save "
                                    "wrote.",
                                    nullptr, photos));
    // The answer is read by comparing the clicked button with this pointer. Enter confirms, as
    // this is the default button; Escape counts as Cancel and leaves everything as it was.
    QPushButton* undo = ask.addButton(tr("Undo"), QMessageBox::AcceptRole);
    ask.addButton(QMessageBox::Cancel);
    ask.setDefaultButton(undo);
    ask.exec();
    if (ask.clickedButton() != undo)
        return;
    // The order matters: the names that changed are passed on before the photos are read again,
    // and the list is rebuilt last, because refresh() asks for saves by the document's current
    // paths.
    const SaveHistory::Report report = SaveHistory::undo(id);
    m_document->app().followRenames(report.renamed);
    m_document->readPhotosAgain();
    showOutcome(id, report);
    refresh();
}

// Tells of three outcomes: all put back, some put back, or none. tr() fills %n first and arg()
// then fills %1, so id 12 with 3 photos written gives "Save 12 was undone: 3 photo(s) put back."
void SavedChangesDialog::showOutcome(uint64_t id, const SaveHistory::Report& report)
{
    if (report.ok()) {
        QMessageBox done(QMessageBox::Information, windowTitle(),
                         tr("Save %1 was undone: %n photo(s) put back.", nullptr, report.photosWritten).arg(id),
                         QMessageBox::Ok, this);
        done.exec();
        return;
    }
    const QString text = report.photosWritten > 0
        ? tr("Save %1 was undone in %n photo(s); these were left as they are:", nullptr, report.photosWritten).arg(id)
        : tr("Save %1 was not undone.").arg(id);
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    // The cause may be this program's own later save, which can be undone.
    const QString lead = report.laterSave != 0
        ? tr("Save %1 changed these photos later. Undo save %1 first.").arg(report.laterSave)
        : QString();
    // The lead is empty when laterSave is 0. Otherwise one arg() fills both places of %1: for 15
    // it reads "Save 15 changed these photos later. Undo save 15 first."
    MessageBoxList::put(box, lead, report.problems);
    box.exec();
}

} // namespace chronoscribe
