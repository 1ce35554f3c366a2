#include "ui/application/SavedChangesDialog.h"

#include "saving/SaveHistory.h"
#include "ui/application/Document.h"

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
    m_list->setColumnCount(4);
    m_list->setHeaderLabels({tr("Save"), tr("When"), tr("Change"), tr("Photos")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    layout->addWidget(m_list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    m_undo = buttons->addButton(tr("Undo Save"), QDialogButtonBox::ActionRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_undo, &QPushButton::clicked, this, &SavedChangesDialog::undoChosenSave);
    connect(m_list, &QTreeWidget::currentItemChanged, this, &SavedChangesDialog::updateUndoButton);
    resize(560, 320);
    refresh();
}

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
    for (const JournalSummary& save : saves) {
        auto* row = new QTreeWidgetItem(m_list);
        row->setText(0, QString::number(save.id));
        row->setText(1, QLocale().toString(save.when.toLocalTime(), QLocale::ShortFormat));
        row->setText(2,
                     save.finished         ? save.command
                         : save.inProgress ? tr("%1 (in progress)").arg(save.command)
                                           : tr("%1 (interrupted)").arg(save.command));
        row->setText(3, QString::number(save.photoCount));
        row->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(save.id));
        row->setData(0, Qt::UserRole + 1, save.finished);
    }
    if (!reason.isEmpty())
        QMessageBox::warning(this, windowTitle(), reason);
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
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
    const uint64_t id = row->data(0, Qt::UserRole).toULongLong();
    const SaveHistory::Report report = SaveHistory::undo(id);
    m_document->readPhotosAgain();
    if (!report.ok()) {
        const QString text = report.photosWritten > 0
            ? tr("Save %1 was undone in %n photo(s); these were left as they are:", nullptr, report.photosWritten)
                  .arg(id)
            : tr("Save %1 was not undone.").arg(id);
        QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
        box.setInformativeText(report.problems.join(QLatin1Char('\n')));
        box.exec();
    }
    refresh();
}

} // namespace chronoscribe
