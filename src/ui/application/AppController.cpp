/*
 * Runs the application from launch to quit around one document controller and a set of shared
 * windows made on demand. Files handed over wait in a queue behind a timer, launch paths skip it,
 * and both ways meet in makeNewWindowWithFiles. Quit and the end of the session share one review:
 * terminate starts it in the document controller, whose signal comes back to
 * replyToApplicationShouldTerminate. The shared windows are connected to the document controller
 * as they are made, so the constructor makes that controller first.
 */
#include "ui/application/AppController.h"

#include "controls/Appearance.h"
#include "datetime/SharedFormats.h"
#include "formats/ImageFile.h"
#include "journal/JournalPlan.h"
#include "presentation/ShadedInfoTableModel.h"
#include "presentation/Translations.h"
#include "saving/SaveHistory.h"
#include "settings/AppSettings.h"
#include "ui/application/Document.h"
#include "ui/application/DocumentController.h"
#include "ui/application/MessageBoxList.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/help/AboutDialog.h"
#include "ui/help/HelpWindow.h"
#include "ui/info/InfoWindow.h"
#include "ui/preview/PreviewWindow.h"

#include <QAction>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSessionManager>
#include <QWidget>

#include <optional>

namespace chronoscribe {

namespace {
// The window held, made on first use.
template <typename Window>
Window& madeOnce(std::unique_ptr<Window>& window)
{
    if (!window)
        window = std::make_unique<Window>();
    return *window;
}

// show alone would leave a window that is already open behind the others, so it is also raised and
// asks for the focus.
template <typename Window>
void bringForward(Window& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}
}

AppController::AppController()
{
    // Before any window: a window made earlier would keep the bare keys.
    Translations::install();
    // Made now, before any window, so that no window pays for them later.
    SharedFormats::yearFormat();
    SharedFormats::monthFormat();
    SharedFormats::dayFormat();
    SharedFormats::miniDate();
    SharedFormats::maxDate();
    m_documentController = std::make_unique<DocumentController>(*this);
    connect(m_documentController.get(), &DocumentController::applicationShouldTerminateReply, this,
            &AppController::replyToApplicationShouldTerminate);
    m_queueTimer.setSingleShot(true);
    m_queueTimer.setInterval(fileQueueDelayMilliseconds);
    connect(&m_queueTimer, &QTimer::timeout, this, &AppController::openQueuedFiles);
    // Without an application object there is no session to listen to, and the controller works
    // without this connection.
    if (qApp) {
        // The leave to interact is passed as a function, not a value, so that the session manager
        // is asked only if there are unsaved photos. Cancelling stops the end of the session.
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!reviewForSessionEnd([&manager] { return manager.allowsInteraction(); }))
                manager.cancel();
        });
    }
}

AppController::~AppController()
{
    // The documents reach their controller through this one while they close.
    m_documentController->closeAllDocumentsWithoutAsking();
    // Ended here, while the rest of this object is still whole; the shared windows connected to it
    // go afterwards, with the other members.
    m_documentController.reset();
}

// The preview and the information window follow the front document, its
// selection, and what happens to the photo they show.
PreviewWindow& AppController::preview()
{
    // Returning early also keeps the connections below single: made again on each call, every
    // signal would reach the preview several times.
    if (m_preview)
        return *m_preview;
    PreviewWindow* preview = &madeOnce(m_preview);
    DocumentController* documents = m_documentController.get();
    connect(documents, &DocumentController::frontDocumentChanged, preview, &PreviewWindow::frontDocumentDidChange);
    connect(documents, &DocumentController::documentWillClose, preview, &PreviewWindow::documentWillClose);
    connect(documents, &DocumentController::followedPhotoChanged, preview, &PreviewWindow::selectionDidChange);
    connect(this, &AppController::appearanceChanged, preview, &PreviewWindow::appearanceDidChange);
    addQuitKey(*preview->window());
    return *preview;
}

InfoWindow& AppController::infoWindow()
{
    if (m_infoWindow)
        return *m_infoWindow;
    InfoWindow* info = &madeOnce(m_infoWindow);
    DocumentController* documents = m_documentController.get();
    connect(documents, &DocumentController::frontDocumentChanged, info, &InfoWindow::documentDidChange);
    connect(documents, &DocumentController::followedPhotoChanged, info, &InfoWindow::imageFileDidChangeNotification);
    connect(documents, &DocumentController::photoSaved, info, &InfoWindow::imageFileDidSave);
    connect(documents, &DocumentController::photoEdited, info, &InfoWindow::imageFileDidEdit);
    connect(this, &AppController::appearanceChanged, info->dataSource(), &ShadedInfoTableModel::setDarkAppearance);
    addQuitKey(*info->window());
    return *info;
}

bool AppController::isPreviewShown() const
{
    return m_preview && m_preview->isVisible();
}

bool AppController::isInformationShown() const
{
    return m_infoWindow && m_infoWindow->isVisible();
}

void AppController::appearanceDidChange()
{
    // Shared windows not yet made have no connection and miss this signal.
    emit appearanceChanged(isAppDarkAppearance());
}

