#pragma once

#include "CHSOpenErrorInfo.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CHSImageFile;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of photos loading into one window. The photos are read
// on worker threads, several at once; the window shows how far it got and
// offers Cancel.
class CHSLoadCtr : public QDialog {
    Q_OBJECT
public:
    using ImageFiles = std::vector<std::shared_ptr<CHSImageFile>>;

    // How long a loading runs before its window shows.
    static int showDelayMilliseconds;

    CHSLoadCtr();
    ~CHSLoadCtr() override;

    // Loads the photos; errorFileURLs are failures of the same request found before.
    void loadFiles(const QStringList& photos, const QList<CHSOpenErrorInfo>& errorFileURLs);
    void cancel();
    // The window's controls, made when the loading has run for a moment.
    void makeWindow();
    bool isCancelled() const { return m_cancelOpen; }

    QProgressBar* LF_indicator = nullptr;
    QLabel* LF_title = nullptr;
    QLabel* LF_percent = nullptr;
    QLabel* LF_percentMark = nullptr;
    QLabel* LF_directoryPath = nullptr;
    QPushButton* LF_cancelButton = nullptr;

signals:
    // On the main thread when every photo was visited or the loading was
    // cancelled; the failures include those handed to loadFiles.
    void didLoadPhotoDocs(CHSLoadCtr::ImageFiles imageFiles, QList<CHSOpenErrorInfo> errorFileInfos,
                          bool cancelled);

protected:
    void reject() override;

private:
    void pShowCancelled();
    void openDocumentWithFileInfos(const QStringList& photos);
    void pMakePhotoDocsOnBackground(QStringList photos);
    void updateProgress(int done);
    void centeringOnMainScreen();

    QList<CHSOpenErrorInfo> m_errorFileInfosFromDocCtr;
    std::atomic<bool> m_cancelOpen{false};
    int m_fileCount = 0;
    int m_done = 0;
    bool m_finished = false;
    std::thread m_worker;
};
