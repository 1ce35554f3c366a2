#include "ui/application/WindowTabbing.h"

#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/MainMenu.h"
#include "ui/application/TabGroupWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace chronoscribe {

namespace {
QPointer<DocumentWindow> lastMainWindow;
}

bool WindowTabbing::isOpen(const DocumentWindow* window)
{
    return window && window->document() && !window->document()->isClosed()
        && (window->isVisible() || TabGroupWindow::tabGroupOf(window));
}

DocumentWindow* WindowTabbing::frontDocumentWindow()
{
    return isOpen(lastMainWindow) ? lastMainWindow.data() : nullptr;
}

void WindowTabbing::documentWindowDidBecomeMain(DocumentWindow* window)
{
    lastMainWindow = window;
    // The tab commands' shortcuts follow the window's group as it is now.
    if (auto* menu = window->findChild<MainMenu*>())
        menu->validate();
}

void WindowTabbing::placeNewDocumentWindow(DocumentWindow* window)
{
    // A window taken into a group gets a new frame; one with a question
    // waiting on it would lose the question, so while any is asked the new
    // window opens on its own.
    DocumentWindow* front = frontDocumentWindow();
    if (front && front != window && !QApplication::activeModalWidget() && TabGroupWindow::opensAsTabOf(front))
        TabGroupWindow::tabGroupAround(front)->addTabbedWindow(window, true);
    // A window being shown is in front from now on, though the desktop may
    // make it active only later: the next one opened in the same turn finds it.
    lastMainWindow = window;
}

void WindowTabbing::documentWindowWillClose(DocumentWindow* window)
{
    if (TabGroupWindow* group = TabGroupWindow::tabGroupOf(window))
        group->removeTabbedWindow(window);
}

QList<QWidget*> WindowTabbing::windowsOutsideGroupOf(const DocumentWindow* window)
{
    const TabGroupWindow* group = TabGroupWindow::tabGroupOf(window);
    QList<QWidget*> windows;
    for (Document* document : DocumentController::sharedDocumentController().documents()) {
        DocumentWindow* other = document->window();
        if (other != window && isOpen(other) && (!group || TabGroupWindow::tabGroupOf(other) != group))
            windows << other;
    }
    return windows;
}

bool WindowTabbing::isTabbingCommand(MenuCommand command)
{
    switch (command) {
    case MenuCommand::ToggleTabBar:
    case MenuCommand::SelectPreviousTab:
    case MenuCommand::SelectNextTab:
    case MenuCommand::MoveTabToNewWindow:
    case MenuCommand::MergeAllWindows:
    case MenuCommand::ToggleFullScreen:
        return true;
    default:
        return false;
    }
}

bool WindowTabbing::validateMenuItem(DocumentWindow* window, QAction* item)
{
    const TabGroupWindow* group = TabGroupWindow::tabGroupOf(window);
    const bool severalTabs = group && group->count() >= 2;
    switch (MenuCommand(item->property("chsCommand").toInt())) {
    case MenuCommand::ToggleTabBar:
        item->setText(group && group->isTabBarShown() ? tr("Hide Tab Bar") : tr("Show Tab Bar"));
        return !group || group->canToggleTabBar();
    case MenuCommand::SelectPreviousTab:
    case MenuCommand::SelectNextTab:
    case MenuCommand::MoveTabToNewWindow:
        return severalTabs;
    case MenuCommand::MergeAllWindows:
        return !windowsOutsideGroupOf(window).isEmpty();
    case MenuCommand::ToggleFullScreen: {
        // A window of a fixed size (a one-photo window on its own) cannot fill the screen.
        const QWidget* frame = window->window();
        item->setText(frame->isFullScreen() ? tr("Exit Full Screen") : tr("Enter Full Screen"));
        return frame->isFullScreen() || frame->minimumSize() != frame->maximumSize();
    }
    default:
        return false;
    }
}

void WindowTabbing::performCommand(DocumentWindow* window, MenuCommand command)
{
    TabGroupWindow* group = TabGroupWindow::tabGroupOf(window);
    switch (command) {
    case MenuCommand::ToggleTabBar:
        TabGroupWindow::tabGroupAround(window)->toggleTabBar();
        break;
    case MenuCommand::SelectPreviousTab:
        if (group)
            group->selectPreviousTab();
        break;
    case MenuCommand::SelectNextTab:
        if (group)
            group->selectNextTab();
        break;
    case MenuCommand::MoveTabToNewWindow:
        if (group)
            group->moveTabToNewWindow(window);
        break;
    case MenuCommand::MergeAllWindows:
        if (const QList<QWidget*> others = windowsOutsideGroupOf(window); !others.isEmpty())
            TabGroupWindow::tabGroupAround(window)->mergeWindows(others);
        break;
    case MenuCommand::ToggleFullScreen:
        // The frame on screen: the tab group when the window is a tab of one.
        if (QWidget* frame = window->window(); frame->isFullScreen())
            frame->showNormal();
        else
            frame->showFullScreen();
        break;
    default:
        break;
    }
}

} // namespace chronoscribe
