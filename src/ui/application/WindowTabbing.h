#pragma once

#include "ui/application/MenuActions.h"

namespace chronoscribe {

class DocumentWindow;

// How the document windows take part in tab groups: a window opening for the
// first time joins the front document window's group when the user's
// tabbing preference says so, and the Window menu's commands show, select,
// move and merge tabs, and put the window (or its group) in full screen,
// where the "in full screen" preference makes new windows tabs.
namespace WindowTabbing {

// The document window shown or made main last that is still open; it
// stays the front one while another application or one of the shared
// windows is active.
DocumentWindow* frontDocumentWindow();
void documentWindowDidBecomeMain(DocumentWindow* window);
void placeNewDocumentWindow(DocumentWindow* window);
void documentWindowWillClose(DocumentWindow* window);

// The Window menu's commands, enabled and titled for the window.
void updateActions(DocumentWindow* window, const MenuActions& actions);
void toggleTabBar(DocumentWindow* window);
void selectPreviousTab(DocumentWindow* window);
void selectNextTab(DocumentWindow* window);
void moveTabToNewWindow(DocumentWindow* window);
void mergeAllWindows(DocumentWindow* window);
void toggleFullScreen(DocumentWindow* window);

} // namespace WindowTabbing

} // namespace chronoscribe
