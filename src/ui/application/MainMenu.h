#pragma once

#include "ui/application/Document.h"

class QAction;
class QMenu;

namespace chronoscribe {

class DocumentWindow;

// The menus of a document window. Every item carries its command; the items
// are validated by the window's document whenever a menu opens and whenever
// the document says its state changed, so shortcuts follow the same rules.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(DocumentWindow* window);
    void validate();
    QAction* actionForCommand(MenuCommand command, int tag = 0) const;
    QMenu* openRecentMenu() const { return m_openRecent; }

private:
    QAction* add(QMenu* menu, const QString& title, MenuCommand command, const QKeySequence& keys = {}, int tag = 0);
    void fillOpenRecentMenu();
    void updateIncreaseContrastItem();
    void addModificationTimeMenu(QMenu* file);
    void updateModificationTimeItems();
    void perform(QAction* action);

    DocumentWindow* m_window;
    QList<QAction*> m_actions;
    QMenu* m_openRecent = nullptr;
    QList<QAction*> m_modificationTimeItems;
};

} // namespace chronoscribe
