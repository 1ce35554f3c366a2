#pragma once

#include <QObject>

class QAction;
class QMenuBar;

namespace chronoscribe {

// The Help menu of a document window: the user guide (also on F1) and the
// About window, both shared by every document window and shown by whoever
// owns them.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(QMenuBar* bar, QObject* parent);
    QAction* guideAction() const { return m_guide; }
    QAction* aboutAction() const { return m_about; }

private:
    QAction* m_guide;
    QAction* m_about;
};

} // namespace chronoscribe
