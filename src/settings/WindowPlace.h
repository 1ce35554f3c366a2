#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace chronoscribe {

// Where the user last left a window of one kind: the screen by its name, the
// frame's top left corner from the top left corner of that screen's free
// room (so that a screen moved in the desktop's layout keeps its windows),
// and the size of the window without its frame.
struct WindowPlace {
    QString screen;
    QPoint offset;
    QSize size;
    bool maximized = false;

    bool isValid() const { return size.isValid() && !size.isEmpty(); }
};

} // namespace chronoscribe
