/*
 * Builds the menu bar of one document window and keeps its items' states, titles and check marks
 * current. The builders fill m_actions; the connect functions then bind the application and window
 * commands, while the actions gathered in m_documentActions get their enabled state from the
 * document. update() runs as a top-level menu built here opens and again inside each bound
 * command, so a shortcut pressed with no menu open meets the same conditions. The recent files and
 * modification time submenus refresh themselves as they open.
 */
#include "ui/application/MainMenu.h"

#include "controls/Appearance.h"
#include "saving/ModificationTime.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/Document.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/WindowTabbing.h"
#include "ui/help/HelpMenu.h"

#include <QActionGroup>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>

namespace chronoscribe {

// The window is the parent and deletes this object with itself; app is kept by reference and must
// outlive it.
MainMenu::MainMenu(DocumentWindow* window, AppController& app) : QObject(window), m_window(window), m_app(app)
{
    // The menus are built before anything is connected or updated, since those steps use the
    // pointers stored in m_actions. The order of these calls is also the order of the menus in the
    // bar.
    addFileMenu();
    addEditMenu();
    addViewMenu();
    addToolsMenu();
    addWindowMenu();
    auto* help = new HelpMenu(window->menuBar(), this);
    connect(help->guideAction(), &QAction::triggered, &app, &AppController::showHelp);
    connect(help->aboutAction(), &QAction::triggered, &app, &AppController::showAbout);
    connectApplicationCommands();
    connectWindowCommands();
    // The check mark follows the setting in every window, whichever window changed it.
    connect(&app, &AppController::appearanceChanged, this, &MainMenu::updateIncreaseContrastItem);
    updateIncreaseContrastItem();
    for (QMenu* menu : m_menus)
        connect(menu, &QMenu::aboutToShow, this, &MainMenu::update);
}

void MainMenu::addFileMenu()
{
    QMenu* file = m_window->menuBar()->addMenu(tr("&File"));
    m_actions.open = add(file, tr("&Open..."), QKeySequence::Open);
    m_openRecent = file->addMenu(tr("Open &Recent"));
    // Refilled at each opening, as nothing here listens for changes to the list.
    connect(m_openRecent, &QMenu::aboutToShow, this, &MainMenu::fillOpenRecentMenu);
    file->addSeparator();
    m_actions.close = addForDocument(file, tr("&Close"), QKeySequence::Close);
    m_actions.save = addForDocument(file, tr("&Save"), QKeySequence::Save);
    m_actions.saveAll = addForDocument(file, tr("Save A&ll"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    m_actions.saveAs = addForDocument(file, tr("Save &As..."), QKeySequence::SaveAs);
    addModificationTimeMenu(file);
    file->addSeparator();
    m_actions.restoreSelected = addForDocument(file, tr("Re&vert to Saved"));
    m_actions.restoreAll = addForDocument(file, tr("Revert All &to Saved"));
    m_actions.reload = addForDocument(file, tr("Reloa&d from Disk"), QKeySequence::Refresh);
    m_actions.savedChanges = addForDocument(file, tr("Saved Changes…"));
    file->addSeparator();
    m_actions.quit = add(file, tr("&Quit"), QKeySequence::Quit);
    // The constructor connects the opening of each menu listed here to update(); one left out
    // would open with stale states.
    m_menus << file;
}

void MainMenu::addEditMenu()
{
    QMenu* edit = m_window->menuBar()->addMenu(tr("&Edit"));
    m_actions.undo = addForDocument(edit, tr("&Undo"), QKeySequence::Undo);
    m_actions.redo = addForDocument(edit, tr("&Redo"), QKeySequence::Redo);
    edit->addSeparator();
    m_actions.copy = addForDocument(edit, tr("&Copy"), QKeySequence::Copy);
    m_actions.paste = addForDocument(edit, tr("&Paste"), QKeySequence::Paste);
    m_actions.selectAll = addForDocument(edit, tr("Select &All"), QKeySequence::SelectAll);
    edit->addSeparator();
    m_actions.checkAll = addForDocument(edit, tr("Check All Files"));
    m_actions.uncheckAll = addForDocument(edit, tr("Uncheck All Files"));
    m_actions.checkSelected = addForDocument(edit, tr("Check Selected Files"));
    m_actions.uncheckSelected = addForDocument(edit, tr("Uncheck Selected Files"));
    m_actions.checkOnlySelected = addForDocument(edit, tr("Check Only Selected Photos"));
    m_actions.checkSameCamera = addForDocument(edit, tr("Check Photos of the Same Camera"));
    edit->addSeparator();
    // The change panel's Apply, so that it can be reached from any field or row.
    m_actions.applyChange = addForDocument(edit, tr("Apply Change"), QKeySequence(Qt::CTRL | Qt::Key_Return));
    m_actions.datesFromNames = addForDocument(edit, tr("Dates from File Names\u2026"));
    m_actions.datesFromModificationTimes = addForDocument(edit, tr("Dates from Modification Times\u2026"));
    m_actions.copyOneDate = addForDocument(edit, tr("Copy One Date to the Others\u2026"));
    m_actions.spreadTimes = addForDocument(edit, tr("Spread Times\u2026"));
    edit->addSeparator();
    m_actions.renamePhotos = addForDocument(edit, tr("Rename Photos from Dates\u2026"));
    m_menus << edit;
}

void MainMenu::addViewMenu()
{
    m_view = m_window->menuBar()->addMenu(tr("&View"));
    // QT_TR_NOOP only marks the texts for translation; tr() in the loop looks them up.
    const char* sizes[] = {QT_TR_NOOP("Small List"), QT_TR_NOOP("Medium List"), QT_TR_NOOP("Large List")};
    for (int size = 0; size < 3; ++size) {
        // For size 2, Qt::Key_1 + 2 is Qt::Key_3, so Large List gets Ctrl+3.
        QAction* item = addForDocument(m_view, tr(sizes[size]), QKeySequence(Qt::CTRL | (Qt::Key_1 + size)));
        item->setCheckable(true);
        m_actions.listSizes[size_t(size)] = item;
    }
    m_actions.showCheckedOnly = addForDocument(m_view, tr("Show Checked Photos Only"));
    m_actions.showCheckedOnly->setCheckable(true);
    m_view->addSeparator();
    // Made with add(), so update() does not disable it along with the document's actions: the
    // application runs this command.
    m_actions.showInformation = add(m_view, tr("Show Information"), QKeySequence(Qt::CTRL | Qt::Key_I));
    m_actions.showPreview = addForDocument(m_view, tr("Show Preview"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    m_view->addSeparator();
    m_actions.increaseContrast = add(m_view, tr("Increase Contrast"));
    m_actions.increaseContrast->setCheckable(true);
    m_menus << m_view;
}

void MainMenu::addToolsMenu()
{
    QMenu* tools = m_window->menuBar()->addMenu(tr("&Tools"));
    m_actions.dayCalculator = add(tools, tr("Day Count Calculator"));
    tools->addSeparator();
    m_actions.syncWithReference = addForDocument(tools, tr("Synchronise with Reference Photo…"));
    m_actions.changeTimeZone = addForDocument(tools, tr("Change Time Zone…"));
    m_actions.syncWithGps = addForDocument(tools, tr("Synchronise with GPS…"));
    m_menus << tools;
}

void MainMenu::addWindowMenu()
{
    QMenu* windows = m_window->menuBar()->addMenu(tr("&Window"));
    m_actions.toggleTabBar = add(windows, tr("Show Tab Bar"));
    windows->addSeparator();
    m_actions.previousTab = add(windows, tr("Show Previous Tab"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    m_actions.nextTab = add(windows, tr("Show Next Tab"), QKeySequence(Qt::CTRL | Qt::Key_Tab));
    m_actions.moveTabToNewWindow = add(windows, tr("Move Tab to New Window"));
    m_actions.mergeAllWindows = add(windows, tr("Merge All Windows"));
    windows->addSeparator();
    // The desktop's own key when its theme has one, else F11 as most Linux desktops use.
    const QList<QKeySequence> fullScreenKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    m_actions.fullScreen = add(windows, tr("Enter Full Screen"),
                               fullScreenKeys.isEmpty() ? QKeySequence(Qt::Key_F11) : fullScreenKeys.first());
    m_menus << windows;
}

QAction* MainMenu::add(QMenu* menu, const QString& title, const QKeySequence& keys)
{
    // The menu owns the action, so the pointers in m_actions hold only as long as the window's
    // menus do.
    QAction* action = menu->addAction(title);
    action->setShortcut(keys);
    return action;
}

QAction* MainMenu::add(QMenu* menu, const QString& title)
{
    return add(menu, title, QKeySequence());
}

QAction* MainMenu::addForDocument(QMenu* menu, const QString& title, const QKeySequence& keys)
{
    QAction* action = add(menu, title, keys);
    // Being in this list, the action is disabled at every update() unless the document turns it on
    // again, so a window without a document offers none of them.
    m_documentActions << action;
    return action;
}

QAction* MainMenu::addForDocument(QMenu* menu, const QString& title)
{
    return addForDocument(menu, title, QKeySequence());
}

void MainMenu::bind(QAction* action, std::function<void()> command)
{
    connect(action, &QAction::triggered, this, [this, action, command = std::move(command)] {
        // The enabled state may be older than the application's state. If a document began opening
        // after the last update, Open is still enabled when its shortcut arrives; update()
        // disables it here and the command does not run.
        update();
        if (action->isEnabled())
            command();
    });
}

void MainMenu::connectApplicationCommands()
{
    bind(m_actions.open, [this] { m_app.documentController().openDocument(); });
    bind(m_actions.quit, [this] { m_app.terminate(); });
    bind(m_actions.showInformation, [this] { m_app.showInformation(m_window->document()); });
    bind(m_actions.dayCalculator, [this] { m_app.showDayCalculator(); });
    bind(m_actions.increaseContrast, [this] {
        // Qt has already flipped the check mark when the action triggers, and update() in bind()
        // has set it back, so the new value is taken from the setting and not from the item.
        setIncreaseContrast(!isIncreaseContrast());
        // Stronger outlines are part of the appearance: the menus of every
        // window follow it.
        m_app.appearanceDidChange();
    });
}

void MainMenu::connectWindowCommands()
{
    // Each command passes this menu's own window, so it acts on the window whose item or shortcut
    // was used.
    bind(m_actions.toggleTabBar, [this] { WindowTabbing::toggleTabBar(m_window); });
    bind(m_actions.previousTab, [this] { WindowTabbing::selectPreviousTab(m_window); });
    bind(m_actions.nextTab, [this] { WindowTabbing::selectNextTab(m_window); });
    bind(m_actions.moveTabToNewWindow, [this] { WindowTabbing::moveTabToNewWindow(m_window); });
    bind(m_actions.mergeAllWindows, [this] { WindowTabbing::mergeAllWindows(m_window); });
    bind(m_actions.fullScreen, [this] { WindowTabbing::toggleFullScreen(m_window); });
}

void MainMenu::update()
{
    // While a document is being opened, both ways of opening another from this menu bar are off.
    const bool opening = m_app.documentController().isDocumentOpening();
    m_actions.open->setEnabled(!opening);
    m_openRecent->setEnabled(!opening);
    m_actions.showInformation->setText(m_app.showInformationTitle());
    updateIncreaseContrastItem();
    WindowTabbing::updateActions(m_window, m_actions);
    // All document actions are turned off first, then the document enables those that apply. In
    // the other order, they would all end up disabled.
    for (QAction* action : m_documentActions)
        action->setEnabled(false);
    if (Document* document = m_window->document())
        document->updateActions(m_actions);
}

void MainMenu::updateIncreaseContrastItem()
{
    // setChecked() does not emit triggered, so following the setting here cannot run the command
    // again.
    m_actions.increaseContrast->setChecked(isIncreaseContrast());
}

// One setting for every save of the application; each window's menu shows it.
void MainMenu::addModificationTimeMenu(QMenu* file)
{
    QMenu* menu = file->addMenu(tr("File Modification Time"));
    // The group is exclusive by default: checking one item unchecks the others.
    auto* group = new QActionGroup(menu);
    const std::pair<ModificationTime::Mode, const char*> modes[] = {
        {ModificationTime::Mode::Now, QT_TR_NOOP("Time of the Save")},
        {ModificationTime::Mode::Keep, QT_TR_NOOP("Keep the File\u2019s Time")},
        {ModificationTime::Mode::Original, QT_TR_NOOP("Date Time Original")},
    };
    for (const auto& [mode, title] : modes) {
        QAction* item = menu->addAction(tr(title));
        item->setCheckable(true);
        item->setActionGroup(group);
        // The mode's name serves twice: it is the value written to the setting and the key
        // updateModificationTimeItems() compares.
        item->setData(ModificationTime::nameOf(mode));
        // Connected without bind(), since neither update() nor the document's list governs these
        // items.
        connect(item, &QAction::triggered, this, [name = item->data().toString()] {
            AppSettings().setModificationTime(name);
        });
        m_modificationTimeItems << item;
    }
    // Another window may have changed the setting since the last opening, so the check marks are
    // set again each time.
    connect(menu, &QMenu::aboutToShow, this, &MainMenu::updateModificationTimeItems);
    updateModificationTimeItems();
}

void MainMenu::updateModificationTimeItems()
{
    // The setting is read as a mode and turned back into its name, so items are matched by mode
    // and not by the raw setting text.
    const ModificationTime::Mode mode = ModificationTime::fromSetting();
    for (QAction* item : m_modificationTimeItems)
        item->setChecked(item->data().toString() == ModificationTime::nameOf(mode));
}

// The name with the folder it is in, the home folder as "~": two folders
// of one name are told apart. An ampersand is shown, not taken for a mnemonic.
QString MainMenu::recentItemText(const QString& path)
{
    const QFileInfo file(path);
    QString folder = file.absolutePath();
    const QString home = QDir::homePath();
    // The slash keeps a folder that merely begins like the home folder from matching: with home
    // /home/me, /home/me/2024 becomes ~/2024, while /home/media stays whole.
    if (folder == home || folder.startsWith(home + QLatin1Char('/')))
        folder = QLatin1Char('~') + folder.mid(home.size());
    QString text = QStringLiteral("%1 \u2014 %2").arg(file.fileName(), folder);
    // Done last, to cover both name and folder: /home/me/A&B/p.jpg gives "p.jpg — ~/A&&B", which
    // the menu shows with one ampersand.
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void MainMenu::fillOpenRecentMenu()
{
    // Deletes the items of the last opening, which the menu owns, and their connections with them.
    m_openRecent->clear();
    DocumentController& controller = m_app.documentController();
    const QStringList recent = controller.recentDocumentPaths();
    for (const QString& path : recent) {
        QAction* item = m_openRecent->addAction(recentItemText(path));
        item->setToolTip(path);
        // The path is captured by value because the item outlives this function's list. With the
        // controller as context, the connection ends if the controller is destroyed.
        connect(item, &QAction::triggered, &controller, [&controller, path] { controller.openFiles({path}, false); });
    }
    if (!recent.isEmpty())
        m_openRecent->addSeparator();
    // With no recent files, this is the only item, shown disabled, so the menu never opens empty.
    QAction* clear = m_openRecent->addAction(tr("Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, &controller, &DocumentController::clearRecentDocuments);
}

} // namespace chronoscribe
