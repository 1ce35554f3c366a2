#include "GVAddition.h"

#include "CHSUserDefaults.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QVariant>
#include <QWidget>

bool IsAppDarkAppearance()
{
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
    return CHSUserDefaults::standardUserDefaults().boolForKey(QStringLiteral("IncreaseContrast"));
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
        enabledOffAllItems(item->menu());
    }
}
