/*
 * Keeps the list of open documents and takes requests to open photos from the chosen paths to the
 * windows. openFiles() collects the photos and picks a style; _openDocumentsWithURLs() then reads
 * some into documents that wait for a window of their own and gives the rest to a loader, which
 * reports to didLoadPhotoDocs(). Both ways end in openWaitingSingleDocsInBackground(), which shows
 * the waiting windows and closes the request. For a quit the controller asks about one edited
 * document at a time and sends applicationShouldTerminateReply with the outcome.
 */
#include "CHSDocumentController.h"

#include "CHSDocument.h"
#include "CHSDocumentWindow.h"
#include "CHSLocalizedFormat.h"
#include "CHSMultiFileDoc.h"
#include "CHSOpenErrorTexts.h"
#include "CHSOpenPanel.h"
#include "CHSPhotoCollector.h"
#include "CHSSingleFileDoc.h"
#include "CHSURLListViewCtr.h"
#include "CHSUserDefaults.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <memory>
#include <QTimer>

namespace {
CHSDocumentController* sharedInstance = nullptr;
constexpr char recentDocumentsKey[] = "RecentDocuments";
}

CHSDocumentController::CHSDocumentController()
{
    sharedInstance = this;
    // The question is held in a function object, so it can be replaced by one that answers without
    // a message box.
    askOpenStyle = [this](int count) { return runOpenStyleQuestion(count); };
}

