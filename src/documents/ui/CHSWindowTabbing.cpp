#include "CHSWindowTabbing.h"

#include "CHSDocumentController.h"
#include "CHSDocumentWindow.h"
#include "CHSMainMenu.h"
#include "GVTabbingWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace {
QPointer<CHSDocumentWindow> lastMainWindow;
}

bool CHSWindowTabbing::isOpen(const CHSDocumentWindow* window)
{
    return window && window->document() && !window->document()->isClosed() &&
           (window->isVisible() || GVTabbingWindow::tabGroupOf(window));
}

CHSDocumentWindow* CHSWindowTabbing::frontDocumentWindow()
{
    return isOpen(lastMainWindow) ? lastMainWindow.data() : nullptr;
}

void CHSWindowTabbing::documentWindowDidBecomeMain(CHSDocumentWindow* window)
{
    lastMainWindow = window;
    // The tab commands' shortcuts follow the window's group as it is now.
    if (auto* menu = window->findChild<CHSMainMenu*>())
        menu->validate();
}

void CHSWindowTabbing::placeNewDocumentWindow(CHSDocumentWindow* window)
{
    // A window taken into a group gets a new frame; one with a question
    // waiting on it would lose the question, so while any is asked the new
    // window opens on its own.
    CHSDocumentWindow* front = frontDocumentWindow();
    if (front && front != window && !QApplication::activeModalWidget() && GVTabbingWindow::opensAsTabOf(front))
        GVTabbingWindow::tabGroupAround(front)->addTabbedWindow(window, true);
    // A window being shown is in front from now on, though the desktop may
    // make it active only later: the next one opened in the same turn finds it.
    lastMainWindow = window;
}

void CHSWindowTabbing::documentWindowWillClose(CHSDocumentWindow* window)
{
    if (GVTabbingWindow* group = GVTabbingWindow::tabGroupOf(window))
        group->removeTabbedWindow(window);
}

QList<QWidget*> CHSWindowTabbing::windowsOutsideGroupOf(const CHSDocumentWindow* window)
{
    const GVTabbingWindow* group = GVTabbingWindow::tabGroupOf(window);
    QList<QWidget*> windows;
    for (CHSDocument* document : CHSDocumentController::sharedDocumentController().documents()) {
        CHSDocumentWindow* other = document->window();
        if (other != window && isOpen(other) && (!group || GVTabbingWindow::tabGroupOf(other) != group))
            windows << other;
    }
    return windows;
}

bool CHSWindowTabbing::isTabbingCommand(CHSCommand command)
{
    switch (command) {
    case CHSCommand::ToggleTabBar:
    case CHSCommand::SelectPreviousTab:
    case CHSCommand::SelectNextTab:
    case CHSCommand::MoveTabToNewWindow:
    case CHSCommand::MergeAllWindows:
    case CHSCommand::ToggleFullScreen:
        return true;
    default:
        return false;
    }
}

bool CHSWindowTabbing::validateMenuItem(CHSDocumentWindow* window, QAction* item)
{
    const GVTabbingWindow* group = GVTabbingWindow::tabGroupOf(window);
    const bool severalTabs = group && group->count() >= 2;
    switch (CHSCommand(item->property("chsCommand").toInt())) {
    case CHSCommand::ToggleTabBar:
        item->setText(group && group->isTabBarShown() ? tr("Hide Tab Bar") : tr("Show Tab Bar"));
        return !group || group->canToggleTabBar();
    case CHSCommand::SelectPreviousTab:
    case CHSCommand::SelectNextTab:
    case CHSCommand::MoveTabToNewWindow:
        return severalTabs;
    case CHSCommand::MergeAllWindows:
        return !windowsOutsideGroupOf(window).isEmpty();
    case CHSCommand::ToggleFullScreen: {
        // A window of a fixed size (a one-photo window on its own) cannot fill the screen.
        const QWidget* frame = window->window();
        item->setText(frame->isFullScreen() ? tr("Exit Full Screen") : tr("Enter Full Screen"));
        return frame->isFullScreen() || frame->minimumSize() != frame->maximumSize();
    }
    default:
        return false;
    }
}

void CHSWindowTabbing::performCommand(CHSDocumentWindow* window, CHSCommand command)
{
    GVTabbingWindow* group = GVTabbingWindow::tabGroupOf(window);
    switch (command) {
    case CHSCommand::ToggleTabBar:
        GVTabbingWindow::tabGroupAround(window)->toggleTabBar();
        break;
    case CHSCommand::SelectPreviousTab:
        if (group)
            group->selectPreviousTab();
        break;
    case CHSCommand::SelectNextTab:
        if (group)
            group->selectNextTab();
        break;
    case CHSCommand::MoveTabToNewWindow:
        if (group)
            group->moveTabToNewWindow(window);
        break;
    case CHSCommand::MergeAllWindows:
        if (const QList<QWidget*> others = windowsOutsideGroupOf(window); !others.isEmpty())
            GVTabbingWindow::tabGroupAround(window)->mergeWindows(others);
        break;
    case CHSCommand::ToggleFullScreen:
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
