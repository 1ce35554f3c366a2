#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace chronoscribe {

class AboutDialog;
class DayCalculatorWindow;
class Document;
class DocumentController;
class HelpWindow;
class InfoWindow;
class PreviewWindow;

// The application: made before any window, it makes the shared formats,
// owns the document controller and the windows every document window
// shares, and reacts to launch, the first activation, files handed over by
// the system or dropped on a window, and quitting. Every document gets it at
// its making.
class AppController : public QObject {
    Q_OBJECT
public:
    // The build this program is; stored settings from builds before 92 carry an
    // older column layout of the photo list.
    static constexpr int buildNumber = 100;
    static constexpr int fileQueueDelayMilliseconds = 250;

    AppController();
    ~AppController() override;

    DocumentController& documentController() { return *m_documentController; }
    // The windows every document window shares; each is made on first use
    // and kept, with the dates, the photo or the page it last showed.
    PreviewWindow& preview();
    DayCalculatorWindow& dayCalculator();
    HelpWindow& helpWindow();
    AboutDialog& aboutDialog();
    InfoWindow& infoWindow();
    // Whether the window exists and is on screen; never makes it.
    bool isPreviewShown() const;
    bool isInformationShown() const;

    void applicationDidFinishLaunching();
    // A save the journal holds unfinished (the application or the tool was
    // killed while saving) is completed, rolled back or left for later, as
    // the user answers. Until it is resolved nothing is saved. A save still
    // in progress in another instance is not asked about.
    void askAboutInterruptedSave();
    // Files were renamed (names after dates, their undo or recovery), from
    // and to: every window's photos follow them.
    void followRenames(const std::vector<std::pair<QString, QString>>& renamed);
    // The Open panel at the first activation, unless files were handed over first.
    void applicationDidBecomeActive();
    void applicationWillTerminate();
    // The photos the application was launched with: read at once, without
    // waiting for the queue, which is there to gather hand-overs.
    void openLaunchPaths(const QStringList& paths);
    // Paths handed over by a second launch (through the running instance) or
    // dropped: gathered for a moment, so that a burst opens as one request.
    void openFiles(const QStringList& paths);
    void queueFilesForOpening(const QStringList& paths);
    void openQueuedFiles();
    void makeNewWindowWithFiles(const QStringList& paths);
    // Stores the list size (1 small, 2 medium, 3 large) and tells every window.
    void changeListSize(int tag);
    // Shows the information window with the document's selected photo, or
    // hides it and empties its list.
    void showInformation(Document* document);
    // "Show Information", or "Hide Information" while the window shows.
    QString showInformationTitle() const;
    void showDayCalculator();
    void showHelp();
    void showAbout();
    // The Quit command: reviews the unsaved windows, then quits unless cancelled.
    void terminate();
    bool isTerminating() const { return m_terminating; }
    // The end of the session (logout, shutdown): the review of Quit, waited
    // for. mayAsk is asked only when photos are unsaved, as it may wait for
    // the session manager. False when the user cancelled.
    bool reviewForSessionEnd(const std::function<bool()>& mayAsk);

    bool showOpenDialogAtLaunchTime() const { return m_showOpenDialogAtLaunchTime; }
    const QStringList& filesToOpen() const { return m_filesToOpen; }

    // The desktop's colour scheme or the contrast changed: every window follows.
    void appearanceDidChange();

signals:
    // The quit was reviewed and the application may end now.
    void applicationShouldTerminate();
    void appearanceChanged(bool dark);
    // The list size setting was chosen, changed or not: every multi-photo window follows it.
    void listSizeChanged();

private:
    void addQuitKey(QWidget& window);
    void replyToApplicationShouldTerminate(bool terminate);

    std::unique_ptr<PreviewWindow> m_preview;
    std::unique_ptr<InfoWindow> m_infoWindow;
    std::unique_ptr<DayCalculatorWindow> m_dayCalculator;
    std::unique_ptr<HelpWindow> m_helpWindow;
    std::unique_ptr<AboutDialog> m_aboutDialog;
    std::unique_ptr<DocumentController> m_documentController;
    bool m_showOpenDialogAtLaunchTime = true;
    bool m_terminating = false;
    QStringList m_filesToOpen;
    QTimer m_queueTimer;
};

} // namespace chronoscribe
