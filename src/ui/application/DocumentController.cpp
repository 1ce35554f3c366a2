/*
 * Takes a list of files and folders through to open windows, and runs the review of unsaved
 * windows at quit. A request is collected, rid of photos already open, given a window style, then
 * split into one-photo windows, which are read at once and queued, and a shared window that loads
 * on its own. When loading ends, failures are shown in one alert, and only then are the queued
 * windows shown, one per event loop turn. The loading window and the queue together mark the
 * controller as busy, and new requests are dropped meanwhile. The end of the queue records the
 * recent files and announces documentsChanged.
 */
#include "ui/application/DocumentController.h"

#include "library/PhotoCollector.h"
#include "presentation/LocalizedFormat.h"
#include "presentation/OpenErrorTexts.h"
#include "settings/AppSettings.h"
#include "settings/RecentlyUsedFile.h"
#include "ui/application/Document.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/OpenDialog.h"
#include "ui/application/PathListWidget.h"
#include "ui/multiphoto/MultiPhotoWindow.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include <QTimer>
#include <memory>
#include <optional>

namespace chronoscribe {

namespace {
}

DocumentController::DocumentController(AppController& app) : m_app(app)
{
    askOpenStyle = [this](int count) { return runOpenStyleQuestion(count); };
}

DocumentController::~DocumentController()
{
    // Shown documents close through their own close, while windows still in the queue were never
    // added to m_documents and have to be deleted separately.
    closeAllDocumentsWithoutAsking();
    removeWaitingSingleDocs();
}

void DocumentController::addDocument(Document* document)
{
    // A second call for the same document must not connect again, or each of its signals would be
    // forwarded twice.
    if (m_documents.contains(document))
        return;
    m_documents.append(document);
    connect(document, &Document::frontDocumentChanged, this, &DocumentController::frontDocumentChanged);
    connect(document, &Document::documentWillClose, this, &DocumentController::documentWillClose);
    connect(document, &Document::followedPhotoChanged, this, &DocumentController::followedPhotoChanged);
    connect(document, &Document::photoEdited, this, &DocumentController::photoEdited);
    connect(document, &Document::photoSaved, this, &DocumentController::photoSaved);
}

void DocumentController::removeDocument(Document* document)
{
    if (m_documents.removeAll(document) > 0)
        emit documentsChanged();
}

int DocumentController::openStyle() const
{
    // The setting is true for a window per photo, which is style 1, and false for one window
    // holding them all, which is style 0.
    return AppSettings().useSingleWindow() ? 1 : 0;
}

void DocumentController::openDocument()
{
    if (isDocumentOpening() || m_openPanel)
        return;
    auto* panel = new OpenDialog;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setOpenStyle(openStyle());
    m_openPanel = panel;
    connect(panel, &QDialog::finished, this, [this, panel](int result) {
        // Everything needed is read from the panel here, while it still exists; it deletes itself
        // after closing.
        const QStringList chosen = result == QDialog::Accepted ? panel->chosenPaths() : QStringList();
        const int style = panel->openStyle();
        const bool styleChosen = panel->showedOpenStyle();
        m_openPanel = nullptr;
        if (!chosen.isEmpty()) {
            // Stored before openFiles runs, because openFiles takes its style from this setting
            // unless it asks the user.
            AppSettings().setUseSingleWindow(style == 1);
            // The desktop's dialog has no room for the choice of windows:
            // it is asked as for photos dropped on a window.
            openFiles(chosen, !styleChosen);
        }
        emit documentsChanged();
    });
    panel->open();
}

void DocumentController::closeOpenPanel()
{
    // Rejecting goes through the same finished handler as Cancel, so the pointer is cleared and
    // documentsChanged is emitted there.
    if (m_openPanel)
        m_openPanel->reject();
}

void DocumentController::openFiles(const QStringList& paths, bool dropped)
{
    // One request at a time: while photos load, or windows of the last
    // request are still being shown, a new one is dropped.
    if (isDocumentOpening() || !m_waitingSingleDocs.isEmpty())
        return;
    // Kept as requested, folders included, for the recent files; the photos found inside a folder
    // are not listed one by one.
    m_selectedPaths = paths;
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(paths);
    const QStringList photos = removeExistingPaths(collected.photos);
    // When photos were found but all are open already, leftOut may be empty too; the alert then
    // returns at once and the request ends silently.
    if (photos.isEmpty()) {
        // Folders that hold no photo say so: at launch the program would
        // otherwise end without a word.
        if (collected.photos.isEmpty() && collected.leftOut.isEmpty() && !paths.isEmpty())
            showNothingToOpen(paths);
        else
            showAlertWindowWithInfos(collected.leftOut);
        emit documentsChanged();
        return;
    }
    int style = openStyle();
    // The count is taken after open photos were removed: three dropped files of which two are
    // already open leave one, and no question is asked.
    if (dropped && photos.size() > 1) {
        style = askOpenStyle(int(photos.size()));
        // A cancelled question ends the whole request, and files left out by the collector are not
        // reported either.
        if (style < 0) {
            emit documentsChanged();
            return;
        }
    }
    openDocumentsWithPaths(photos, style, collected.leftOut);
}

// Paths are compared as exact strings, so two spellings of one file count as different. The queued
// one-photo windows are not looked at, since openFiles refuses requests while there are any.
QStringList DocumentController::removeExistingPaths(const QStringList& photos) const
{
    QSet<QString> open;
    for (Document* document : m_documents) {
        if (auto* multi = qobject_cast<MultiPhotoWindow*>(document)) {
            for (const QString& path : multi->filePaths())
                open.insert(path);
        }
        if (auto* single = qobject_cast<SinglePhotoWindow*>(document))
            open.insert(single->filePath());
    }
    QStringList remaining;
    for (const QString& path : photos) {
        if (!open.contains(path))
            remaining << path;
    }
    return remaining;
}

int DocumentController::runOpenStyleQuestion(int photoCount)
{
    QMessageBox question(QMessageBox::Question, QString(),
                         LocalizedFormat("chronoscribe::DocumentController", "You are opening multiple files.",
                                         "You are opening %n file(s).", photoCount),
                         QMessageBox::NoButton, QApplication::activeWindow());
    question.setInformativeText(tr("How would you like to open them?"));
    QPushButton* one = question.addButton(tr("Open in One Window"), QMessageBox::AcceptRole);
    QPushButton* separate = question.addButton(tr("Open in Separate Windows"), QMessageBox::AcceptRole);
    separate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    QPushButton* cancel = question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(one);
    question.setEscapeButton(cancel);
    // Blocks in an event loop of its own until answered. Cancel, Escape and closing the box all
    // fall through to -1.
    question.exec();
    if (question.clickedButton() == one)
        return 0;
    if (question.clickedButton() == separate)
        return 1;
    return -1;
}

void DocumentController::openDocumentsWithPaths(const QStringList& photos, int style, const QList<OpenError>& leftOut)
{
    // A single photo, or the first fifty of the separate style, get windows
    // of their own; the rest share one window, so that a large selection
    // never makes hundreds of windows.
    QStringList shared = photos;
    QList<OpenError> errors = leftOut;
    if (photos.size() == 1 || style == 1) {
        // With 120 photos in style 1, the first 50 go to separate windows and the other 70 to the
        // shared one. A single photo takes this path in either style, and mid(50) then leaves
        // nothing to share.
        errors += openFilesAsSeparateWindows(photos.mid(0, maxSeparateWindows));
        shared = photos.mid(maxSeparateWindows);
    }
    AppSettings().setUseSingleWindow(style == 1);
    if (shared.isEmpty()) {
        // The alert blocks until dismissed, so the queued windows appear after it. The queue is
        // filled already, which keeps new requests out while the alert is up.
        showAlertWindowWithInfos(errors);
        QTimer::singleShot(10, this, &DocumentController::openWaitingSingleDocsInBackground);
        return;
    }
    auto* document = new MultiPhotoWindow(m_app);
    // Set before loading starts, so that isDocumentOpening turns away other requests from here
    // until endLoading or a cancel clears it.
    m_loadingDocument = document;
    m_earlierErrors = errors;
    addDocument(document);
    connect(document, &MultiPhotoWindow::didShowWhileLoading, this,
            [this, document] { emit multiFileDocumentDidOpen(document); });
    connect(document, &MultiPhotoWindow::didFinishLoading, this,
            [this, document](const QList<OpenError>& failed, bool cancelled) {
                didLoadPhotoDocs(document, failed, cancelled);
            });
    // Loading starts last, once the signals are connected, so that no report of its progress or
    // end can be missed.
    document->loadPhotos(shared);
}

QList<OpenError> DocumentController::openFilesAsSeparateWindows(const QStringList& photos)
{
    QList<OpenError> errors;
    for (const QString& path : photos) {
        // Files with other extensions are passed over without an error entry.
        if (!PhotoCollector::hasAcceptedExtension(path))
            continue;
        auto* document = new SinglePhotoWindow(m_app);
        Error error;
        if (document->readFromPath(path, &error)) {
            // The photo is read but no window exists yet. The document is not in m_documents
            // either, so until it is shown this queue is what keeps track of it.
            m_waitingSingleDocs << document;
        } else {
            delete document;
            errors.append({path, error});
        }
    }
    return errors;
}

void DocumentController::openWaitingSingleDocsInBackground()
{
    // Each window is shown in a turn of its own, in order, so that they
    // appear one after another while the application stays responsive.
    if (m_waitingSingleDocs.isEmpty()) {
        // The queue is found empty one turn after its last window was shown: three queued windows
        // take four turns, the fourth recording the recent files. A request without queued windows
        // comes here directly.
        addRecentDocumentPaths();
        emit documentsChanged();
        return;
    }
    SinglePhotoWindow* document = m_waitingSingleDocs.takeFirst();
    openSinglePhotoWindow(document);
    QTimer::singleShot(0, this, &DocumentController::openWaitingSingleDocsInBackground);
}

void DocumentController::openSinglePhotoWindow(SinglePhotoWindow* document)
{
    // Added before it is shown, so that signals the window causes while appearing, such as
    // becoming the front one, are already forwarded.
    addDocument(document);
    document->makeWindowControllers();
    document->showWindows();
    emit singleFileDocumentDidOpen(document);
}

void DocumentController::removeWaitingSingleDocs()
{
    const QList<SinglePhotoWindow*> waiting = m_waitingSingleDocs;
    // The list is emptied before the deletes, so that code running during them never finds a
    // pointer to a deleted window.
    m_waitingSingleDocs.clear();
    qDeleteAll(waiting);
}

void DocumentController::didLoadPhotoDocs(MultiPhotoWindow* document, const QList<OpenError>& errors, bool cancelled)
{
    // Failures from the walk and the one-photo windows come first, then those of the shared
    // window, so the request ends in a single alert.
    QList<OpenError> all = m_earlierErrors;
    all.append(errors);
    m_earlierErrors.clear();
    if (cancelled) {
        // Cancel: no window and no alert; the one-photo windows of the request go too.
        m_loadingDocument = nullptr;
        removeWaitingSingleDocs();
        document->close();
        finishFileLoading();
        return;
    }
    if (all.isEmpty()) {
        // Without errors no alert opens and no nested event loop runs, so the request can be
        // finished right here.
        endLoading(document, all);
        return;
    }
    // The alert runs an event loop of its own, in which the window may go:
    // not from inside the loader's report of its end.
    QTimer::singleShot(0, this,
                       [this, guarded = QPointer<MultiPhotoWindow>(document), all] { endLoading(guarded, all); });
}

void DocumentController::endLoading(const QPointer<MultiPhotoWindow>& document, const QList<OpenError>& errors)
{
    // Photos that all failed leave no window, only the alert. The window
    // goes after it: the last window closing may end the application.
    const bool empty = document && document->itemDocuments().empty();
    if (empty)
        document->window()->hide();
    // Over the window the photos were opened in, never over another one.
    showAlertWindowWithInfos(errors, empty || !document ? nullptr : document->window());
    // Cleared only after the alert was dismissed; requests made while it was up were dropped.
    m_loadingDocument = nullptr;
    // The pointer is tested again because the alert's event loop may have destroyed the window. A
    // window closed meanwhile may still exist, as its deletion is deferred, so isClosed is checked
    // before it is announced as loaded.
    if (empty && document)
        document->close();
    else if (document && !document->isClosed())
        emit multiFileDocumentDidLoad(document);
    finishFileLoading();
}

void DocumentController::finishFileLoading()
{
    openWaitingSingleDocsInBackground();
}

void DocumentController::showNothingToOpen(const QStringList& paths)
{
    QStringList shown;
    // At most three paths are named in the sentence, and an ellipsis stands for the rest.
    for (const QString& path : paths.mid(0, 3))
        shown << QStringLiteral("\u201C%1\u201D").arg(QDir::toNativeSeparators(path));
    if (paths.size() > shown.size())
        shown << QStringLiteral("\u2026");
    QMessageBox alert(QMessageBox::Information, QString(), tr("There is no photo to open."), QMessageBox::Ok);
    alert.setInformativeText(tr("Nothing in %1 is a photo or movie that Chronoscribe opens.")
                                 .arg(shown.join(QStringLiteral(", "))));
    // Every path named, in the scrollable detail rather than a taller box.
    if (paths.size() > shown.size())
        alert.setDetailedText(QDir::toNativeSeparators(paths.join(QLatin1Char('\n'))));
    alert.exec();
}

void DocumentController::showAlertWindowWithInfos(const QList<OpenError>& infos, QWidget* over)
{
    if (infos.isEmpty())
        return;
    QMessageBox alert(QMessageBox::Critical, QString(), QString(), QMessageBox::Ok, over);
    if (infos.size() == 1) {
        alert.setText(OpenErrorTexts::messageForFile(infos.first().path));
        alert.setInformativeText(OpenErrorTexts::informativeText(infos.first()));
    } else {
        alert.setText(OpenErrorTexts::messageForSeveralFiles());
        // A cause every file shares is said once; else each file has its own
        // beside it, so that none is blamed on another's cause.
        QStringList causes;
        for (const OpenError& info : infos)
            causes << OpenErrorTexts::informativeText(info);
        // The cause is shared when the first one occurs as often as there are files. Of three
        // files with causes A, A and B the first counts 2, not 3, so each path is listed with its
        // own cause.
        const bool shared = causes.count(causes.first()) == causes.size();
        QStringList paths;
        for (qsizetype i = 0; i < infos.size(); ++i) {
            const QString path = OpenErrorTexts::componentPathString(infos[i].path);
            paths << (shared || causes[i].isEmpty() ? path : QStringLiteral("%1: %2").arg(path, causes[i]));
        }
        if (shared)
            alert.setInformativeText(causes.first());
        // The list goes above the buttons.
        auto* list = new PathListWidget(paths, &alert);
        if (auto* grid = qobject_cast<QGridLayout*>(alert.layout())) {
            auto* buttons = alert.findChild<QDialogButtonBox*>();
            int row = grid->rowCount();
            int column = 0, rowSpan = 1, columnSpan = 1;
            if (buttons && grid->indexOf(buttons) >= 0) {
                // The list takes the row of the buttons, which move one down: buttons found in row
                // 2 go to row 3, and the list fills row 2 across all columns. If they are not
                // found in the grid, row stays at rowCount and the list goes below everything.
                grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
                grid->removeWidget(buttons);
                grid->addWidget(buttons, row + 1, column, rowSpan, columnSpan);
            }
            grid->addWidget(list, row, 0, 1, grid->columnCount());
        }
    }
    alert.exec();
    // Files that failed must not enter the recent list, and this runs before the list is written.
    // A failed photo inside a chosen folder matches no entry, so the folder itself stays.
    for (const OpenError& info : infos)
        m_selectedPaths.removeAll(info.path);
}

namespace {
// Versions before the desktop's list kept the recent files in the settings,
// newest first: they move to the list once, and the setting goes.
void adoptStoredRecentDocuments(int keep)
{
    AppSettings settings;
    if (!settings.value(RecentDocumentsKey).isValid())
        return;
    QStringList oldestFirst = settings.recentDocuments();
    std::reverse(oldestFirst.begin(), oldestFirst.end());
    // The setting is dropped only when the list took its entries, so a failed write is tried again
    // at the next call. An empty setting has nothing to move and is simply removed.
    if (oldestFirst.isEmpty() || RecentlyUsedFile().add(oldestFirst, keep))
        settings.remove(RecentDocumentsKey);
}
}

QStringList DocumentController::recentDocumentPaths() const
{
    adoptStoredRecentDocuments(maxRecentDocuments);
    QStringList recent = RecentlyUsedFile().paths(maxRecentDocuments);
    // Files that no longer exist are left out of the answer but not deleted from the stored list,
    // so one on a drive that comes back is offered again. The result can therefore be shorter than
    // the maximum.
    recent.erase(std::remove_if(recent.begin(), recent.end(), [](const QString& p) { return !QFileInfo::exists(p); }),
                 recent.end());
    return recent;
}

void DocumentController::addRecentDocumentPaths()
{
    if (m_selectedPaths.isEmpty())
        return;
    // Older entries from the settings are moved first, so that the files just opened are added
    // after them.
    adoptStoredRecentDocuments(maxRecentDocuments);
    RecentlyUsedFile().add(m_selectedPaths, maxRecentDocuments);
    m_selectedPaths.clear();
}

void DocumentController::clearRecentDocuments()
{
    // Both stores have to go: a setting left behind would be moved into the cleared list at the
    // next call of recentDocumentPaths.
    AppSettings().remove(RecentDocumentsKey);
    RecentlyUsedFile().clear();
}

bool DocumentController::hasEditedDocuments() const
{
    for (auto it = m_documents.crbegin(); it != m_documents.crend(); ++it) {
        if ((*it)->hasEditedFile())
            return true;
    }
    return false;
}

void DocumentController::commitEditingOfAllDocuments()
{
    for (Document* document : std::as_const(m_documents)) {
        // A window that is saving is left alone, so its fields are not taken in while the save is
        // being written.
        if (!document->isSaving())
            document->commitEditing();
    }
}

void DocumentController::reviewUnsavedDocuments()
{
    // Has to come before the test for edited documents, or a date still being typed would let the
    // application quit without a question.
    commitEditingOfAllDocuments();
    if (!hasEditedDocuments()) {
        emit applicationShouldTerminateReply(true);
        return;
    }
    reviewChangesAndQuitEnumeration(true);
}

void DocumentController::reviewChangesAndQuitEnumeration(bool goOn)
{
    if (goOn) {
        // Each call asks about one window and returns; the answer calls this method again. With
        // windows A, B and C where A and C are edited, C is asked first. Don't Save closes it, the
        // next call asks A, and once no edited window is left the reply is true.
        for (auto it = m_documents.crbegin(); it != m_documents.crend(); ++it) {
            Document* document = *it;
            if (!document->isClosed() && document->hasEditedFile()) {
                document->askToSaveAndQuitApp(true);
                return;
            }
        }
    }
    // Reached with false when the user cancelled or a save is under way, which refuses the quit,
    // and with true when no edited window remains.
    emit applicationShouldTerminateReply(goOn);
}

void DocumentController::closeAllDocumentsWithoutAsking()
{
    // Works on a copy, because close removes the document from m_documents during the loop.
    const QList<Document*> documents = m_documents;
    for (Document* document : documents)
        document->close();
}

} // namespace chronoscribe
