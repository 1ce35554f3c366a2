#pragma once

#include "engines/DateRenames.h"
#include "engines/MultiFileEngine.h"
#include "library/OpenError.h"
#include "saving/SaveWorker.h"
#include "ui/application/Document.h"
#include "ui/application/FinishNotice.h"
#include "ui/clock/ClockDialog.h"
#include "ui/dates/DatesDialog.h"
#include "ui/multiphoto/PhotoSortOrder.h"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QDialog;
class QLabel;
class QThread;
class QUndoCommand;

namespace chronoscribe {

class CameraFilterBar;
class ChangePanel;
class LoadProgressBar;
class PhotoLoader;
class PhotoTableModel;
class PhotoTableView;
class RenamePhotosDialog;
class SaveController;

// The window that lists many photos: a row per photo with its thumbnail, edit
// checkbox, edited mark, file name and three dates, below a panel that shifts
// or sets the dates of every photo whose edit checkbox is on.
class MultiPhotoWindow : public Document {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<PhotoItem>;
    using ItemList = std::vector<ItemRef>;
    using SortDescriptor = PhotoSortOrder::Descriptor;

    static constexpr int minimumWidth = 705;
    static constexpr int minimumHeight = 480;
    // The name its place and its columns are remembered under.
    static constexpr char windowKind[] = "MultiPhoto";

    explicit MultiPhotoWindow(AppController& app);
    ~MultiPhotoWindow() override;

    using ImageFiles = std::vector<std::shared_ptr<ImageFile>>;
    void setImageFiles(const ImageFiles& imageFiles);
    void setItemDocuments(ItemList items);
    void afterLoadMultipleFileDocs();

    // Reads the photos on worker threads and lists them as they come, in the
    // window's order, with the progress at the window's foot. The window
    // shows with its first photos (or, when none has come, after
    // showDelayMilliseconds). Dates cannot be changed until every photo is
    // read; Cancel and closing the window stop the reading.
    void loadPhotos(const QStringList& photos);
    bool isLoading() const;
    static int showDelayMilliseconds;

    const ItemList& itemDocuments() const { return m_itemDocuments; }
    QStringList filePaths() const;
    MultiFileEngine& engine() { return m_engine; }
    ActionMode actionMode() const;
    bool illegalResult() const { return m_applyState.illegal; }
    const std::vector<SortDescriptor>& sortDescriptors() const { return m_sortOrder.descriptors(); }

    ImageFile* selectedImageFile() const override;
    std::optional<Pending> pendingOf(const ImageFile& file) const override;
    ItemRef selectedDocument() const;
    ItemList selectedDocuments() const;
    bool hasEditedFile() const override;
    bool hasEditedFileSelected() const;
    unsigned editedFileCount() const override;
    QStringList photoPaths() const override { return filePaths(); }
    void readPhotosAgain() override { m_engine.readAgain(); }
    void followRenames(const std::vector<std::pair<QString, QString>>& renamed) override;
    bool saveFileAll(const SaveOptions& options) override;
    bool isSaving() const override;
    void commitEditing() override;
    void closeAlertTitle(QString* title, QString* message) const override;
    void updateActions(const MenuActions& actions) const override;
    void undo() override;
    void redo() override;
    std::optional<DateStrings> datesToCopy() const override;
    bool canPasteDates() const override;
    // The selected photos get the dates for the panel's targets.
    PasteResult pasteDates(const DateFields& fields) override;

    // The panel.
    void changeActionMode(ActionMode mode);
    void applyToAllFiles();
    void checkDateChanged();

    // The table.
    void setEditTarget(int row, bool on);
    void typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld);
    enum class FileScope {
        All,
        Selected
    };
    void setEditStateOfFiles(bool on, FileScope scope);
    // Space: the selected rows' edit flags all go on, or off when all are on.
    void toggleEditStateOfSelection();
    // Revert to Saved: the selected photos (or the clicked one) get back the
    // dates their files hold, as one undo step.
    void restoreSelectedFiles();
    // The edit flags from the selection: only the selected photos, or every
    // photo of their cameras.
    void checkFromSelection(bool sameCamera);
    // Opens a clock correction sheet on the checked photos; OK applies its
    // change as one undo step.
    void showClockDialog(ClockDialog::Correction correction);
    // Opens a sheet of dates from elsewhere on the checked photos, as a clock
    // correction's.
    void showDatesDialog(DatesDialog::Source source);
    ClockDialog* clockDialog() const;
    // Opens the sheet that names the checked photos after their dates; its OK
    // renames them (with their companions and sidecars) as one save, and the
    // rows follow the new names.
    void showRenameDialog();
    RenamePhotosDialog* renameDialog() const;
    // Every photo of the window, as one undo step; asked first when some of
    // the photos it changes are hidden by the camera filter.
    void restoreAllFiles();
    // Reads every photo again from its file, after another program changed
    // it: unsaved changes are dropped only once the user agreed, and the
    // undo steps go, as they refer to what was read before.
    void reloadFromDisk();
    // Reads the photos again without asking, and names those that cannot be.
    void readPhotosAgain(const ItemList& items);
    void sortByColumn(int column);
    void sortTableView();
    void updateTableRowHeight();
    void updateFilePathAndWindowTitle();
    // The items a context-menu command acts on: the clicked row alone when it
    // lies outside the selection (clicked true), else the selection.
    ItemList documentsByRightClick(bool* clicked) const;
    void setClickedRow(int row) { m_clickedRow = row; }
    // The Revert to Saved command of the selection or the clicked row.
    QString revertText() const;
    bool canRevertSelection() const;

