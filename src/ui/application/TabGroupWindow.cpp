#include "ui/application/TabGroupWindow.h"

#include "settings/AppSettings.h"
#include "ui/application/OnScreenKeeper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QScreen>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace chronoscribe {

namespace {
// A window moved out of its group opens this far below and right of it, so
// that both can be seen.
constexpr int newWindowOffset = 30;
}

int TabGroupWindow::userTabbingPreference()
{
    const QVariant value = AppSettings().tabbingPreference();
    // Through the text, so that a number beyond an integer is not cut down to one.
    bool isInteger = false;
    const int preference = value.toString().toInt(&isInteger);
    if (value.isValid() && isInteger && preference != -1)
        return preference;
    return platformTabbingPreference();
}

bool TabGroupWindow::opensAsTabOf(const QWidget* frontWindow)
{
    if (!frontWindow)
        return false;
    switch (userTabbingPreference()) {
    case TabbingPreferenceAlways:
        return true;
    case TabbingPreferenceInFullScreen:
        return frontWindow->window()->isFullScreen();
    default:
        return false;
    }
}

TabGroupWindow* TabGroupWindow::tabGroupOf(const QWidget* window)
{
    auto* group = window ? qobject_cast<TabGroupWindow*>(window->window()) : nullptr;
    return group && group->indexOf(const_cast<QWidget*>(window)) >= 0 ? group : nullptr;
}

TabGroupWindow* TabGroupWindow::tabGroupAround(QWidget* window)
{
    if (TabGroupWindow* group = tabGroupOf(window))
        return group;
    auto* group = new TabGroupWindow;
    const bool wasShown = window->isVisible();
    const bool wasActive = window->isActiveWindow();
    const Qt::WindowStates state = window->windowState();
    // The group's frame where the window's frame is.
    group->resize(window->size());
    group->move(window->pos());
    group->addTabbedWindow(window, true);
    if (wasShown) {
        group->setWindowState(state);
        group->show();
        window->show();
    }
    if (wasActive)
        group->activateWindow();
    return group;
}

TabGroupWindow::TabGroupWindow()
{
    OnScreenKeeper::keepOnScreen(this);
    setDocumentMode(true);
    setTabsClosable(true);
    setMovable(true);
    setTabBarAutoHide(true);
    setElideMode(Qt::ElideMiddle);
    setAcceptDrops(true);
    connect(this, &QTabWidget::currentChanged, this, &TabGroupWindow::selectedTabDidChange);
    // The tab's close button closes that window as its own close button would.
    connect(this, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (QWidget* tab = widget(index))
            tab->close();
    });
}

QList<QWidget*> TabGroupWindow::tabbedWindows() const
{
    QList<QWidget*> windows;
    for (int i = 0; i < count(); ++i)
        windows << widget(i);
    return windows;
}

void TabGroupWindow::addTabbedWindow(QWidget* window, bool select)
{
    // Qt forgets a window's focus widget when the window changes frame.
    const QPointer<QWidget> focus = window->focusWidget();
    const QSize wanted = window->size();
    const int index = insertTabbedWindow(window, currentIndex() + 1);
    growToHold(wanted);
    if (select) {
        setCurrentIndex(index);
        if (focus)
            focus->setFocus();
    }
}

void TabGroupWindow::mergeWindows(const QList<QWidget*>& windows)
{
    for (QWidget* window : windows)
        insertTabbedWindow(window, count());
}

int TabGroupWindow::insertTabbedWindow(QWidget* window, int index)
{
    if (TabGroupWindow* group = tabGroupOf(window)) {
        if (group == this)
            return indexOf(window);
        group->removeTabbedWindow(window);
    }
    return insertTab(index, window, tabTitle(window));
}

void TabGroupWindow::removeTabbedWindow(QWidget* window)
{
    const int index = indexOf(window);
    if (index < 0)
        return;
    window->removeEventFilter(this);
    // The group's widgets would go on naming the window's focus widget as
    // theirs (and fail once it is deleted): it gives up the focus while
    // still in the group, and takes it back in its own frame.
    const QPointer<QWidget> focus = window->focusWidget();
    if (focus)
        focus->clearFocus();
    const QSize size = window->size();
    removeTab(index);
    window->setParent(nullptr, Qt::Window);
    window->resize(size);
    window->move(pos());
    if (focus)
        focus->setFocus();
}

void TabGroupWindow::moveTabToNewWindow(QWidget* window)
{
    if (indexOf(window) < 0)
        return;
    const QPoint place = pos() + QPoint(newWindowOffset, newWindowOffset);
    removeTabbedWindow(window);
    window->move(place);
    window->show();
    window->raise();
    window->activateWindow();
}

void TabGroupWindow::selectNextTab()
{
    if (count() >= 2)
        setCurrentIndex((currentIndex() + 1) % count());
}

void TabGroupWindow::selectPreviousTab()
{
    if (count() >= 2)
        setCurrentIndex((currentIndex() + count() - 1) % count());
}

bool TabGroupWindow::isTabBarShown() const
{
    return count() >= 2 || !tabBarAutoHide();
}

void TabGroupWindow::toggleTabBar()
{
    if (canToggleTabBar())
        setTabBarAutoHide(isTabBarShown());
    fitTabbedWindows();
}

// A window that joins the group as a tab keeps the room it was made with
// (a photo list is wider than a one-photo window): the group grows to hold
// it, as far as the screen allows, and never shrinks for it.
void TabGroupWindow::growToHold(QSize windowSize)
{
    QSize grown = size().expandedTo(windowSize + QSize(0, isTabBarShown() ? tabBar()->sizeHint().height() : 0));
    if (grown == size())
        return;
    // Grown in place where it fits, moved up and left as far as it must to stay on the screen.
    resize(grown);
    OnScreenKeeper::fit(this);
}

