/*
 * Turns the events of the application's life into calls on the document controller and the shared
 * utility windows. Paths handed over go through openFiles() into a queue, which a short timer
 * empties into a single request. To quit, terminate() starts the review of unsaved documents, and
 * the controller's reply signal leads to replyToApplicationShouldTerminate(), which either drops
 * the quit or stores the settings, closes the documents and announces the end.
 * reviewForSessionEnd() goes through the same review but waits for the reply. An instance must
 * exist before sharedDelegate() is called.
 */
#include "CHSAppDelegate.h"

#include "CHSDayCalculator.h"
#include "CHSDocument.h"
#include "CHSDocumentController.h"
#include "CHSImageFile.h"
#include "CHSImageWindowCtr.h"
#include "CHSInfo.h"
#include "CHSNotificationCenter.h"
#include "CHSSharedFormats.h"
#include "CHSTranslations.h"
#include "CHSUserDefaults.h"

#include <QAction>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>
#include <QFileInfo>
#include <QWidget>

#include <optional>

namespace {
CHSAppDelegate* sharedInstance = nullptr;
}

CHSAppDelegate::CHSAppDelegate()
{
    CHSUserDefaults::registerApplicationDefaults(CHSUserDefaults::standardUserDefaults());
    // Before any window: a window made earlier would keep the bare keys.
    CHSTranslations::install();
    // Made now, before any window, so that no window pays for them later.
    CHSSharedFormats::yearFormat();
    CHSSharedFormats::monthFormat();
    CHSSharedFormats::dayFormat();
    CHSSharedFormats::miniDate();
    CHSSharedFormats::maxDate();
    sharedInstance = this;
    m_documentController = std::make_unique<CHSDocumentController>();
    // Connected here, ahead of the connection reviewForSessionEnd() adds for itself, so this slot
    // runs first on a reply: after a yes the documents are already closed when the session end
    // gets its answer.
    connect(m_documentController.get(), &CHSDocumentController::applicationShouldTerminateReply, this,
            &CHSAppDelegate::replyToApplicationShouldTerminate);
    m_queueTimer.setSingleShot(true);
    m_queueTimer.setInterval(fileQueueDelayMilliseconds);
    connect(&m_queueTimer, &QTimer::timeout, this, &CHSAppDelegate::openQueuedFiles);
    if (qApp) {
        connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            if (!reviewForSessionEnd([&manager] { return manager.allowsInteraction(); }))
                manager.cancel();
        });
    }
}

CHSAppDelegate::~CHSAppDelegate()
{
    // The controller goes first, because its destructor closes the remaining documents and
    // sharedDelegate() should still work while they close.
    m_documentController.reset();
    if (sharedInstance == this)
        sharedInstance = nullptr;
}

CHSAppDelegate& CHSAppDelegate::sharedDelegate()
{
    Q_ASSERT(sharedInstance);
    return *sharedInstance;
}

void CHSAppDelegate::applicationDidFinishLaunching()
{
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    // The stored number is read before it is overwritten below. A stored 91 drops the three table
    // settings, while 92 or 100 keeps them.
    if (defaults.integerForKey(CHSBuildNumberKey) < 92) {
        for (const char* key : {"NSTableView Supports v2 CHSTableViewInformation",
                                "NSTableView Columns v2 CHSTableViewInformation",
                                "NSTableView Sort Ordering v2 CHSTableViewInformation"})
            defaults.removeObjectForKey(QString::fromLatin1(key));
    }
    defaults.setInteger(buildNumber, CHSBuildNumberKey);
    // The preview comes back, empty, when it was open at the last quit.
    if (defaults.boolForKey(CHSShowImageViewKey))
        CHSImageWindowCtr::sharedImageWindow()->showWindowWithImageFile(nullptr);
}

void CHSAppDelegate::applicationDidBecomeActive()
{
    if (!m_showOpenDialogAtLaunchTime)
        return;
    // Cleared before the panel opens, so that later activations return above and the panel is
    // offered once per run.
    m_showOpenDialogAtLaunchTime = false;
    m_documentController->openDocument();
}

void CHSAppDelegate::applicationWillTerminate()
{
    // Read back by applicationDidFinishLaunching() at the next start, to decide whether the
    // preview returns.
    CHSUserDefaults::standardUserDefaults().setBool(CHSImageWindowCtr::isVisible(), CHSShowImageViewKey);
    CHSUserDefaults::standardUserDefaults().synchronize();
}

