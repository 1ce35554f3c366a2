#include "ui/application/WindowTabbing.h"

#include "ui/application/AppController.h"
#include "ui/application/Document.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/MainMenu.h"
#include "ui/application/TabGroupWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>

namespace chronoscribe::WindowTabbing {

namespace {
QPointer<DocumentWindow> lastMainWindow;

bool isOpen(const DocumentWindow* window)
{
    return window && window->document() && !window->document()->isClosed()
        && (window->isVisible() || TabGroupWindow::tabGroupOf(window));
}

// The open document windows not in the window's tab group, oldest first.
QList<QWidget*> windowsOutsideGroupOf(const DocumentWindow* window)
{
    const TabGroupWindow* group = TabGroupWindow::tabGroupOf(window);
    QList<QWidget*> windows;
    if (!window->document())
        return windows;
    for (Document* document : window->document()->app().documentController().documents()) {
        DocumentWindow* other = document->window();
        if (other != window && isOpen(other) && (!group || TabGroupWindow::tabGroupOf(other) != group))
            windows << other;
    }
    return windows;
}
}

DocumentWindow* frontDocumentWindow()
{
    return isOpen(lastMainWindow) ? lastMainWindow.data() : nullptr;
}

void documentWindowDidBecomeMain(DocumentWindow* window)
{
    lastMainWindow = window;
    // The tab commands' shortcuts follow the window's group as it is now.
    if (Document* document = window->document())
        document->updateMenu();
}

void placeNewDocumentWindow(DocumentWindow* window)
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

void documentWindowWillClose(DocumentWindow* window)
{
    if (TabGroupWindow* group = TabGroupWindow::tabGroupOf(window))
        group->removeTabbedWindow(window);
}

void updateActions(DocumentWindow* window, const MenuActions& actions)
{
    const TabGroupWindow* group = TabGroupWindow::tabGroupOf(window);
    const bool severalTabs = group && group->count() >= 2;
    actions.toggleTabBar->setText(group && group->isTabBarShown()
                                      ? QCoreApplication::translate("chronoscribe::WindowTabbing", "Hide Tab Bar")
                                      : QCoreApplication::translate("chronoscribe::WindowTabbing", "Show Tab Bar"));
    actions.toggleTabBar->setEnabled(!group || group->canToggleTabBar());
    for (QAction* action : {actions.previousTab, actions.nextTab, actions.moveTabToNewWindow})
        action->setEnabled(severalTabs);
    actions.mergeAllWindows->setEnabled(!windowsOutsideGroupOf(window).isEmpty());
    // A window of a fixed size (a one-photo window on its own) cannot fill the screen.
    const QWidget* frame = window->window();
    actions.fullScreen->setText(frame->isFullScreen()
                                    ? QCoreApplication::translate("chronoscribe::WindowTabbing", "Exit Full Screen")
                                    : QCoreApplication::translate("chronoscribe::WindowTabbing", "Enter Full Screen"));
    actions.fullScreen->setEnabled(frame->isFullScreen() || frame->minimumSize() != frame->maximumSize());
}

void toggleTabBar(DocumentWindow* window)
{
    TabGroupWindow::tabGroupAround(window)->toggleTabBar();
}

void selectPreviousTab(DocumentWindow* window)
{
    if (TabGroupWindow* group = TabGroupWindow::tabGroupOf(window))
        group->selectPreviousTab();
}

void selectNextTab(DocumentWindow* window)
{
    if (TabGroupWindow* group = TabGroupWindow::tabGroupOf(window))
        group->selectNextTab();
}

void moveTabToNewWindow(DocumentWindow* window)
{
    if (TabGroupWindow* group = TabGroupWindow::tabGroupOf(window))
        group->moveTabToNewWindow(window);
}

void mergeAllWindows(DocumentWindow* window)
{
    if (const QList<QWidget*> others = windowsOutsideGroupOf(window); !others.isEmpty())
        TabGroupWindow::tabGroupAround(window)->mergeWindows(others);
}

void toggleFullScreen(DocumentWindow* window)
{
    // The frame on screen: the tab group when the window is a tab of one.
    if (QWidget* frame = window->window(); frame->isFullScreen())
        frame->showNormal();
    else
        frame->showFullScreen();
}

} // namespace chronoscribe::WindowTabbing
