/*
 * Answers whether the application or one window looks dark and whether contrast is raised, and
 * stores the contrast setting in the user defaults. The other helpers give a palette colour and
 * disable a whole menu.
 */
#include "GVAddition.h"

#include "CHSNotificationCenter.h"
#include "CHSUserDefaults.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QVariant>
#include <QWidget>

bool IsAppDarkAppearance()
{
    // Lightness runs from 0 to 255, so a window background of 127 counts as dark and 128 as light.
    return QApplication::palette().color(QPalette::Window).lightness() < 128;
}

bool isDarkMode(const QWidget* view)
{
    if (view) {
        const QVariant answer = view->window()->property("isDarkMode");
        if (answer.isValid())
            return answer.toBool();
    }
    return IsAppDarkAppearance();
}

bool IsIncreaseContrast()
{
    return CHSUserDefaults::standardUserDefaults().boolForKey(QString::fromLatin1(CHSIncreaseContrastKey));
}

void SetIncreaseContrast(bool increase)
{
    CHSUserDefaults::standardUserDefaults().setBool(increase, QString::fromLatin1(CHSIncreaseContrastKey));
    // Sent after the setting is stored, so that listeners reading it see the new value.
    emit CHSNotificationCenter::defaultCenter().appEffectiveAppearanceDidChange(IsAppDarkAppearance());
    // Most controls read the setting only while drawing.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->update();
}

QColor dataMultipleColor()
{
    return QApplication::palette().color(QPalette::Disabled, QPalette::Text);
}

void enabledOffAllItems(QMenu* menu)
{
    if (!menu)
        return;
    for (QAction* item : menu->actions()) {
        item->setEnabled(false);
        // An item without a submenu passes null, which ends the recursion.
        enabledOffAllItems(item->menu());
    }
}