CHSDocumentController::~CHSDocumentController()
{
    // Runs while sharedInstance is still set, because a closing document calls
    // sharedDocumentController(). Documents that wait for their window aren't in the list and are
    // deleted separately.
    closeAllDocumentsWithoutAsking();
    removeWaitingSingleDocs();
    delete m_pendingMultiFileDoc;
    delete m_loadCtr;
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

CHSDocumentController& CHSDocumentController::sharedDocumentController()
{
    Q_ASSERT(sharedInstance);
    return *sharedInstance;
}

void CHSDocumentController::addDocument(CHSDocument* document)
{
    // A document is listed once, however often it is added. No signal is sent here;
    // documentsChanged follows when the opening is finished.
    if (!m_documents.contains(document))
        m_documents.append(document);
}

void CHSDocumentController::removeDocument(CHSDocument* document)
{
    if (m_documents.removeAll(document) > 0)
        emit documentsChanged();
}

// Gives 1 for a window per photo and 0 for one shared window; true under the settings key stands
// for 1.
int CHSDocumentController::openStyle() const
{
    return CHSUserDefaults::standardUserDefaults().boolForKey(CHSUseSingleWindowKey) ? 1 : 0;
}

void CHSDocumentController::openDocument()
{
    if (isDocumentOpening() || m_openPanel)
        return;
    auto* panel = new CHSOpenPanel;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOpenStyle(openStyle());
    m_openPanel = panel;
    connect(panel, &QDialog::finished, this, [this, panel](int result) {
        // The choice is read here, while the panel still exists; it deletes itself after closing.
        const QStringList chosen = result == QDialog::Accepted ? panel->chosenPaths() : QStringList();
        const int style = panel->openStyle();
        m_openPanel = nullptr;
        if (!chosen.isEmpty()) {
            // Stored before openFiles(), which reads the style back from the settings when the
            // files weren't dropped.
            CHSUserDefaults::standardUserDefaults().setBool(style == 1, CHSUseSingleWindowKey);
            openFiles(chosen, false);
        }
        // Sent after a cancelled panel too, so that listeners can check whether anything is left
        // open.
        emit documentsChanged();
    });
    panel->open();
}

void CHSDocumentController::closeOpenPanel()
{
    // Ends in the finished handler above with an empty choice, so nothing is opened.
    if (m_openPanel)
        m_openPanel->reject();
}

void CHSDocumentController::openFiles(const QStringList& paths, bool dropped)
{
    // One request at a time: while photos load, or windows of the last
    // request are still being shown, a new one is dropped.
    if (isDocumentOpening() || !m_waitingSingleDocs.isEmpty())
        return;
    // Keeps the paths as they were chosen, folders included, for the list of recent documents; the
    // photos to open are worked out separately.
    m_selectedURLs = paths;
    const QStringList photos = pRemoveExistingURLs(CHSPhotoCollector::pAllPhotoURLsFromURLs(paths));
    if (photos.isEmpty()) {
        emit documentsChanged();
        return;
    }
    int style = openStyle();
    // The user is asked just for several photos that were dropped or handed over, as the Open
    // panel has its own choice of style. A negative answer means cancelled and ends the request.
    if (dropped && photos.size() > 1) {
        style = askOpenStyle(int(photos.size()));
        if (style < 0) {
            emit documentsChanged();
            return;
        }
    }
    _openDocumentsWithURLs(photos, style);
}

// Drops photos that an open document already shows, in either kind of window. Paths are compared
// as exact text, so a photo reached by another spelling of its path counts as new.
QStringList CHSDocumentController::pRemoveExistingURLs(const QStringList& photos) const
{
    QSet<QString> open;
    for (CHSDocument* document : m_documents) {
        if (auto* multi = qobject_cast<CHSMultiFileDoc*>(document)) {
            for (const QString& path : multi->fileURLs())
                open.insert(path);
        }
        if (auto* single = qobject_cast<CHSSingleFileDoc*>(document))
            open.insert(single->fileURL());
    }
    QStringList remaining;
    for (const QString& path : photos) {
        if (!open.contains(path))
            remaining << path;
    }
    return remaining;
}

// Returns the style numbers of openStyle(), or -1 for Cancel and for Escape.
int CHSDocumentController::runOpenStyleQuestion(int photoCount)
{
    QMessageBox question(QMessageBox::Information, QString(),
                         CHSLocalizedFormat("CHSDocumentController", "You are opening multiple files.",
                                            "You are opening %1 files.")
                             .arg(photoCount),
                         QMessageBox::NoButton, QApplication::activeWindow());
    question.setInformativeText(tr("How would you like to open them?"));
    QPushButton* one = question.addButton(tr("Open in One Window"), QMessageBox::AcceptRole);
    QPushButton* separate = question.addButton(tr("Open in Separate Windows"), QMessageBox::AcceptRole);
    separate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QPushButton* cancel = question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(one);
    question.setEscapeButton(cancel);
    question.exec();
    if (question.clickedButton() == one)
        return 0;
    if (question.clickedButton() == separate)
        return 1;
    return -1;
}

void CHSDocumentController::_openDocumentsWithURLs(const QStringList& photos, int style)
{
    // A single photo, or the first fifty of the separate style, get windows
    // of their own; the rest share one window, so that a large selection
    // never makes hundreds of windows.
    QStringList shared = photos;
    QList<CHSOpenErrorInfo> errors;
    if (photos.size() == 1 || style == 1) {
        // With a limit of 50, 120 photos in the separate style give 50 windows of their own and
        // leave 70 to share one. A single photo leaves nothing to share, whatever the style.
        errors = pOpenFilesAsSeparateWindows(photos.mid(0, maxSeparateWindows));
        shared = photos.mid(maxSeparateWindows);
    }
    CHSUserDefaults::standardUserDefaults().setBool(style == 1, CHSUseSingleWindowKey);
    if (shared.isEmpty()) {
        showAlertWindowWithInfos(errors);
        // With nothing for the loader to do, the waiting windows are started from here; otherwise
        // finishFileLoading() does it.
        QTimer::singleShot(10, this, &CHSDocumentController::openWaitingSingleDocsInBackground);
        return;
    }
    auto* loader = new CHSLoadCtr;
    m_loadCtr = loader;
    // Connected before loading starts, so that a load ending inside loadFiles() is still heard.
    // finishFileLoading() has then set m_loadCtr to null, and the test below makes no window in
    // advance.
    connect(loader, &CHSLoadCtr::didLoadPhotoDocs, this, &CHSDocumentController::didLoadPhotoDocs);
    loader->loadFiles(shared, errors);
    // The window is made while the photos load, so that it is ready when they are.
    if (m_loadCtr && !m_pendingMultiFileDoc)
        m_pendingMultiFileDoc = new CHSMultiFileDoc;
}

// Reads the photos into documents that have no window yet. A path with an unaccepted extension is
// skipped without an error; one that can't be read is reported with its code and its document
// deleted.
QList<CHSOpenErrorInfo> CHSDocumentController::pOpenFilesAsSeparateWindows(const QStringList& photos)
{
    QList<CHSOpenErrorInfo> errors;
    for (const QString& path : photos) {
        if (!CHSPhotoCollector::hasAcceptedExtension(path))
            continue;
        auto* document = new CHSSingleFileDoc;
        CHSError error;
        if (document->readFromURL(path, &error)) {
            m_waitingSingleDocs << document;
        } else {
            delete document;
            errors.append({path, CHSError::domain(), error.code(), true});
        }
    }
    return errors;
}

void CHSDocumentController::openWaitingSingleDocsInBackground()
{
    // Each window is shown in a turn of its own, in order, so that they
    // appear one after another while the application stays responsive.
    if (m_waitingSingleDocs.isEmpty()) {
        // The end of a request: the recent list is updated once the last window is up, and
        // listeners learn that the list of documents has changed.
        addRecentDocumentURLs();
        emit documentsChanged();
        return;
    }
    CHSSingleFileDoc* document = m_waitingSingleDocs.takeFirst();
    pOpenSingleDoc(document);
    QTimer::singleShot(0, this, &CHSDocumentController::openWaitingSingleDocsInBackground);
}

void CHSDocumentController::pOpenSingleDoc(CHSSingleFileDoc* document)
{
    addDocument(document);
    document->makeWindowControllers();
    document->showWindows();
    emit singleFileDocumentDidOpen(document);
}

void CHSDocumentController::removeWaitingSingleDocs()
{
    const QList<CHSSingleFileDoc*> waiting = m_waitingSingleDocs;
    // The list is emptied before the documents are deleted, so that it never holds pointers to
    // deleted ones.
    m_waitingSingleDocs.clear();
    qDeleteAll(waiting);
}

void CHSDocumentController::didLoadPhotoDocs(const CHSLoadCtr::ImageFiles& imageFiles,
                                             const QList<CHSOpenErrorInfo>& errors, bool cancelled)
{
    // Takes over the window made in advance. It is deleted on return unless release() below hands
    // it to the list of documents, which covers both a cancelled load and one without photos.
    std::unique_ptr<CHSMultiFileDoc> pending(m_pendingMultiFileDoc.data());
    m_pendingMultiFileDoc = nullptr;
    if (cancelled)
        removeWaitingSingleDocs();
    if (!cancelled) {
        CHSMultiFileDoc* document = nullptr;
        if (!imageFiles.empty()) {
            document = pending ? pending.release() : new CHSMultiFileDoc;
            addDocument(document);
            document->setImageFiles(imageFiles);
        }
        if (!errors.isEmpty() && m_loadCtr)
            m_loadCtr->hide();
        // Blocks until the alert is dismissed, so the loader is hidden before it and the loaded
        // photos are presented after it.
        showAlertWindowWithInfos(errors);
        if (document) {
            document->afterLoadMultipleFileDocs();
            emit multiFileDocumentDidOpen(document);
        }
    }
    finishFileLoading();
}

void CHSDocumentController::finishFileLoading()
{
    if (m_loadCtr) {
        m_loadCtr->hide();
        // Deleted later because this runs inside the loader's own signal.
        m_loadCtr->deleteLater();
    }
    m_loadCtr = nullptr;
    openWaitingSingleDocsInBackground();
}

void CHSDocumentController::showAlertWindowWithInfos(const QList<CHSOpenErrorInfo>& infos)
{
    if (infos.isEmpty())
        return;
    QMessageBox alert(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok, QApplication::activeWindow());
    // An entry without an error, or with one from another domain, counts as 0 and gets the general
    // text.
    auto codeOf = [](const CHSOpenErrorInfo& info) {
        return info.hasError && info.domain == CHSError::domain() ? info.code : 0;
    };
    if (infos.size() == 1) {
        alert.setText(CHSOpenErrorTexts::messageForFile(infos.first().path));
        alert.setInformativeText(CHSOpenErrorTexts::informativeText(codeOf(infos.first())));
    } else {
        alert.setText(CHSOpenErrorTexts::messageForSeveralFiles());
        bool notAPhoto = false;
        bool unreadable = false;
        QStringList paths;
        for (const CHSOpenErrorInfo& info : infos) {
            notAPhoto = notAPhoto || codeOf(info) == CHSError::NotAPhoto;
            unreadable = unreadable || codeOf(info) == CHSError::Unreadable;
            paths << CHSOpenErrorTexts::componentPathString(info.path);
        }
        // One text has to serve several files, so NotAPhoto goes before Unreadable: one of the
        // first and three of the second show the text for NotAPhoto.
        alert.setInformativeText(CHSOpenErrorTexts::informativeText(
            notAPhoto ? CHSError::NotAPhoto : unreadable ? CHSError::Unreadable : 0));
        // The list goes above the buttons.
        auto* list = new CHSURLListViewCtr(paths, &alert);
        if (auto* grid = qobject_cast<QGridLayout*>(alert.layout())) {
            auto* buttons = alert.findChild<QDialogButtonBox*>();
            int row = grid->rowCount();
            int column = 0, rowSpan = 1, columnSpan = 1;
            if (buttons && grid->indexOf(buttons) >= 0) {
                grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
                // The buttons move down one row and the list takes their place: buttons in row 3
                // go to row 4 and the list fills row 3 across the full width.
                grid->removeWidget(buttons);
                grid->addWidget(buttons, row + 1, column, rowSpan, columnSpan);
            }
            grid->addWidget(list, row, 0, 1, grid->columnCount());
        }
    }
    alert.exec();
    // Files that failed to open are taken out here, before addRecentDocumentURLs() stores the
    // selection.
    for (const CHSOpenErrorInfo& info : infos)
        m_selectedURLs.removeAll(info.path);
}

QStringList CHSDocumentController::recentDocumentURLs() const
{
    QStringList recent = CHSUserDefaults::standardUserDefaults().objectForKey(recentDocumentsKey).toStringList();
    // Missing files are left out of the result but stay in the settings, so a file on a drive that
    // is connected again shows up once more.
    recent.erase(std::remove_if(recent.begin(), recent.end(), [](const QString& p) { return !QFileInfo::exists(p); }),
                 recent.end());
    return recent;
}

void CHSDocumentController::addRecentDocumentURLs()
{
    if (m_selectedURLs.isEmpty())
        return;
    QStringList recent = CHSUserDefaults::standardUserDefaults().objectForKey(recentDocumentsKey).toStringList();
    for (const QString& path : std::as_const(m_selectedURLs)) {
        // Removing before prepending moves a known path to the front instead of listing it twice.
        // Choosing a and then b puts b first and a second.
        recent.removeAll(path);
        recent.prepend(path);
    }
    while (recent.size() > maxRecentDocuments)
        recent.removeLast();
    CHSUserDefaults::standardUserDefaults().setObject(recent, recentDocumentsKey);
    // Emptied so that a later call doesn't store the same selection again.
    m_selectedURLs.clear();
}

void CHSDocumentController::clearRecentDocuments()
{
    CHSUserDefaults::standardUserDefaults().removeObjectForKey(recentDocumentsKey);
}

bool CHSDocumentController::hasEditedDocuments() const
{
    for (auto it = m_documents.crbegin(); it != m_documents.crend(); ++it) {
        if ((*it)->hasEditedFile())
            return true;
    }
    return false;
}

void CHSDocumentController::commitEditingOfAllDocuments()
{
    for (CHSDocument* document : std::as_const(m_documents)) {
        // A document being saved is left alone, so that its content doesn't change under the save.
        if (!document->isSaving())
            document->commitEditing();
    }
}

void CHSDocumentController::reviewUnsavedDocuments()
{
    // Edits still being typed are committed first, otherwise a document with no other change would
    // pass as unedited and close without a question.
    commitEditingOfAllDocuments();
    if (!hasEditedDocuments()) {
        emit applicationShouldTerminateReply(true);
        return;
    }
    reviewChangesAndQuitEnumeration(true);
}

// Asks about one document and returns; its answer calls this again with true to go on or false to
// stop. The search starts over from the newest each time, as answered documents are closed or no
// longer edited. With A, B and C open and A and C edited, C is asked, then A, and then the reply
// is true.
void CHSDocumentController::reviewChangesAndQuitEnumeration(bool goOn)
{
    if (goOn) {
        for (auto it = m_documents.crbegin(); it != m_documents.crend(); ++it) {
            CHSDocument* document = *it;
            if (!document->isClosed() && document->hasEditedFile()) {
                document->askToSaveAndQuitApp(true);
                return;
            }
        }
    }
    emit applicationShouldTerminateReply(goOn);
}

void CHSDocumentController::closeAllDocumentsWithoutAsking()
{
    // Works on a copy, because close() takes the document out of m_documents during the loop.
    const QList<CHSDocument*> documents = m_documents;
    for (CHSDocument* document : documents)
        document->close();
}
