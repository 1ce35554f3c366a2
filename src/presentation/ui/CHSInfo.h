#pragma once

#include <QObject>

#include <memory>

class CHSImageFile;
class CHSShadedInfoDataSource;
class QTableView;
class QWidget;

// The one information window: a floating window listing the metadata of the
// photo the user works on, group by group. It follows the front document
// window, the selection of a multi-photo window and the saves of the photo
// it shows; nothing else changes its rows, so unsaved edits never show.
class CHSInfo : public QObject {
    Q_OBJECT
public:
    static CHSInfo& controller();
    ~CHSInfo() override;

    QWidget* window() const { return m_window; }
    // Whether the shared window exists and is on screen; never makes it.
    static bool isVisible();
    CHSShadedInfoDataSource* dataSource() const { return m_dataSource; }

    std::shared_ptr<CHSImageFile> imageFile() const;
    void setImageFile(std::shared_ptr<CHSImageFile> file);
    // The title never follows a document.
    void synchronizeWindowTitleWithDocumentName() {}

    void documentDidChange(QObject* document);
    void imageFileDidChangeNotification(CHSImageFile* file);
    void imageFileDidSave(CHSImageFile* file);

    QTableView* INF_tableView = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CHSInfo();
    void windowDidLoad();

    QWidget* m_window = nullptr;
    CHSShadedInfoDataSource* m_dataSource = nullptr;
};
