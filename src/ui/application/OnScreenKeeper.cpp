#include "ui/application/OnScreenKeeper.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace chronoscribe {

// Before the first show a title bar and thin borders are allowed for.
QSize OnScreenKeeper::frameExtra(const QWidget* window)
{
    const QSize known = window->frameGeometry().size() - window->size();
    if (!known.isEmpty())
        return known;
    const int border = window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    return {2 * border, window->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border};
}

// Never below the window's minimum, which keeps its controls from being
// cut; a window whose minimum is larger keeps its title bar on the screen.
QSize OnScreenKeeper::fittedSize(QSize size, QSize minimum, const QRect& room, QSize extra)
{
    return size.boundedTo((room.size() - extra).expandedTo(QSize(1, 1))).expandedTo(minimum);
}

QRect OnScreenKeeper::keptWithin(QRect frame, const QRect& room)
{
    frame.moveRight(std::min(frame.right(), room.right()));
    frame.moveBottom(std::min(frame.bottom(), room.bottom()));
    frame.moveLeft(std::max(frame.left(), room.left()));
    frame.moveTop(std::max(frame.top(), room.top()));
    return frame;
}

OnScreenKeeper::OnScreenKeeper(QWidget* window) : QObject(window)
{
    window->installEventFilter(this);
}

void OnScreenKeeper::keepOnScreen(QWidget* window)
{
    if (!window->findChild<OnScreenKeeper*>(QString(), Qt::FindDirectChildrenOnly))
        new OnScreenKeeper(window);
}

void OnScreenKeeper::fit(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || window->isFullScreen() || window->isMaximized())
        return;
    const QRect free = screen->availableGeometry();
    const QSize extra = frameExtra(window);
    const QSize fitted = fittedSize(window->size(), window->minimumSize(), free, extra);
    if (fitted != window->size())
        window->resize(fitted);
    if (!window->isVisible())
        return;
    const QRect frame(window->frameGeometry().topLeft(), window->size() + extra);
    if (!free.contains(frame))
        window->move(keptWithin(frame, free).topLeft());
}

bool OnScreenKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        fit(window);
        // Where the desktop puts the window is known only once it is shown.
        QTimer::singleShot(0, window, [guarded = QPointer<QWidget>(window)] {
            if (guarded)
                fit(guarded);
        });
    }
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
