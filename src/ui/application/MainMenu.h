#pragma once

#include "ui/application/MenuActions.h"

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QKeySequence;
class QMenu;

namespace chronoscribe {

class AppController;
class DocumentWindow;

// The menus of a document window, one action a command. The application's
// commands are connected here; the window's document connects its own and
// sets their enabled states. The states are brought up to date whenever a
// menu opens and whenever the document's state changes, so that shortcuts
// follow the same rules as the items.
class MainMenu : public QObject {
    Q_OBJECT
public:
    MainMenu(DocumentWindow* window, AppController& app);
    const MenuActions& actions() const { return m_actions; }
    QMenu* openRecentMenu() const { return m_openRecent; }
    QMenu* viewMenu() const { return m_view; }
    // Runs the command when the action is triggered, if the action is still
    // enabled once the states are brought up to date.
    void bind(QAction* action, std::function<void()> command);
    void update();

private:
    QAction* add(QMenu* menu, const QString& title, const QKeySequence& keys);
    QAction* add(QMenu* menu, const QString& title);
    // An action whose enabled state the window's document decides.
    QAction* addForDocument(QMenu* menu, const QString& title, const QKeySequence& keys);
    QAction* addForDocument(QMenu* menu, const QString& title);
    void addFileMenu();
    void addEditMenu();
    void addViewMenu();
    void addToolsMenu();
    void addWindowMenu();
    void connectApplicationCommands();
    void connectWindowCommands();
    void fillOpenRecentMenu();
    static QString recentItemText(const QString& path);
    void updateIncreaseContrastItem();
    void addModificationTimeMenu(QMenu* file);
    void updateModificationTimeItems();

    DocumentWindow* m_window;
    AppController& m_app;
    MenuActions m_actions;
    QList<QMenu*> m_menus;
    QList<QAction*> m_documentActions;
    QMenu* m_openRecent = nullptr;
    QMenu* m_view = nullptr;
    QList<QAction*> m_modificationTimeItems;
};

} // namespace chronoscribe
