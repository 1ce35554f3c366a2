#pragma once

#include "CHSDocument.h"

#include <QCoreApplication>

class CHSDocumentWindow;
class QAction;

// How the document windows take part in tab groups: a window opening for the
// first time joins the front document window's group when the user's
// tabbing preference says so, and the Window menu's commands show, select,
// move and merge tabs, and put the window (or its group) in full screen,
// where the "in full screen" preference makes new windows tabs.
class CHSWindowTabbing {
    Q_DECLARE_TR_FUNCTIONS(CHSWindowTabbing)
public:
    // The document window shown or made main last that is still open; it
    // stays the front one while another application or one of the shared
    // windows is active.
    static CHSDocumentWindow* frontDocumentWindow();
    static void documentWindowDidBecomeMain(CHSDocumentWindow* window);
    static void placeNewDocumentWindow(CHSDocumentWindow* window);
    static void documentWindowWillClose(CHSDocumentWindow* window);

    static bool isTabbingCommand(CHSCommand command);
    static bool validateMenuItem(CHSDocumentWindow* window, QAction* item);
    static void performCommand(CHSDocumentWindow* window, CHSCommand command);

private:
    static bool isOpen(const CHSDocumentWindow* window);
    // The open document windows not in the window's tab group, oldest first.
    static QList<QWidget*> windowsOutsideGroupOf(const CHSDocumentWindow* window);
};
