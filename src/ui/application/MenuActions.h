#pragma once

#include <array>

class QAction;

namespace chronoscribe {

// The commands of a document window's menus, one action each. The menu
// connects the application's own; the window's document connects the rest
// and keeps their enabled states following its state.
struct MenuActions {
    // File
    QAction* open = nullptr;
    QAction* close = nullptr;
    QAction* save = nullptr;
    QAction* saveAll = nullptr;
    QAction* saveAs = nullptr;
    QAction* restoreSelected = nullptr;
    QAction* restoreAll = nullptr;
    QAction* reload = nullptr;
    QAction* savedChanges = nullptr;
    QAction* quit = nullptr;
    // Edit
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* selectAll = nullptr;
    QAction* checkAll = nullptr;
    QAction* uncheckAll = nullptr;
    QAction* checkSelected = nullptr;
    QAction* uncheckSelected = nullptr;
    QAction* checkOnlySelected = nullptr;
    QAction* checkSameCamera = nullptr;
    QAction* datesFromNames = nullptr;
    QAction* datesFromModificationTimes = nullptr;
    QAction* copyOneDate = nullptr;
    QAction* spreadTimes = nullptr;
    QAction* renamePhotos = nullptr;
    QAction* applyChange = nullptr;
    // View: the list sizes small, medium and large (1, 2 and 3 in the settings).
    std::array<QAction*, 3> listSizes{};
    QAction* showCheckedOnly = nullptr;
    QAction* showInformation = nullptr;
    QAction* showPreview = nullptr;
    QAction* increaseContrast = nullptr;
    // Tools
    QAction* dayCalculator = nullptr;
    QAction* syncWithReference = nullptr;
    QAction* changeTimeZone = nullptr;
    QAction* syncWithGps = nullptr;
    // Window
    QAction* toggleTabBar = nullptr;
    QAction* previousTab = nullptr;
    QAction* nextTab = nullptr;
    QAction* moveTabToNewWindow = nullptr;
    QAction* mergeAllWindows = nullptr;
    QAction* fullScreen = nullptr;
};

} // namespace chronoscribe