    void windowDidBecomeMain() override;
    void windowWillClose() override;

    ChangePanel* changePanel() const { return m_panel; }
    CameraFilterBar* cameraFilter() const { return m_filterBar; }
    // Whether the table shows the photo: of the camera chosen, and checked
    // with View > Show Checked Photos Only.
    bool isShown(const PhotoItem& item) const;
    PhotoTableView* tableView() const { return m_tableView; }
    // The thread of the last save of several photos, for tests.
    QThread* saveThread() const;

signals:
    // A save ended and its failure alert, if any, was dismissed.
    void didFinishSaving(int count, int failureCount);
    // The loading window showed.
    void didShowWhileLoading();
    // Every photo was read (errors: the files that could not be), or the
    // loading was cancelled or its window closed.
    void didFinishLoading(const QList<OpenError>& errors, bool cancelled);

protected:
    void connectActions(MainMenu& menu) override;

private:
    // Opens a sheet whose OK applies its change as one undo step.
    void openChangeSheet(ClockDialog* dialog);
    void renamePhotos(const QString& nameTemplate, const DateRenames::Plan& plan);
    // The problems of photos that cannot be read under their new names.
    QStringList followRenamesOf(const std::vector<std::pair<QString, QString>>& renamed);
    void buildWidgets();
    void resizeToShowColumns();
    void restoreWindowSize();
    void showContextMenu(const QPoint& point);
    void validateApplyButton();
    void tableViewSelectionDidChange();
    void updatePathField();
    void selectItems(const ItemList& items, bool scroll);
    int rowOfItem(const PhotoItem* item) const;
    void updateEditedMark();
    // The checked and unsaved photos counted, once the current turn ends.
    void countPhotosSoon();
    // The last Apply stays in view while its step is done: an undo takes it
    // back to the Apply before it, a redo brings it again.
    void rememberApplied(ActionMode mode, const DateValues& values, int photos);
    void showLastApplied();
    // The rows of the photos the filters leave out are hidden; every row is
    // shown while filtering is off.
    void showRowsOfFilter(bool filtering = true);
    bool isOfShownCamera(const PhotoItem& item) const;
    bool isFiltered() const;
    void filterDidChange();
    void countCameras(const ItemList& added);
    void recountCameras();
    QString countsText() const;
    void listSizeDidChange();
    void saveTableLayout();
    void restoreTableLayout();
    void afterSaving(int count, const QList<SaveFailure>& failures);
    // A save runs or photos are still being read: nothing may change the dates.
    bool changesLocked() const;
    bool hasEditTarget() const;
    void addLoadedItems(const ItemList& items);
    void showWhileLoading();
    void loadingDidFinish(const QList<OpenError>& errors, bool cancelled);
    void cancelLoading();
    // Keeps the selection and the current row, by item, across a change of the list.
    void keepSelectionAcross(const std::function<void()>& change, bool scroll);

    MultiFileEngine m_engine;
    ItemList m_itemDocuments;
    PhotoTableModel* m_model = nullptr;
    ChangePanel* m_panel = nullptr;
    PhotoTableView* m_tableView = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLabel* m_countsLabel = nullptr;
    bool m_countsPending = false;
    bool m_checkedOnly = false;
    CameraFilterBar* m_filterBar = nullptr;
    struct Applied {
        const QUndoCommand* step;
        QString text;
    };
    std::vector<Applied> m_applied;
    std::map<CameraIdentity, int> m_cameraCounts;
    std::unique_ptr<SaveController> m_saver;
    FinishNotice m_finishNotice;
    // As the engine last computed it for the panel; Apply is off until then.
    ApplyState m_applyState{true, false, false, false};
    int m_clickedRow = -1;
    PhotoSortOrder m_sortOrder;
    SaveOptions m_saveOptions;
    QPointer<QDialog> m_clockDialog;
    std::unique_ptr<PhotoLoader> m_loader;
    LoadProgressBar* m_loadBar = nullptr;
};

} // namespace chronoscribe
