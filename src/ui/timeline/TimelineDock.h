#pragma once

#include <QDockWidget>

class QAction;
class QMenu;

namespace chronoscribe {

class MultiPhotoWindow;
class TimelinePanel;

// The timeline as a dock of a multi-photo window, below the table (it may be
// floated or moved), hidden until View > Timeline shows it.
class TimelineDock : public QDockWidget {
    Q_OBJECT
public:
    // Makes the dock of the window and its View > Timeline item.
    static TimelineDock* install(MultiPhotoWindow& window);

    TimelinePanel* panel() const { return m_panel; }
    QAction* showAction() const { return m_showAction; }
    QAction* exportAction() const { return m_exportAction; }

private:
    explicit TimelineDock(MultiPhotoWindow& window);
    static QMenu* menuTitled(QWidget* window, const char* context, const char* title);

    TimelinePanel* m_panel = nullptr;
    QAction* m_showAction = nullptr;
    QAction* m_exportAction = nullptr;
};

} // namespace chronoscribe
