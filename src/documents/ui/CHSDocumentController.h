#pragma once

#include "CHSLoadCtr.h"
#include "CHSMultiFileDoc.h"
#include "CHSOpenErrorInfo.h"
#include "CHSOpenPanel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class CHSDocument;
class CHSSingleFileDoc;

// Turns every request to open photos into windows: folders walked, only JPEG
// and TIFF files kept, photos already open skipped, the open style chosen,
// photos loaded in the background with a progress window, and every file that
// failed reported in one alert. It owns the open documents and runs the review
// of unsaved windows when the application quits.
class CHSDocumentController : public QObject {
    Q_OBJECT
public:
    static constexpr int maxSeparateWindows = 50;
    static constexpr int maxRecentDocuments = 10;

    CHSDocumentController();
    ~CHSDocumentController() override;
    static CHSDocumentController& sharedDocumentController();

    const QList<CHSDocument*>& documents() const { return m_documents; }
    void addDocument(CHSDocument* document);
    void removeDocument(CHSDocument* document);

    // The Open command: the panel, then the chosen files and folders.
    void openDocument();
    void closeOpenPanel();
    CHSOpenPanel* openPanel() const { return m_openPanel; }
    // The entry of every request; dropped is true for files handed over by the
    // system or dropped on a window, false for the panel's choice.
    void openFiles(const QStringList& paths, bool dropped);
    QStringList pRemoveExistingURLs(const QStringList& photos) const;
    bool isDocumentOpening() const { return m_loadCtr != nullptr; }
    CHSLoadCtr* loadCtr() const { return m_loadCtr; }
    // The open style of the last request: 0 one window, 1 separate windows.
    int openStyle() const;

    void showAlertWindowWithInfos(const QList<CHSOpenErrorInfo>& infos);

    QStringList recentDocumentURLs() const;
    void clearRecentDocuments();

    bool hasEditedDocuments() const;
    void commitEditingOfAllDocuments();
    // The quit: asks each window with unsaved photos in turn, newest first.
    void reviewUnsavedDocuments();
    void reviewChangesAndQuitEnumeration(bool goOn);
    void closeAllDocumentsWithoutAsking();

    // The question for several dropped files: 0 one window, 1 separate windows,
    // -1 cancelled. Replaceable so that scripted runs need no answer.
    std::function<int(int photoCount)> askOpenStyle;

signals:
    void applicationShouldTerminateReply(bool terminate);
    // A request ended (with or without a window); the last window may have closed.
    void documentsChanged();
    void multiFileDocumentDidOpen(CHSMultiFileDoc* document);
    void singleFileDocumentDidOpen(CHSSingleFileDoc* document);

private:
    void _openDocumentsWithURLs(const QStringList& photos, int openStyle);
    // One-photo windows: made (the photos read) now, shown one after another
    // once the request's alert, if any, has been answered.
    QList<CHSOpenErrorInfo> pOpenFilesAsSeparateWindows(const QStringList& photos);
    void openWaitingSingleDocsInBackground();
    void pOpenSingleDoc(CHSSingleFileDoc* document);
    void removeWaitingSingleDocs();
    int runOpenStyleQuestion(int photoCount);
    void didLoadPhotoDocs(const CHSLoadCtr::ImageFiles& imageFiles, const QList<CHSOpenErrorInfo>& errors,
                          bool cancelled);
    void finishFileLoading();
    void addRecentDocumentURLs();

    QList<CHSDocument*> m_documents;
    QPointer<CHSOpenPanel> m_openPanel;
    QPointer<CHSLoadCtr> m_loadCtr;
    // The window of the loading under way, made before its photos arrive.
    QPointer<CHSMultiFileDoc> m_pendingMultiFileDoc;
    QStringList m_selectedURLs;
    QList<CHSSingleFileDoc*> m_waitingSingleDocs;
    bool m_reviewing = false;
};
