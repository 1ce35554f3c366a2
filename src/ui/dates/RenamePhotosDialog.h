#pragma once

#include "engines/DateRenames.h"
#include "engines/MultiFileEngine.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace chronoscribe {

// "Rename Photos from Dates…": the checked photos named after their dates by
// a template (a few ready-made, or the user's own), with a preview of each
// file's old and new name (companions and sidecars among them) or why a
// photo gets none. OK hands the renames to the window, which makes them as
// one save. Window-modal; it reads the photos and their folders, and moves
// nothing.
class RenamePhotosDialog : public QDialog {
    Q_OBJECT
public:
    RenamePhotosDialog(QWidget* parent, MultiFileEngine::ItemList photos);

    // The ready-made templates, the first the one chosen at first.
    static const QStringList& readyMade();
    QString templateText() const;
    // The renames of the template as it stands, planned from the folders as
    // they are now; none for a template that gives no names.
    DateRenames::Plan plan() const;

private:
    void refresh();
    // The photos to name, and why each one with unsaved dates gets no name.
    std::vector<DateRenames::Photo> photosToName(std::vector<DateRenames::Refusal>* unsaved) const;
    void addRow(const QString& path, const QString& newName, const QString& note);

    MultiFileEngine::ItemList m_photos;
    QComboBox* m_template = nullptr;
    QLabel* m_summary = nullptr;
    QTreeWidget* m_preview = nullptr;
    QPushButton* m_okButton = nullptr;
};

} // namespace chronoscribe
