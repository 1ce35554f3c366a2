/*
 * Builds the menu bar of one document window and sends what its command items do through one path.
 * Each item made by add carries its command and tag as properties of the action; validate reads
 * them to enable or disable the item, and perform reads them to choose who carries the command
 * out: the document controller, the application delegate, the window tabbing or the window's
 * document. State is worked out anew when a menu opens and again just before a command runs. The
 * entries of Open Recent stand outside this path: they are rebuilt each time the submenu opens and
 * call the document controller directly.
 */
#include "CHSMainMenu.h"

#include "CHSAppDelegate.h"
#include "CHSDocumentController.h"
#include "CHSDocumentWindow.h"
#include "CHSWindowTabbing.h"
#include "CHSNotificationCenter.h"
#include "GVAddition.h"

#include <QFileInfo>
#include <QMenuBar>

// The window is the QObject parent, so this object goes away with it, and CHSMultiFileDoc can find
// it with findChild on the window when it wants the items validated.
CHSMainMenu::CHSMainMenu(CHSDocumentWindow* window) : QObject(window), m_window(window)
{
    QMenuBar* bar = window->menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    add(file, tr("&Open..."), CHSCommand::OpenDocument, QKeySequence::Open);
    m_openRecent = file->addMenu(tr("Open &Recent"));
    // The submenu is filled at the moment it opens, so it needs no notice when the list of recent
    // files changes.
    connect(m_openRecent, &QMenu::aboutToShow, this, &CHSMainMenu::fillOpenRecentMenu);
    file->addSeparator();
    add(file, tr("&Close"), CHSCommand::CloseDocument, QKeySequence::Close);
    add(file, tr("&Save"), CHSCommand::SaveDocument, QKeySequence::Save);
    add(file, tr("Save A&ll"), CHSCommand::SaveAllDocuments, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    add(file, tr("Save &As..."), CHSCommand::SaveDocumentAs, QKeySequence::SaveAs);
    file->addSeparator();
    add(file, tr("Restore Selected Files"), CHSCommand::RestoreSelectedFiles);
    add(file, tr("Restore All Files"), CHSCommand::RestoreAllFiles);
    file->addSeparator();
    add(file, tr("&Quit"), CHSCommand::Quit, QKeySequence::Quit);

    QMenu* edit = bar->addMenu(tr("&Edit"));
    add(edit, tr("&Undo"), CHSCommand::Undo, QKeySequence::Undo);
    add(edit, tr("&Redo"), CHSCommand::Redo, QKeySequence::Redo);
    edit->addSeparator();
    add(edit, tr("Check All Files"), CHSCommand::SetEditStateOnAllFiles);
    add(edit, tr("Uncheck All Files"), CHSCommand::SetEditStateOffAllFiles);
    add(edit, tr("Check Selected Files"), CHSCommand::SetEditStateOnSelectedFiles);
    add(edit, tr("Uncheck Selected Files"), CHSCommand::SetEditStateOffSelectedFiles);

    QMenu* view = bar->addMenu(tr("&View"));
    // QT_TR_NOOP only marks the texts for translation; the tr call in the loop looks the
    // translation up.
    const char* sizes[] = {QT_TR_NOOP("Small List"), QT_TR_NOOP("Medium List"), QT_TR_NOOP("Large List")};
    // The three items share one command and differ by tag. Tag 2, for instance, takes the text
    // sizes[1], "Medium List", and the shortcut Ctrl+2, since the key codes of the digits follow
    // one another from Key_0.
    for (int tag = 1; tag <= 3; ++tag) {
        QAction* item = add(view, tr(sizes[tag - 1]), CHSCommand::ChangeListSize,
                            QKeySequence(Qt::CTRL | (Qt::Key_0 + tag)), tag);
        item->setCheckable(true);
    }

    view->addSeparator();
    add(view, tr("Show Information"), CHSCommand::ShowInfoCtr, QKeySequence(Qt::CTRL | Qt::Key_I));
    add(view, tr("Show Preview"), CHSCommand::ShowImageWindow, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    view->addSeparator();
    add(view, tr("Increase Contrast"), CHSCommand::ChangeIncreaseContrast)->setCheckable(true);
    // The check mark follows the setting in every window, whichever window changed it.
    connect(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::appEffectiveAppearanceDidChange, this,
            &CHSMainMenu::pUpdateIncreaseContrastItem);
    // The signal tells only of later changes, so the first state of the check mark is set by hand.
    pUpdateIncreaseContrastItem();

    QMenu* tools = bar->addMenu(tr("&Tools"));
    add(tools, tr("Day Count Calculator"), CHSCommand::ShowDayCalculator);

    QMenu* windows = bar->addMenu(tr("&Window"));
    add(windows, tr("Show Tab Bar"), CHSCommand::ToggleTabBar);
    windows->addSeparator();
    add(windows, tr("Show Previous Tab"), CHSCommand::SelectPreviousTab,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab));
    add(windows, tr("Show Next Tab"), CHSCommand::SelectNextTab, QKeySequence(Qt::CTRL | Qt::Key_Tab));
    add(windows, tr("Move Tab to New Window"), CHSCommand::MoveTabToNewWindow);
    add(windows, tr("Merge All Windows"), CHSCommand::MergeAllWindows);
    windows->addSeparator();
    // The desktop's own key when its theme has one, else F11 as most Linux desktops use.
    const QList<QKeySequence> fullScreenKeys = QKeySequence::keyBindings(QKeySequence::FullScreen);
    add(windows, tr("Enter Full Screen"), CHSCommand::ToggleFullScreen,
        fullScreenKeys.isEmpty() ? QKeySequence(Qt::Key_F11) : fullScreenKeys.first());

    // Open Recent needs no connection of its own: validate enables or disables it when the File
    // menu that holds it opens.
    for (QMenu* menu : {file, edit, view, tools, windows})
        connect(menu, &QMenu::aboutToShow, this, &CHSMainMenu::validate);
}

// Makes an item that validate and actionForCommand can find through m_actions. The tag tells apart
// items with the same command and is 0 for the others. Without keys the item has no shortcut.
QAction* CHSMainMenu::add(QMenu* menu, const QString& title, CHSCommand command, const QKeySequence& keys, int tag)
{
    QAction* action = menu->addAction(title);
    action->setShortcut(keys);
    action->setProperty("chsCommand", int(command));
    action->setProperty("chsTag", tag);
    connect(action, &QAction::triggered, this, [this, action] { perform(action); });
    m_actions << action;
    return action;
}

// Both command and tag must match. ChangeListSize with the default tag 0 finds nothing, because
// its items carry 1 to 3; callers must be ready for null.
QAction* CHSMainMenu::actionForCommand(CHSCommand command, int tag) const
{
    for (QAction* action : m_actions) {
        if (action->property("chsCommand").toInt() == int(command) && action->property("chsTag").toInt() == tag)
            return action;
    }
    return nullptr;
}

// The branches go from the rules that need no document to those that do. What none of them takes
// is put to the document, and is disabled when the window has none.
void CHSMainMenu::validate()
{
    CHSDocument* document = m_window->document();
    const bool opening = CHSDocumentController::sharedDocumentController().isDocumentOpening();
    for (QAction* action : m_actions) {
        const auto command = CHSCommand(action->property("chsCommand").toInt());
        if (command == CHSCommand::OpenDocument)
            action->setEnabled(!opening);
        else if (command == CHSCommand::Quit || command == CHSCommand::ShowDayCalculator ||
                 command == CHSCommand::ChangeIncreaseContrast)
            action->setEnabled(true);
        else if (command == CHSCommand::ShowInfoCtr)
            action->setEnabled(CHSAppDelegate::sharedDelegate().validateShowInfoCtr(action));
        else if (CHSWindowTabbing::isTabbingCommand(command))
            action->setEnabled(CHSWindowTabbing::validateMenuItem(m_window, action));
        else
            action->setEnabled(document && document->validateMenuItem(action));
    }
    // This submenu was not made by add and so is not in m_actions; it follows the same rule as
    // Open.
    m_openRecent->setEnabled(!opening);
    pUpdateIncreaseContrastItem();
}

void CHSMainMenu::pUpdateIncreaseContrastItem()
{
    if (QAction* item = actionForCommand(CHSCommand::ChangeIncreaseContrast))
        item->setChecked(IsIncreaseContrast());
}

// Clearing the menu deletes the entries it owns along with their connections, so nothing piles up
// from one opening to the next.
void CHSMainMenu::fillOpenRecentMenu()
{
    m_openRecent->clear();
    CHSDocumentController& controller = CHSDocumentController::sharedDocumentController();
    const QStringList recent = controller.recentDocumentURLs();
    for (const QString& path : recent) {
        QAction* item = m_openRecent->addAction(QFileInfo(path).fileName());
        item->setToolTip(path);
        // The path is captured by value, because the list read above is gone when the user clicks.
        connect(item, &QAction::triggered, &controller, [path] {
            CHSDocumentController::sharedDocumentController().openFiles({path}, false);
        });
    }
    if (!recent.isEmpty())
        m_openRecent->addSeparator();
    QAction* clear = m_openRecent->addAction(tr("Clear Menu"));
    clear->setEnabled(!recent.isEmpty());
    connect(clear, &QAction::triggered, &controller, &CHSDocumentController::clearRecentDocuments);
}

// A shortcut fires without any menu opening, so the enabled state may be out of date. It is worked
// out again here, and a command no longer allowed is dropped.
void CHSMainMenu::perform(QAction* action)
{
    validate();
    if (!action->isEnabled())
        return;
    const auto command = CHSCommand(action->property("chsCommand").toInt());
    CHSAppDelegate& delegate = CHSAppDelegate::sharedDelegate();
    switch (command) {
    case CHSCommand::OpenDocument:
        CHSDocumentController::sharedDocumentController().openDocument();
        break;
    case CHSCommand::Quit:
        delegate.terminate();
        break;
    case CHSCommand::ShowInfoCtr:
        delegate.showInfoCtr(m_window->document());
        break;
    case CHSCommand::ShowDayCalculator:
        delegate.showDayCalculator();
        break;
    case CHSCommand::ChangeIncreaseContrast:
        // The click has already flipped the item's own check mark, and validate has set it back to
        // the setting. The new value is therefore taken from the setting and not from the item.
        SetIncreaseContrast(!IsIncreaseContrast());
        break;
    // Tabbing commands need only the window and are tried first. The rest go to the document
    // together with the action, from which it can read the tag.
    default:
        if (CHSWindowTabbing::isTabbingCommand(command))
            CHSWindowTabbing::performCommand(m_window, command);
        else if (CHSDocument* document = m_window->document())
            document->performCommand(command, action);
        break;
    }
}
