#pragma once

#include <QObject>

class QWidget;

namespace chronoscribe {

// Keeps a window within its screen's free room each time it is shown: no
// larger than the room (a large scale or font makes windows larger than a
// small screen) unless its minimum is, and moved back onto the screen where
// the desktop or a cascade left part of it off.
class OnScreenKeeper : public QObject {
    Q_OBJECT
public:
    // The keeper lives as long as the window, as its child.
    static void keepOnScreen(QWidget* window);
    // Once, now: the window fitted into its screen's free room.
    static void fit(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OnScreenKeeper(QWidget* window);
};

} // namespace chronoscribe
