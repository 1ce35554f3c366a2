#pragma once

#include "ui/application/Document.h"

#include <QCoreApplication>

class QAction;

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

    static bool isTabbingCommand(MenuCommand command);
    static bool validateMenuItem(DocumentWindow* window, QAction* item);
    static void performCommand(DocumentWindow* window, MenuCommand command);

private:
    static bool isOpen(const DocumentWindow* window);
    // The open document windows not in the window's tab group, oldest first.
    static QList<QWidget*> windowsOutsideGroupOf(const DocumentWindow* window);
};

} // namespace chronoscribe
