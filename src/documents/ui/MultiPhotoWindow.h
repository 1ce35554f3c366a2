#pragma once

#include "Document.h"
#include "LoadProgressDialog.h"
#include "MultiFileEngine.h"
#include "SaveWorker.h"

#include <QPointer>

#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QThread;
class QPushButton;

namespace chronoscribe {

class PhotoTableModel;
class PhotoTableView;

// The window that lists many photos: a row per photo with its thumbnail, edit
// checkbox, edited mark, file name and three dates, below a panel that shifts
// or sets the dates of every photo whose edit checkbox is on.
class MultiPhotoWindow : public Document {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<PhotoItem>;
    using ItemList = std::vector<ItemRef>;
    struct SortDescriptor {
        int column;
        bool ascending;
    };

    static constexpr int minimumWidth = 705;
    static constexpr int minimumHeight = 480;

    MultiPhotoWindow();
    ~MultiPhotoWindow() override;

    void setImageFiles(const LoadProgressDialog::ImageFiles& imageFiles);
    void setItemDocuments(ItemList items);
    void afterLoadMultipleFileDocs();

    const ItemList& itemDocuments() const { return m_itemDocuments; }
    QStringList filePaths() const;
    MultiFileEngine& engine() { return m_engine; }
    ActionMode actionMode() const { return m_actionMode; }
    bool illegalResult() const { return m_applyState.illegal; }
    const std::vector<SortDescriptor>& sortDescriptors() const { return m_sortDescriptors; }

    ImageFile* selectedImageFile() const override;
    ItemRef selectedDocument() const;
    ItemList selectedDocuments() const;
    bool hasEditedFile() const override;
    bool hasEditedFileSelected() const;
    unsigned editedFileCount() const override;
    QStringList photoPaths() const override { return filePaths(); }
    void readPhotosAgain() override { m_engine.readAgain(); }
    bool saveFileAll(bool all, bool closeAfterSave, bool quitApp) override;
    bool isSaving() const override { return m_saving; }
    void commitEditing() override;
    void closeAlertTitle(QString* title, QString* message) const override;
    bool validateMenuItem(QAction* item) override;
    void performCommand(MenuCommand command, QAction* item) override;

    // The panel.
    void changeActionMode(int tag);
    void selectTarget();
    void applyToAllFiles();
    int editTargetMask() const;
    void checkDateChanged();
    void validateApplyButton();

    // The table.
    void setEditTarget(int row, bool on);
    void typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld);
    void setEditStateOfFiles(bool on, bool selectedOnly);
    void restoreSelectedFiles();
    void restoreAllFiles();
    void sortByColumn(int column);
    void sortTableView();
    void updateTableRowHeight();
    void updateFilePathAndWindowTitle();
    // The items a context-menu command acts on: the clicked row alone when it
    // lies outside the selection (clicked true), else the selection.
    ItemList documentsByRightClick(bool* clicked) const;
    void setClickedRow(int row) { m_clickedRow = row; }

    void windowDidBecomeMain() override;
    void windowWillClose() override;

    // Controls of the window, for the window's own wiring and for tests.
    QComboBox* m_modePopUp = nullptr;
    QLineEdit* m_yearField = nullptr;
    QLineEdit* m_monthField = nullptr;
    QLineEdit* m_dayField = nullptr;
    QLineEdit* m_hourField = nullptr;
    QLineEdit* m_minuteField = nullptr;
    QLineEdit* m_secondField = nullptr;
    QPushButton* m_applyButton = nullptr;
    QCheckBox* m_originalCheck = nullptr;
    QCheckBox* m_digitizedCheck = nullptr;
    QCheckBox* m_editedCheck = nullptr;
    QLabel* m_alertText = nullptr;
    QLabel* m_alertIcon = nullptr;
    PhotoTableView* m_tableView = nullptr;
    QLabel* m_pathLabel = nullptr;
    QProgressDialog* m_saveProgress = nullptr;
    // The thread of the last save of several photos, for tests.
    QThread* saveThread() const { return m_saveThread; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A save ended and its failure alert, if any, was dismissed.
    void didFinishSaving(int count, int failureCount);

private:
    void buildWidgets();
    QWidget* makePanel();
    QList<QLineEdit*> fields() const;
    DateValues fieldValues() const;
    bool anyFieldEmpty() const;
    void clearChangeByTimeIntervalFields();
    void changeNumberFormatter(ActionMode mode);
    void setDayMaximum();
    void controlTextDidChange(QLineEdit* field);
    void controlTextDidEndEditing(QLineEdit* field);
    void tableViewSelectionDidChange();
    void updatePathField();
    void selectItems(const ItemList& items, bool scroll);
    int rowOfItem(const PhotoItem* item) const;
    void updateEditedMark();
    void listSizeDidChange();
    void saveTableLayout();
    void restoreTableLayout();
    void saveOnWorkerThread(const ItemList& items);
    void updateSavingProgress(double percent, const QString& path);
    void afterSaving(int count, const QList<SaveFailure>& failures, bool close, bool quit);
    void showSaveFailures(int count, const QList<SaveFailure>& failures);
    void showSkippedDates(const std::vector<ItemDate>& skipped);

    MultiFileEngine m_engine;
    ItemList m_itemDocuments;
    PhotoTableModel* m_model = nullptr;
    ActionMode m_actionMode = ActionMode::Forward;
    // As the engine last computed it for the panel; Apply is off until then.
    ApplyState m_applyState{true, false, false, false};
    unsigned m_year = 0, m_month = 0, m_day = 0;
    bool m_willClose = false;
    bool m_saving = false;
    int m_clickedRow = -1;
    std::vector<SortDescriptor> m_sortDescriptors;
    QThread* m_saveThread = nullptr;
    bool m_closeAfterSave = false;
    bool m_quitAfterSave = false;
};

} // namespace chronoscribe
