/*
 * Docks the timeline panel at the bottom of a multi-photo window and wires it into that window's
 * menus. The constructor builds the panel and two actions, show and export; install then places
 * the dock, hides it and hangs the actions into the View and File menus. The panel's own export
 * request triggers the same action as the menu item.
 */
#include "ui/timeline/TimelineDock.h"

#include "ui/multiphoto/MultiPhotoWindow.h"
#include "ui/placement/WindowPlacement.h"
#include "ui/timeline/TimelineExport.h"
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
    // Floating, it is a window of its own and goes where the last one was.
    WindowPlacement::remember(this, QStringLiteral("Timeline"));
    m_panel = new TimelinePanel(window, this);
    setWidget(m_panel);
    m_showAction = toggleViewAction();
    m_showAction->setText(tr("Timeline"));
    m_showAction->setObjectName(QStringLiteral("showTimelineAction"));
    m_showAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    m_exportAction = new QAction(tr("Export Timeline\u2026"), this);
    m_exportAction->setObjectName(QStringLiteral("exportTimelineAction"));
    connect(m_exportAction, &QAction::triggered, this, [this] {
        // The dock may be hidden when the menu item is chosen, so it is shown before the export
        // asks.
        show();
        TimelineExport::ask(this->window(), *m_panel);
    });
    connect(m_panel, &TimelinePanel::exportRequested, m_exportAction, &QAction::trigger);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            m_panel->view()->setFocus(Qt::OtherFocusReason);
    });
}

// The window's menus are found by their titles, so that the timeline needs
// nothing of the menu's own structure.
QMenu* TimelineDock::menuTitled(QWidget* window, const char* context, const char* title)
{
    // Menu titles are translated, so the lookup needs the same context and source text, ampersand
    // included.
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
        // Without a View menu the action still belongs to the window, which keeps its shortcut
        // working.
        window.window()->addAction(dock->m_showAction);
    }
    if (QMenu* file = menuTitled(window.window(), "chronoscribe::MainMenu", "&File")) {
        const QList<QAction*> items = file->actions();
        // Before the last group (Quit).
        QAction* before = nullptr;
        // The last separator wins: with Open, separator, Save, separator, Quit, the export item
        // lands after Save. With no separator, before stays null and insertAction appends at the
        // end.
        for (QAction* item : items)
            if (item->isSeparator())
                before = item;
        file->insertAction(before, dock->m_exportAction);
    }
    return dock;
}

} // namespace chronoscribe