DayCalculatorWindow& AppController::dayCalculator()
{
    // The key is added only when the window is made. A second action with the same shortcut in one
    // window would make the key ambiguous, and neither would trigger.
    if (!m_dayCalculator)
        addQuitKey(madeOnce(m_dayCalculator));
    return *m_dayCalculator;
}

// The help window and the About window have no parent, so that they stay
// open when the window they were asked from closes.
HelpWindow& AppController::helpWindow()
{
    if (!m_helpWindow)
        addQuitKey(madeOnce(m_helpWindow));
    return *m_helpWindow;
}

AboutDialog& AppController::aboutDialog()
{
    if (!m_aboutDialog)
        addQuitKey(madeOnce(m_aboutDialog));
    return *m_aboutDialog;
}

// A window without the menus still quits with the application's key, Ctrl+Q
// where the platform names none.
void AppController::addQuitKey(QWidget& window)
{
    // The window owns the action, so it goes when the window does.
    auto* quit = new QAction(&window);
    // The platform may list no binding for Quit; value(0, ...) then gives Ctrl+Q instead of
    // reading past an empty list.
    quit->setShortcut(QKeySequence::keyBindings(QKeySequence::Quit).value(0, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    quit->setShortcutContext(Qt::WindowShortcut);
    window.addAction(quit);
    connect(quit, &QAction::triggered, this, &AppController::terminate);
}

void AppController::applicationDidFinishLaunching()
{
    AppSettings settings;
    // Replaces the stored number, so code that needs the build of the last run has to read it
    // before this.
    settings.setBuildNumber(buildNumber);
    // The preview comes back, empty, when it was open at the last quit.
    if (settings.showPreview())
        preview().showWindowWithImageFile(nullptr);
    askAboutInterruptedSave();
}

// Collects a description of every interrupted save, asks one question about them all and hands the
// answer to SaveHistory::resolve. The boxes are modal, so the call returns only once they are
// answered.
void AppController::askAboutInterruptedSave()
{
    const std::vector<JournalRecord> open = SaveHistory::interrupted();
    if (open.empty())
        return;
    // What was found goes into the detail once it is long: a save of many
    // photos left alone names each of them.
    QStringList found;
    for (const JournalRecord& save : open) {
        found << tr("In %1:").arg(save.folders().join(QStringLiteral("; ")));
        found += JournalPlan::description(save).split(QLatin1Char('\n'));
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    tr("A save was interrupted before it finished."), QMessageBox::NoButton);
    const QString choice = tr("Complete gives every photo of it its new dates, Roll Back puts its old dates back. "
                              "Until then nothing is saved.");
    // Up to linesShown + 4 lines stay in the message itself; one more line moves them into the
    // list.
    if (found.size() > MessageBoxList::linesShown + 4) {
        MessageBoxList::put(box, choice, found);
    } else {
        box.setInformativeText(found.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + choice);
    }
    QPushButton* complete = box.addButton(tr("Complete"), QMessageBox::AcceptRole);
    QPushButton* rollBack = box.addButton(tr("Roll Back"), QMessageBox::DestructiveRole);
    QPushButton* later = box.addButton(tr("Later"), QMessageBox::RejectRole);
    // Return completes the save, while Escape or closing the box counts as Later.
    box.setDefaultButton(complete);
    box.setEscapeButton(later);
    box.exec();
    // Anything but the two deciding buttons leaves the journal as it is, so the question can come
    // again.
    if (box.clickedButton() != complete && box.clickedButton() != rollBack)
        return;
    const bool completing = box.clickedButton() == complete;
    const SaveHistory::Report report = SaveHistory::resolve(completing ? JournalPlan::Goal::Complete
                                                                       : JournalPlan::Goal::RollBack);
    // Done before the report is looked at: files may have been renamed even if other photos had
    // problems, and open windows must follow those too.
    followRenames(report.renamed);
    if (report.ok()) {
        QMessageBox done(QMessageBox::Information, QCoreApplication::applicationName(),
                         completing ? tr("The interrupted save was completed: %n photo(s) written.", nullptr,
                                         report.photosWritten)
                                    : tr("The interrupted save was rolled back: %n photo(s) written.", nullptr,
                                         report.photosWritten),
                         QMessageBox::Ok);
        done.exec();
        return;
    }
    QMessageBox left(QMessageBox::Warning, QCoreApplication::applicationName(),
                     tr("Some photos of the interrupted save were left as they are."), QMessageBox::Ok);
    MessageBoxList::put(left, QString(), report.problems);
    left.exec();
}

void AppController::followRenames(const std::vector<std::pair<QString, QString>>& renamed)
{
    if (renamed.empty())
        return;
    // Each document gets the full list, not just the pairs that concern its own photos.
    for (Document* document : documentController().documents())
        document->followRenames(renamed);
}

void AppController::applicationDidBecomeActive()
{
    if (!m_showOpenDialogAtLaunchTime)
        return;
    // Cleared before the dialog opens, so that a further activation does not ask again. While it
    // is set, AppStartup::hasNothingLeft stays false and the application does not quit for want of
    // windows.
    m_showOpenDialogAtLaunchTime = false;
    m_documentController->openDocument();
}

void AppController::applicationWillTerminate()
{
    AppSettings settings;
    settings.setShowPreview(isPreviewShown());
    // Writes the settings out now instead of leaving it to a later moment, as the process is about
    // to end.
    settings.sync();
}

void AppController::openLaunchPaths(const QStringList& paths)
{
    // Without paths the flag below stays set, and the first activation still shows the Open
    // dialog.
    if (paths.isEmpty())
        return;
    m_showOpenDialogAtLaunchTime = false;
    makeNewWindowWithFiles(paths);
}

void AppController::openFiles(const QStringList& paths)
{
    m_showOpenDialogAtLaunchTime = false;
    m_documentController->closeOpenPanel();
    queueFilesForOpening(paths);
}

// Each call starts the single-shot timer afresh, so the delay counts from the last burst: files
// arriving at 0 and 200 ms open together at 450 ms.
void AppController::queueFilesForOpening(const QStringList& paths)
{
    m_filesToOpen << paths;
    // Files handed over in several bursts open as one request.
    m_queueTimer.start();
}

void AppController::openQueuedFiles()
{
    if (m_filesToOpen.isEmpty())
        return;
    const QStringList paths = m_filesToOpen;
    // Emptied before opening, so that paths queued while the files open form a new request and
    // none is opened twice.
    m_filesToOpen.clear();
    makeNewWindowWithFiles(paths);
}

void AppController::makeNewWindowWithFiles(const QStringList& paths)
{
    QStringList absolute;
    // Relative paths are resolved against the process's current folder.
    for (const QString& path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    m_documentController->openFiles(absolute, true);
}

void AppController::changeListSize(int tag)
{
    AppSettings settings;
    // An unchanged size saves only the write; the signal below goes out either way.
    if (settings.listSize() != tag)
        settings.setListSize(tag);
    emit listSizeChanged();
}

// Works as a toggle on the window's visibility, making the window if needed.
void AppController::showInformation(Document* document)
{
    InfoWindow& info = infoWindow();
    if (!info.isVisible()) {
        // Handed over directly, because a window made just now was not yet connected when the
        // selection last changed. Without a document the list is emptied.
        info.imageFileDidChangeNotification(document ? document->selectedImageFile() : nullptr);
        info.window()->show();
        info.window()->raise();
    } else {
        info.window()->hide();
        info.imageFileDidChangeNotification(nullptr);
    }
}

QString AppController::showInformationTitle() const
{
    return isInformationShown() ? tr("Hide Information") : tr("Show Information");
}

void AppController::showDayCalculator()
{
    bringForward(dayCalculator());
}

void AppController::showHelp()
{
    bringForward(helpWindow());
}

void AppController::showAbout()
{
    bringForward(aboutDialog());
}

void AppController::terminate()
{
    // A second Quit while the review is running is ignored.
    if (m_terminating)
        return;
    // Set before the review starts, since the reply clears it and may come before the call
    // returns. Set afterwards, it could stay true and block every later Quit.
    m_terminating = true;
    m_documentController->reviewUnsavedDocuments();
}

bool AppController::reviewForSessionEnd(const std::function<bool()>& mayAsk)
{
    // Comes first, so that a date still being typed counts when the documents are checked for
    // edits.
    m_documentController->commitEditingOfAllDocuments();
    // Without leave to ask, the session ends as the session manager decides;
    // nothing is written that the user did not ask for.
    if (!m_documentController->hasEditedDocuments() || !mayAsk())
        return true;
    // The session manager waits for the answer, so the review's questions
    // are answered here, in a loop of their own.
    std::optional<bool> answer;
    QEventLoop loop;
    // Connected before terminate, so that a reply given during that call is not missed. The
    // constructor's connection is older and runs first: on a yes the documents are already closed
    // when answer is set. With the loop as receiver, the connection cannot outlive the locals it
    // refers to.
    const auto connection = connect(m_documentController.get(), &DocumentController::applicationShouldTerminateReply,
                                    &loop, [&answer, &loop](bool terminate) {
                                        answer = terminate;
                                        loop.quit();
                                    });
    // If a Quit review is already running, this does nothing and the loop waits for that review's
    // answer.
    terminate();
    // When the reply has already come, nothing would be left to end the loop.
    if (!answer)
        loop.exec();
    disconnect(connection);
    // A loop that ended without an answer, as when the application exits, counts as cancelled.
    return answer.value_or(false);
}

void AppController::replyToApplicationShouldTerminate(bool terminate)
{
    // Cleared on either answer, so that Quit works again after a cancelled review.
    m_terminating = false;
    if (!terminate)
        return;
    // Before the documents close, so that the preview's visibility is stored as the user left it.
    applicationWillTerminate();
    // The review has dealt with the unsaved photos, so closing must not ask a second time.
    m_documentController->closeAllDocumentsWithoutAsking();
    // Comes last; AppStartup::quitWhenDone queues the quit on this signal, so the calls in
    // progress return first.
    emit applicationShouldTerminate();
}

} // namespace chronoscribe
