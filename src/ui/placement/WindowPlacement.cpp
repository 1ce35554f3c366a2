#include "ui/placement/WindowPlacement.h"

#include "settings/AppSettings.h"
#include "ui/application/OnScreenKeeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace chronoscribe {

namespace {
QList<WindowPlacement*>& placements()
{
    static QList<WindowPlacement*> all;
    return all;
}

const QScreen* screenNamed(const QString& name)
{
    if (name.isEmpty())
        return nullptr;
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto found = std::find_if(screens.begin(), screens.end(), [&](const QScreen* s) { return s->name() == name; });
    return found == screens.end() ? nullptr : *found;
}

int cascadeStep(const QWidget* window)
{
    return std::max(24, window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
}
}

WindowPlacement::WindowPlacement(QWidget* window, QString kind, What what)
    : QObject(window), m_window(window), m_kind(std::move(kind)), m_what(what)
{
    placements().append(this);
    window->installEventFilter(this);
    m_storeSoon.setSingleShot(true);
    m_storeSoon.setInterval(restingTime);
    connect(&m_storeSoon, &QTimer::timeout, this, &WindowPlacement::store);
}

// The window is being destroyed: only what was noted is kept.
WindowPlacement::~WindowPlacement()
{
    placements().removeOne(this);
    if (m_storeSoon.isActive())
        store();
}

void WindowPlacement::remember(QWidget* window, const QString& kind, What what)
{
    if (!window->findChild<WindowPlacement*>(QString(), Qt::FindDirectChildrenOnly))
        new WindowPlacement(window, kind, what);
}

QRect WindowPlacement::placed(const WindowPlace& place, const QRect& room, QSize frameExtra, QSize minimum)
{
    const QSize size = OnScreenKeeper::fittedSize(place.size, minimum, room, frameExtra);
    const QRect frame(room.topLeft() + place.offset, size + frameExtra);
    return {OnScreenKeeper::keptWithin(frame, room).topLeft(), size};
}

QPoint WindowPlacement::cascaded(QPoint corner, const QList<QPoint>& taken, int step, const QRect& room)
{
    // Each window of the kind is passed at most once, so this ends.
    for (int tries = 0; tries <= taken.size(); ++tries) {
        const bool covered = std::any_of(taken.begin(), taken.end(), [&](QPoint other) {
            return (other - corner).manhattanLength() < step;
        });
        if (!covered)
            return corner;
        corner += QPoint(step, step);
        if (!room.contains(corner))
            corner = room.topLeft();
    }
    return corner;
}

// Another window of the kind may have moved a moment ago.
void WindowPlacement::keepOthersOfKind()
{
    for (WindowPlacement* other : placements()) {
        if (other != this && other->m_kind == m_kind && other->m_storeSoon.isActive())
            other->store();
    }
}

QList<QPoint> WindowPlacement::cornersOfOthers() const
{
    QList<QPoint> corners;
    for (const WindowPlacement* other : placements()) {
        if (other != this && other->m_kind == m_kind && other->m_window->isWindow() && other->m_window->isVisible())
            corners.append(other->m_window->pos());
    }
    return corners;
}

// A sheet keeps the centre its dialog gave it, over its window.
void WindowPlacement::restoreSize()
{
    keepOthersOfKind();
    const WindowPlace place = AppSettings().windowPlace(m_kind);
    const QScreen* screen = m_window->screen();
    if (!place.isValid() || !screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize extra = OnScreenKeeper::frameExtra(m_window);
    const QSize size = OnScreenKeeper::fittedSize(place.size, m_window->minimumSize(), room, extra);
    QRect frame(QPoint(), size + extra);
    frame.moveCenter(m_window->frameGeometry().center());
    m_window->resize(size);
    m_window->move(OnScreenKeeper::keptWithin(frame, room).topLeft());
}

// Done as the window is first shown, once its own code has given it its
// size and before the desktop maps it. With nothing remembered the desktop
// places the window, unless another of its kind is where it would go.
void WindowPlacement::restore()
{
    keepOthersOfKind();
    const WindowPlace place = AppSettings().windowPlace(m_kind);
    const QList<QPoint> others = cornersOfOthers();
    if (!place.isValid() && others.isEmpty())
        return;
    const QScreen* remembered = screenNamed(place.screen);
    const QScreen* screen = remembered ? remembered : m_window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QSize extra = OnScreenKeeper::frameExtra(m_window);
    WindowPlace wanted = place;
    if (!place.isValid()) {
        wanted.size = m_window->size();
        wanted.offset = others.last() - room.topLeft();
    }
    const QRect where = placed(wanted, room, extra, m_window->minimumSize());
    QPoint corner = where.topLeft();
    QSize size = where.size();
    if (!others.isEmpty()) {
        // Past the others as far as the window's least size allows; a window
        // too large for its corner then gives way.
        const QRect corners(room.topLeft(), (room.size() - m_window->minimumSize() - extra).expandedTo(QSize(1, 1)));
        corner = cascaded(corner, others, cascadeStep(m_window), corners);
        size = size.boundedTo(QSize(room.right() + 1 - corner.x(), room.bottom() + 1 - corner.y()) - extra)
                   .expandedTo(m_window->minimumSize());
    }
    if (size != m_window->size())
        m_window->resize(size);
    m_window->move(corner);
    if (place.isValid() && place.maximized)
        m_window->setWindowState(m_window->windowState() | Qt::WindowMaximized);
}

// A maximized or full-screen window keeps the place it had before, so that
// the next one opens where it was left when it was last of a normal size.
void WindowPlacement::note()
{
    const QScreen* screen = m_window->screen();
    if (!screen || m_window->isMinimized() || m_window->isFullScreen())
        return;
    if (!m_pending)
        m_pending = AppSettings().windowPlace(m_kind);
    WindowPlace& place = *m_pending;
    place.maximized = m_window->isMaximized();
    if (!place.maximized || !place.isValid()) {
        place.screen = screen->name();
        place.offset = m_window->pos() - screen->availableGeometry().topLeft();
        place.size = place.maximized ? m_window->normalGeometry().size() : m_window->size();
    }
    m_storeSoon.start();
}

void WindowPlacement::store()
{
    m_storeSoon.stop();
    if (m_pending)
        AppSettings().setWindowPlace(m_kind, *m_pending);
}

// Noted at each move and resize, and kept once the window rests (a drag
// moves it many times a second; each keeping writes the settings file), so
// that a crash or a killed session loses little.
bool WindowPlacement::eventFilter(QObject* watched, QEvent* event)
{
    // A window shown as a tab of a group is placed by its group.
    if (watched != m_window || !m_window->isWindow())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        // A dock being dragged out floats where the mouse takes it.
        if (!m_restored && m_what == What::Size)
            restoreSize();
        else if (!m_restored && QGuiApplication::mouseButtons() == Qt::NoButton)
            restore();
        m_restored = true;
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_restored && m_window->isVisible())
            note();
        break;
    case QEvent::Close:
    case QEvent::Hide:
        if (m_storeSoon.isActive())
            store();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace chronoscribe
