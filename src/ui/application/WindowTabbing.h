#pragma once

#include "ui/application/MenuActions.h"

#include <QCoreApplication>

class QWidget;

namespace chronoscribe {

class DocumentWindow;

// How the document windows take part in tab groups: a window opening for the
// first time joins the front document window's group when the user's
// tabbing preference says so, and the Window menu's commands show, select,
// move and merge tabs, and put the window (or its group) in full screen,
// where the "in full screen" preference makes new windows tabs.
class WindowTabbing {
    Q_DECLARE_TR_FUNCTIONS(chronoscribe::WindowTabbing)
public:
    // The document window shown or made main last that is still open; it
    // stays the front one while another application or one of the shared
    // windows is active.
    static DocumentWindow* frontDocumentWindow();
    static void documentWindowDidBecomeMain(DocumentWindow* window);
    static void placeNewDocumentWindow(DocumentWindow* window);
    static void documentWindowWillClose(DocumentWindow* window);

    // The Window menu's commands, enabled and titled for the window.
    static void updateActions(DocumentWindow* window, const MenuActions& actions);
    static void toggleTabBar(DocumentWindow* window);
    static void selectPreviousTab(DocumentWindow* window);
    static void selectNextTab(DocumentWindow* window);
    static void moveTabToNewWindow(DocumentWindow* window);
    static void mergeAllWindows(DocumentWindow* window);
    static void toggleFullScreen(DocumentWindow* window);

private:
    static bool isOpen(const DocumentWindow* window);
    // The open document windows not in the window's tab group, oldest first.
    static QList<QWidget*> windowsOutsideGroupOf(const DocumentWindow* window);
};

} // namespace chronoscribe