void CHSAppDelegate::openFiles(const QStringList& paths)
{
    // Files that arrive before the first activation take the place of the Open panel; one that is
    // already up is dismissed.
    m_showOpenDialogAtLaunchTime = false;
    m_documentController->closeOpenPanel();
    queueFilesForOpening(paths);
}

void CHSAppDelegate::queueFilesForOpening(const QStringList& paths)
{
    // Starting a running timer begins its interval again, so the wait counts from the last burst:
    // with 250 ms, bursts at 0 and 200 ms open together at 450 ms.
    m_filesToOpen << paths;
    // Files handed over in several bursts open as one request.
    m_queueTimer.start();
}

void CHSAppDelegate::openQueuedFiles()
{
    if (m_filesToOpen.isEmpty())
        return;
    // The queue is copied and emptied before opening, because opening may ask a question in an
    // event loop of its own. Paths that arrive meanwhile then stay queued for the next timeout
    // instead of being cleared unopened.
    const QStringList paths = m_filesToOpen;
    m_filesToOpen.clear();
    makeNewWindowWithFiles(paths);
}

void CHSAppDelegate::makeNewWindowWithFiles(const QStringList& paths)
{
    QStringList absolute;
    for (const QString& path : paths)
        absolute << QFileInfo(path).absoluteFilePath();
    // The controller compares paths as text to find photos already open, hence the absolute form.
    // The true lets it ask how to open when there is more than one photo.
    m_documentController->openFiles(absolute, true);
}

void CHSAppDelegate::changeListSize(int tag)
{
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    if (defaults.integerForKey(CHSTableViewRowHeightKey) != tag)
        defaults.setInteger(tag, CHSTableViewRowHeightKey);
    // Sent even when the stored size was already the same, so windows can rely on hearing about a
    // repeated choice.
    emit CHSNotificationCenter::defaultCenter().listSizeDidChange();
}

void CHSAppDelegate::showInfoCtr(CHSDocument* document)
{
    CHSInfo& info = CHSInfo::controller();
    CHSNotificationCenter& center = CHSNotificationCenter::defaultCenter();
    if (!CHSInfo::isVisible()) {
        // The photo is announced before the window shows, and below the list is emptied after the
        // window hides, so the user doesn't see the content change.
        emit center.imageFileDidChange(document ? document->selectedImageFile() : nullptr);
        info.window()->show();
        info.window()->raise();
    } else {
        info.window()->hide();
        emit center.imageFileDidChange(nullptr);
    }
}

bool CHSAppDelegate::validateShowInfoCtr(QAction* item) const
{
    item->setText(CHSInfo::isVisible() ? tr("Hide Information") : tr("Show Information"));
    return true;
}

void CHSAppDelegate::showDayCalculator()
{
    CHSDayCalculator& calculator = CHSDayCalculator::sharedCalculator();
    calculator.show();
    calculator.raise();
    calculator.activateWindow();
}

void CHSAppDelegate::terminate()
{
    if (m_terminating)
        return;
    // Set before the review starts, since with nothing unsaved the reply arrives inside the next
    // call and clears the flag again.
    m_terminating = true;
    m_documentController->reviewUnsavedDocuments();
}

bool CHSAppDelegate::reviewForSessionEnd(const std::function<bool()>& mayAsk)
{
    m_documentController->commitEditingOfAllDocuments();
    // Without leave to ask, the session ends as the session manager decides;
    // nothing is written that the user did not ask for.
    if (!m_documentController->hasEditedDocuments() || !mayAsk())
        return true;
    // The session manager waits for the answer, so the review's questions
    // are answered here, in a loop of their own.
    std::optional<bool> answer;
    QEventLoop loop;
    const auto connection = connect(m_documentController.get(), &CHSDocumentController::applicationShouldTerminateReply,
                                    &loop, [&answer, &loop](bool terminate) {
                                        answer = terminate;
                                        loop.quit();
                                    });
    terminate();
    // The reply may already have come inside terminate(). A quit() sent before exec() has no
    // effect, so entering the loop then would wait for a reply that was already given.
    if (!answer)
        loop.exec();
    disconnect(connection);
    return answer.value_or(false);
}

void CHSAppDelegate::replyToApplicationShouldTerminate(bool terminate)
{
    // Cleared for either answer, so that a cancelled quit can be asked for again.
    m_terminating = false;
    if (!terminate)
        return;
    // The preview's visibility is stored while the windows are still up, before the documents
    // close.
    applicationWillTerminate();
    m_documentController->closeAllDocumentsWithoutAsking();
    emit applicationShouldTerminate();
}
