#pragma once

#include "CHSDocument.h"
#include "CHSLoadCtr.h"
#include "CHSMultiFileEngine.h"
#include "CHSSaveWorker.h"

#include <QPointer>

#include <memory>
#include <vector>

class CHSMultiFileTableModel;
class CHSTableView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QThread;
class QPushButton;

// The window that lists many photos: a row per photo with its thumbnail, edit
// checkbox, edited mark, file name and three dates, below a panel that shifts
// or sets the dates of every photo whose edit checkbox is on.
class CHSMultiFileDoc : public CHSDocument {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<CHSFileItemDoc>;
    using ItemList = std::vector<ItemRef>;
    struct SortDescriptor {
        int column;
        bool ascending;
    };

    static constexpr int minimumWidth = 705;
    static constexpr int minimumHeight = 480;

    CHSMultiFileDoc();
    ~CHSMultiFileDoc() override;

    void setImageFiles(const CHSLoadCtr::ImageFiles& imageFiles);
    void setItemDocuments(ItemList items);
    void afterLoadMultipleFileDocs();

    const ItemList& itemDocuments() const { return m_itemDocuments; }
    QStringList fileURLs() const;
    CHSMultiFileEngine& engine() { return m_engine; }
    CHSActionMode actionMode() const { return m_actionMode; }
    bool illegalResult() const { return m_applyState.illegal; }
    const std::vector<SortDescriptor>& sortDescriptors() const { return m_sortDescriptors; }

    CHSImageFile* selectedImageFile() const override;
    ItemRef _selectedDocument() const;
    ItemList _selectedDocuments() const;
    bool hasEditedFile() const override;
    bool hasEditedFileSelected() const;
    unsigned editedFileCount() const override;
    bool saveFileAll(bool all, bool closeAfterSave, bool quitApp) override;
    bool isSaving() const override { return m_saving; }
    void commitEditing() override;
    void getTitleForAlertWhenCloseDociment(QString* title, QString* message) const override;
    bool validateMenuItem(QAction* item) override;
    void performCommand(CHSCommand command, QAction* item) override;

    // The panel.
    void changeActionMode(int tag);
    void selectTarget();
    void applyToAllFiles();
    int _editTargetMask() const;
    void _checkDateChanged();
    void validateApllyButton();

    // The table.
    void setEditTarget(int row, bool on);
    void typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld);
    void setEditStateOfFiles(bool on, bool selectedOnly);
    void restoreSelectedFiles();
    void restoreAllFiles();
    void sortByColumn(int column);
    void _sortTableView();
    void updateTableRowHeight();
    void updateFileURLAndWindowTitle();
    // The items a context-menu command acts on: the clicked row alone when it
    // lies outside the selection (clicked true), else the selection.
    ItemList pDocumentsByRightCliced(bool* clicked) const;
    void setClickedRow(int row) { m_clickedRow = row; }

    void windowDidBecomeMain() override;
    void windowWillClose() override;

    // Controls of the window, for the window's own wiring and for tests.
    QComboBox* ID_changeType = nullptr;
    QLineEdit* ID_year = nullptr;
    QLineEdit* ID_month = nullptr;
    QLineEdit* ID_day = nullptr;
    QLineEdit* ID_hour = nullptr;
    QLineEdit* ID_minute = nullptr;
    QLineEdit* ID_second = nullptr;
    QPushButton* ID_aplly = nullptr;
    QCheckBox* ID_originalCheck = nullptr;
    QCheckBox* ID_digitizedCheck = nullptr;
    QCheckBox* ID_editedCheck = nullptr;
    QLabel* ID_alertText = nullptr;
    QLabel* ID_alertView = nullptr;
    CHSTableView* ID_tableView = nullptr;
    QLabel* ID_path = nullptr;
    QProgressDialog* SS_sheet = nullptr;
    // The thread of the last save of several photos, for tests.
    QThread* saveThread() const { return m_saveThread; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // A save ended and its failure alert, if any, was dismissed.
    void didFinishSaving(int count, int failureCount);

private:
    void windowControllerDidLoadNib();
    QWidget* pMakePanel();
    QList<QLineEdit*> fields() const;
    CHSDateValues pFieldValues() const;
    bool pAnyFieldEmpty() const;
    void pClearChangeByTimeIntervalFields();
    void _changeNumberFormatter(CHSActionMode mode);
    void pSetDayMaximum();
    void controlTextDidChange(QLineEdit* field);
    void controlTextDidEndEditing(QLineEdit* field);
    void tableViewSelectionDidChange();
    void _updatePathField();
    void pSelectItems(const ItemList& items, bool scroll);
    int rowOfItem(const CHSFileItemDoc* item) const;
    void pUpdateEditedMark();
    void listSizeDidChange();
    void saveTableLayout();
    void restoreTableLayout();
    void pSaveOnWorkerThread(const ItemList& items);
    void updateSavingProgress(double percent, const QString& path);
    void afterSaving(int count, const QList<CHSSaveFailure>& failures, bool close, bool quit);
    void pShowSaveFailures(int count, const QList<CHSSaveFailure>& failures);
    void pShowSkippedDates(const std::vector<CHSItemDate>& skipped);

    CHSMultiFileEngine m_engine;
    ItemList m_itemDocuments;
    CHSMultiFileTableModel* m_model = nullptr;
    CHSActionMode m_actionMode = CHSActionMode::Forward;
    // As the engine last computed it for the panel; Apply is off until then.
    CHSApplyState m_applyState{true, false, false, false};
    unsigned m_year = 0, m_month = 0, m_day = 0;
    bool m_willClose = false;
    bool m_saving = false;
    int m_clickedRow = -1;
    std::vector<SortDescriptor> m_sortDescriptors;
    QThread* m_saveThread = nullptr;
    bool m_closeAfterSave = false;
    bool m_quitAfterSave = false;
};
