#pragma once

#include "saving/SaveHistory.h"

#include <QDialog>
#include <QPointer>

class QPushButton;
class QTreeWidget;

namespace chronoscribe {

class Document;

// File > Saved Changes…: the saves, newest first, that wrote any of the
// photos a window holds, and the undoing of the one chosen, after which the
// window reads its photos again. A save is undone through the journal: only
// photos that still hold what it wrote are put back; the others are named.
// Each row tells when, what, where and how many; the undo asks first, naming
// the count, and tells what it did.
class SavedChangesDialog : public QDialog {
    Q_OBJECT
public:
    explicit SavedChangesDialog(Document* document, QWidget* parent = nullptr);

    // Shows the dialog for the document's window and waits until it closes.
    static void showFor(Document* document);

    QTreeWidget* saveList() const { return m_list; }
    QPushButton* undoButton() const { return m_undo; }
    void undoChosenSave();

private:
    void refresh();
    void updateUndoButton();
    void showOutcome(uint64_t id, const SaveHistory::Report& report);

    QPointer<Document> m_document;
    QTreeWidget* m_list;
    QPushButton* m_undo;
};

} // namespace chronoscribe
