#include "ui/timeline/TimelineDock.h"

#include "ui/multiphoto/MultiPhotoWindow.h"
#include "ui/timeline/TimelinePanel.h"
#include "ui/timeline/TimelineView.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace chronoscribe {

TimelineDock::TimelineDock(MultiPhotoWindow& window) : QDockWidget(tr("Timeline"), window.window())
{
    setObjectName(QStringLiteral("timelineDock"));
    m_panel = new TimelinePanel(window, this);
    setWidget(m_panel);
    m_showAction = toggleViewAction();
    m_showAction->setText(tr("Timeline"));
    m_showAction->setObjectName(QStringLiteral("showTimelineAction"));
    m_showAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            m_panel->view()->setFocus(Qt::OtherFocusReason);
    });
}

// The window's menus are found by their titles, so that the timeline needs
// nothing of the menu's own structure.
QMenu* TimelineDock::menuTitled(QWidget* window, const char* context, const char* title)
{
    const QString text = QCoreApplication::translate(context, title);
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->title() == text)
            return menu;
    return nullptr;
}

TimelineDock* TimelineDock::install(MultiPhotoWindow& window)
{
    auto* dock = new TimelineDock(window);
    window.window()->addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
    if (QMenu* view = menuTitled(window.window(), "chronoscribe::MainMenu", "&View")) {
        view->addSeparator();
        view->addAction(dock->m_showAction);
    } else {
        window.window()->addAction(dock->m_showAction);
    }
    return dock;
}

} // namespace chronoscribe
