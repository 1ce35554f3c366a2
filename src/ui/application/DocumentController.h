#pragma once

#include "library/OpenError.h"
#include "ui/application/OpenDialog.h"
#include "ui/multiphoto/MultiPhotoWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace chronoscribe {

class AppController;
class Document;
class SinglePhotoWindow;

// Turns every request to open photos into windows: folders walked, only JPEG
// and TIFF files kept, photos already open skipped, the open style chosen,
// photos loaded in the background into a window that lists them as they come,
// and every file that failed reported in one alert once all were read. It owns the open documents and runs the review
// of unsaved windows when the application quits.
class DocumentController : public QObject {
    Q_OBJECT
public:
    static constexpr int maxSeparateWindows = 50;
    static constexpr int maxRecentDocuments = 10;

    explicit DocumentController(AppController& app);
    ~DocumentController() override;

    const QList<Document*>& documents() const { return m_documents; }
    void addDocument(Document* document);
    void removeDocument(Document* document);

    // The Open command: the panel, then the chosen files and folders.
    void openDocument();
    void closeOpenPanel();
    OpenDialog* openPanel() const { return m_openPanel; }
    // The entry of every request; dropped is true for files handed over by the
    // system or dropped on a window, false for the panel's choice.
    void openFiles(const QStringList& paths, bool dropped);
    QStringList removeExistingPaths(const QStringList& photos) const;
    // A window's photos are being read, or one-photo windows read are still
    // waiting to be shown; requests meanwhile are dropped.
    bool isDocumentOpening() const { return m_loadingDocument != nullptr || !m_waitingSingleDocs.isEmpty(); }
    MultiPhotoWindow* loadingDocument() const { return m_loadingDocument; }
    // The open style of the last request: 0 one window, 1 separate windows.
    int openStyle() const;

    // The alert over the given window, or over none.
    void showAlertWindowWithInfos(const QList<OpenError>& infos, QWidget* over = nullptr);
    void showNothingToOpen(const QStringList& paths);

    QStringList recentDocumentPaths() const;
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
    // What the documents tell, from whichever of them tells it.
    // The window became the front one (this), or the front or last one
    // closes (null).
    void frontDocumentChanged(chronoscribe::Document* document);
    // The window is closing; the windows that follow it let go of it.
    void documentWillClose(chronoscribe::Document* document);
    // The photo the shared windows follow (the selection of the front
    // window), or null.
    void followedPhotoChanged(chronoscribe::ImageFile* imageFile);
    // The dates a photo waits to get at the save changed (an edit, an undo).
    void photoEdited(chronoscribe::ImageFile* imageFile);
    void photoSaved(chronoscribe::ImageFile* imageFile);

    // A request ended (with or without a window); the last window may have closed.
    void documentsChanged();
    // The window showed, listing the photos read so far.
    void multiFileDocumentDidOpen(MultiPhotoWindow* document);
    // Every photo of the window was read and the alert for those that could
    // not be, if any, was dismissed.
    void multiFileDocumentDidLoad(MultiPhotoWindow* document);
    void singleFileDocumentDidOpen(SinglePhotoWindow* document);

private:
    // leftOut: what the request named that will not open, said with the
    // request's other failures.
    void openDocumentsWithPaths(const QStringList& photos, int openStyle, const QList<OpenError>& leftOut);
    // One-photo windows: made (the photos read) now, shown one after another
    // once the request's alert, if any, has been answered.
    QList<OpenError> openFilesAsSeparateWindows(const QStringList& photos);
    void openWaitingSingleDocsInBackground();
    void openSinglePhotoWindow(SinglePhotoWindow* document);
    void removeWaitingSingleDocs();
    int runOpenStyleQuestion(int photoCount);
    void didLoadPhotoDocs(MultiPhotoWindow* document, const QList<OpenError>& errors, bool cancelled);
    // The request's failures said, the window told as listed (or closed when
    // it has no photo), the waiting one-photo windows shown.
    void endLoading(const QPointer<MultiPhotoWindow>& document, const QList<OpenError>& errors);
    void finishFileLoading();
    void addRecentDocumentPaths();

    AppController& m_app;
    QList<Document*> m_documents;
    QPointer<OpenDialog> m_openPanel;
    // The window whose photos are being read, and the failures of its
    // request found before (the walk, the one-photo windows).
    QPointer<MultiPhotoWindow> m_loadingDocument;
    QList<OpenError> m_earlierErrors;
    QStringList m_selectedPaths;
    QList<SinglePhotoWindow*> m_waitingSingleDocs;
    bool m_reviewing = false;
};

} // namespace chronoscribe
