#pragma once

#include <QObject>

class QMenuBar;

namespace chronoscribe {

// The Help menu of a document window: the user guide (also on F1) and the
// About window. Both windows are shared by every document window.
class HelpMenu : public QObject {
    Q_OBJECT
public:
    HelpMenu(QMenuBar* bar, QObject* parent);
};

} // namespace chronoscribe
