#pragma once

#include "CHSDocument.h"

class CHSDocumentWindow;
class QAction;
class QMenu;

// The menus of a document window. Every item carries its command; the items
// are validated by the window's document whenever a menu opens and whenever
// the document says its state changed, so shortcuts follow the same rules.
class CHSMainMenu : public QObject {
    Q_OBJECT
public:
    explicit CHSMainMenu(CHSDocumentWindow* window);
    void validate();
    QAction* actionForCommand(CHSCommand command, int tag = 0) const;
    QMenu* openRecentMenu() const { return m_openRecent; }

private:
    QAction* add(QMenu* menu, const QString& title, CHSCommand command, const QKeySequence& keys = {}, int tag = 0);
    void fillOpenRecentMenu();
    void pUpdateIncreaseContrastItem();
    void perform(QAction* action);

    CHSDocumentWindow* m_window;
    QList<QAction*> m_actions;
    QMenu* m_openRecent = nullptr;
};
