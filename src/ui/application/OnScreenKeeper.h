#pragma once

#include <QObject>
#include <QRect>
#include <QSize>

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
    // The frame the desktop adds around the window (allowed for before the
    // first show, when it is not known yet).
    static QSize frameExtra(const QWidget* window);
    // A window's size no larger than the room, for a frame of the given
    // extra, unless its minimum is.
    static QSize fittedSize(QSize size, QSize minimum, const QRect& room, QSize extra);
    // The frame moved up and left as far as it must to lie in the room,
    // never past the room's top left corner.
    static QRect keptWithin(QRect frame, const QRect& room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit OnScreenKeeper(QWidget* window);
};

} // namespace chronoscribe
