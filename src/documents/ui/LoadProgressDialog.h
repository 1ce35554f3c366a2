#pragma once

#include "OpenError.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;

namespace chronoscribe {

class ImageFile;

// The progress window of photos loading into one window. The photos are read
// on worker threads, several at once; the window shows how far it got and
// offers Cancel.
class LoadProgressDialog : public QDialog {
    Q_OBJECT
public:
    using ImageFiles = std::vector<std::shared_ptr<ImageFile>>;

    // How long a loading runs before its window shows.
    static int showDelayMilliseconds;

    LoadProgressDialog();
    ~LoadProgressDialog() override;

    // Loads the photos; earlierErrors are failures of the same request found before.
    void loadFiles(const QStringList& photos, const QList<OpenError>& earlierErrors);
    void cancel();
    // The window's controls, made when the loading has run for a moment.
    void makeWindow();
    bool isCancelled() const { return m_cancelOpen; }

signals:
    // On the main thread when every photo was visited or the loading was
    // cancelled; the failures include those handed to loadFiles.
    void didLoadPhotoDocs(LoadProgressDialog::ImageFiles imageFiles, QList<OpenError> errorFileInfos, bool cancelled);

protected:
    void reject() override;

private:
    void showCancelled();
    void openDocumentWithFileInfos(const QStringList& photos);
    void makePhotoItemsInBackground(QStringList photos);
    void updateProgress(int done);
    void centeringOnMainScreen();

    QProgressBar* m_progressBar = nullptr;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_percentLabel = nullptr;
    QLabel* m_percentMarkLabel = nullptr;
    QLabel* m_pathLabel = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QList<OpenError> m_earlierErrors;
    std::atomic<bool> m_cancelOpen{false};
    int m_fileCount = 0;
    int m_done = 0;
    bool m_finished = false;
    std::thread m_worker;
};

} // namespace chronoscribe
