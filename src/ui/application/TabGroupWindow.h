#pragma once

#include <QPointer>
#include <QTabWidget>

namespace chronoscribe {

// A window that holds other windows as its tabs. Each tab is a whole window
// (menus, toolbars and all) that only lost its own frame; the group's title
// is the selected window's title, and each tab shows its window's title with
// the edited mark. The tab bar shows with two tabs or more, or when asked for.
//
// Whether a window that opens joins the front window's group follows the
// user's tabbing preference: always, only while the front window is full
// screen, or never (manual: the user merges windows with the Window menu).
class TabGroupWindow : public QTabWidget {
    Q_OBJECT
public:
    // The values of the tabbing preference, as the "Tabbing Preference"
    // setting stores them.
    enum TabbingPreference {
        TabbingPreferenceManual = 0,
        TabbingPreferenceAlways = 1,
        TabbingPreferenceInFullScreen = 2,
    };

    // "Tabbing Preference" when it holds an integer other than -1, else the
    // platform's own preference.
    static int userTabbingPreference();
    // Linux desktops have no system-wide setting for tabbing windows: their
    // applications open a window for each document unless the user asks for
    // tabs, which is the manual preference.
    static int platformTabbingPreference() { return TabbingPreferenceManual; }
    // Whether a window opening now becomes a tab of the front window's group.
    static bool opensAsTabOf(const QWidget* frontWindow);

    // The group holding the window as a tab, or none when it stands alone.
    static TabGroupWindow* tabGroupOf(const QWidget* window);
    // The window's group, made around it (in its place, with its window state)
    // when it stands alone.
    static TabGroupWindow* tabGroupAround(QWidget* window);

    TabGroupWindow();

    QList<QWidget*> tabbedWindows() const;
    // Adds the window as the tab after the selected one (it leaves the group
    // it was in), and selects it when asked.
    void addTabbedWindow(QWidget* window, bool select);
    // Adds the windows after the last tab, in their order; the selected tab stays.
    void mergeWindows(const QList<QWidget*>& windows);
    // The window leaves the group and stands alone, hidden, where the group is.
    void removeTabbedWindow(QWidget* window);
    // The window leaves the group and is shown as a window of its own.
    void moveTabToNewWindow(QWidget* window);
    // The neighbouring tab, round from the last to the first and back.
    void selectNextTab();
    void selectPreviousTab();

    bool isTabBarShown() const;
    // The tab bar can only be hidden while it holds a single tab.
    bool canToggleTabBar() const { return count() < 2 || !isTabBarShown(); }
    void toggleTabBar();

protected:
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    static QString tabTitle(const QWidget* window);
    int insertTabbedWindow(QWidget* window, int index);
    void growToHold(QSize windowSize);
    void fitTabbedWindows();
    void focusSelectedWindow();
    void updateTab(QWidget* window);
    void selectedTabDidChange();
    void tellSelectedWindowItIsActive();
    void closeSelectedTab();
    void closingTabDidEndAsking();
    void forwardDragEvent(QEvent* event);

    // Closing the group asks each tab in turn; a tab that is still there when
    // its question has been answered stops the round.
    bool m_closingAll = false;
    QPointer<QWidget> m_closingTab;
    bool m_blocked = false;
};

} // namespace chronoscribe
