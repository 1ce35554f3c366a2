#pragma once

#include "library/PhotoSelection.h"

#include <QObject>

#include <memory>
#include <optional>

class QAction;
class QLabel;
class QTableView;
class QWidget;

namespace chronoscribe {

class ImageFile;
class ShadedInfoTableModel;

// The application's information window: a floating window listing the metadata of the
// photo the user works on, group by group. It follows the front document
// window, the selection of a multi-photo window and the saves of the photo
// it shows, and the edits of that photo for the values its twins will get.
class InfoWindow : public QObject {
    Q_OBJECT
public:
    InfoWindow();
    ~InfoWindow() override;

    QWidget* window() const { return m_window; }
    bool isVisible() const;
    ShadedInfoTableModel* dataSource() const { return m_dataSource; }

    std::shared_ptr<ImageFile> imageFile() const;
    void setImageFile(std::shared_ptr<ImageFile> file);
    // The title never follows a document.
    void synchronizeWindowTitleWithDocumentName() {}

    void documentDidChange(QObject* document);
    void imageFileDidChangeNotification(ImageFile* file);
    void imageFileDidSave(ImageFile* file);
    void imageFileDidEdit(ImageFile* file);

    QTableView* tableView() const { return m_tableView; }
    // Puts the selected rows on the clipboard, one "Title<TAB>Value" line each.
    void copy();
    QAction* copyAction() const { return m_copyAction; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void windowDidLoad();
    static std::optional<PhotoSelection::Pending> pendingOf(const ImageFile& file);
    void addCopyAction();
    void fitRowsToFont();
    void showReadError();

    QWidget* m_window = nullptr;
    QTableView* m_tableView = nullptr;
    QLabel* m_readError = nullptr;
    ShadedInfoTableModel* m_dataSource = nullptr;
    QAction* m_copyAction = nullptr;
};

} // namespace chronoscribe
