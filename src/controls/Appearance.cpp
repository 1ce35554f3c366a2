/*
 * Answers how the controls should look, from the application palette, a window property and the
 * stored contrast setting, and offers a few small helpers for colours and menus.
 */
#include "controls/Appearance.h"

#include "settings/AppSettings.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace chronoscribe {

bool isAppDarkAppearance()
{
    // Lightness runs from 0 to 255, so 128 splits the range in half.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool isDarkMode(const QWidget* view)
{
    if (view) {
        const QVariant answer = view->window()->property("isDarkMode");
        if (answer.isValid())
            return answer.toBool();
    }
    return isAppDarkAppearance();
}

bool isIncreaseContrast()
{
    return AppSettings().increaseContrast();
}

void setIncreaseContrast(bool increase)
{
    AppSettings().setIncreaseContrast(increase);
    // The controls read the setting only while drawing.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

QColor grayOfLevel(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

QColor dataMultipleColor()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

void enabledOffAllItems(QMenu* menu)
{
    if (!menu)
        return;
    // Submenus are walked by recursion; an item without one passes null, which ends it at the
    // check above.
    for (QAction* item : menu->actions()) {
        item->setEnabled(false);
        enabledOffAllItems(item->menu());
    }
}

} // namespace chronoscribe