void TabGroupWindow::fitTabbedWindows()
{
    // A window held as a tab keeps the least size it has on its own (a
    // one-photo window has a fixed one): the group grows instead of cutting
    // the window off, by the tab bar too while that shows.
    QSize least(0, 0);
    for (const QWidget* window : tabbedWindows())
        least = least.expandedTo(window->minimumSize().expandedTo(window->minimumSizeHint()));
    if (isTabBarShown())
        least.rheight() += tabBar()->sizeHint().height();
    setMinimumSize(least);
}

QString TabGroupWindow::tabTitle(const QWidget* window)
{
    // The title as the window's frame would show it: the edited mark in
    // place of its placeholder, and an ampersand that is not a shortcut.
    QString title = window->windowTitle();
    title.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
    title.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return title;
}

void TabGroupWindow::updateTab(QWidget* window)
{
    const int index = indexOf(window);
    if (index < 0)
        return;
    setTabText(index, tabTitle(window));
    setTabToolTip(index, window->windowFilePath());
    if (window == currentWidget()) {
        setWindowTitle(window->windowTitle());
        setWindowFilePath(window->windowFilePath());
        setWindowModified(window->isWindowModified());
    }
}

void TabGroupWindow::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    widget(index)->installEventFilter(this);
    updateTab(widget(index));
    fitTabbedWindows();
}

void TabGroupWindow::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    if (count() == 0) {
        m_closingAll = false;
        deleteLater();
        return;
    }
    fitTabbedWindows();
    if (m_closingAll)
        QTimer::singleShot(0, this, &TabGroupWindow::closeSelectedTab);
}

void TabGroupWindow::selectedTabDidChange()
{
    if (QWidget* tab = currentWidget())
        updateTab(tab);
    if (isActiveWindow()) {
        focusSelectedWindow();
        tellSelectedWindowItIsActive();
    }
}

void TabGroupWindow::focusSelectedWindow()
{
    // The keys go to the selected window: to its own focus widget, else to
    // the first of its controls that takes the focus by Tab.
    QWidget* tab = currentWidget();
    const QWidget* focused = QApplication::focusWidget();
    if (!tab || (focused && tab->isAncestorOf(focused)))
        return;
    QWidget* focus = tab->focusWidget();
    for (QWidget* next = tab->nextInFocusChain(); !focus && next && next != tab; next = next->nextInFocusChain()) {
        if (tab->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            focus = next;
    }
    if (focus)
        focus->setFocus(Qt::TabFocusReason);
}

void TabGroupWindow::tellSelectedWindowItIsActive()
{
    // Qt tells only windows that they became active, not the windows held
    // as tabs: the selected one hears it as a window of its own would.
    if (QWidget* tab = currentWidget()) {
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(tab, &activation);
    }
}

bool TabGroupWindow::event(QEvent* event)
{
    // A tab's question (a window-modal dialog) blocks the whole group until
    // it is answered.
    if (event->type() == QEvent::WindowBlocked) {
        m_blocked = true;
    } else if (event->type() == QEvent::WindowUnblocked) {
        m_blocked = false;
        // The answer acts once the dialog has gone: look afterwards.
        if (m_closingAll)
            QTimer::singleShot(0, this, &TabGroupWindow::closingTabDidEndAsking);
    }
    return QTabWidget::event(event);
}

void TabGroupWindow::changeEvent(QEvent* event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        focusSelectedWindow();
        tellSelectedWindowItIsActive();
    }
}

void TabGroupWindow::closeEvent(QCloseEvent* event)
{
    if (count() == 0) {
        event->accept();
        return;
    }
    // Each tab closes as its own window would, asking first when it must;
    // the group goes with its last tab.
    event->ignore();
    if (m_closingAll)
        return;
    m_closingAll = true;
    closeSelectedTab();
}

void TabGroupWindow::closeSelectedTab()
{
    QWidget* tab = currentWidget();
    if (!m_closingAll || !tab)
        return;
    m_closingTab = tab;
    tab->close();
    // Still there and asking nothing: the tab cannot close now.
    if (indexOf(tab) >= 0 && !m_blocked)
        m_closingAll = false;
}

void TabGroupWindow::closingTabDidEndAsking()
{
    if (!m_closingAll || m_blocked)
        return;
    // The question was answered and the tab stayed (Cancel, or a save that
    // failed): the other tabs stay too.
    if (m_closingTab && indexOf(m_closingTab) >= 0)
        m_closingAll = false;
}

bool TabGroupWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* tab = qobject_cast<QWidget*>(watched);
    if (tab && indexOf(tab) >= 0) {
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::ModifiedChange:
            updateTab(tab);
            break;
        case QEvent::Show:
            // A window brought to the front brings its tab to the front.
            if (tab != currentWidget())
                setCurrentWidget(tab);
            break;
        default:
            break;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

// Photos dragged onto the tab bar go to the selected window, as if dropped
// on it. The event is handed to the window's handlers directly: sent through
// the application, a drop reaches only the widget that took the drag, the
// group itself.
void TabGroupWindow::forwardDragEvent(QEvent* event)
{
    if (QObject* tab = currentWidget())
        tab->event(event);
}

void TabGroupWindow::dragEnterEvent(QDragEnterEvent* event)
{
    forwardDragEvent(event);
}

void TabGroupWindow::dragMoveEvent(QDragMoveEvent* event)
{
    forwardDragEvent(event);
}

void TabGroupWindow::dropEvent(QDropEvent* event)
{
    forwardDragEvent(event);
}

} // namespace chronoscribe
