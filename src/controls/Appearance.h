#pragma once

#include <QColor>

class QMenu;
class QWidget;

// Appearance and view helpers shared by the windows and controls.

namespace chronoscribe {

// True when the application's effective appearance is the dark one: Qt has no
// colour-scheme query, so a palette whose window colour is dark counts as dark.
bool isAppDarkAppearance();
// A window's own answer when its top-level widget has the boolean property
// "isDarkMode"; otherwise the application's appearance.
bool isDarkMode(const QWidget* view);
// The accessibility wish for stronger outlines: the setting "IncreaseContrast", off by default.
bool isIncreaseContrast();
// Stores the setting and redraws every window at once; the controls read it
// while drawing.
void setIncreaseContrast(bool increase);
// The grey of the level, from black (0) to white (1), as the controls draw their outlines and fills.
QColor grayOfLevel(double level);
// The colour of disabled control text, for texts that stand for several differing values.
QColor dataMultipleColor();
// Disables every item of the menu and of its submenus, to any depth.
void enabledOffAllItems(QMenu* menu);

} // namespace chronoscribe
