/*
 * Tells a click from a drag with three flags that a left press sets up, moves update and a release
 * clears. Moves below the drag distance change nothing, so the release still counts as a click and
 * goes to the preview window's showOrHideInformation(). Past that distance the same gesture
 * scrolls or hands the window to the window system.
 */
#include "ui/preview/PreviewScrollArea.h"

#include "controls/Appearance.h"
#include "ui/preview/PreviewWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>

namespace chronoscribe {

PreviewScrollArea::PreviewScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
}

QColor PreviewScrollArea::backgroundColor(bool dark)
{
    return dark ? QColor::fromRgbF(0.1f, 0.1f, 0.1f) : QColor::fromRgbF(0.667f, 0.667f, 0.667f);
}

void PreviewScrollArea::mousePressEvent(QMouseEvent* event)
{
    m_dragged = false;
    if (event->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_movingWindow = false;
    // Global coordinates, because the picture or the window may move under the pointer during the
    // drag.
    m_pressPosition = event->globalPosition().toPoint();
    m_scrollAtPress = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    event->accept();
}

void PreviewScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed || !(event->buttons() & Qt::LeftButton)) {
        QScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->globalPosition().toPoint() - m_pressPosition;
    if (!m_dragged && moved.manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragged = true;
    const bool scrollable = horizontalScrollBar()->maximum() > 0 || verticalScrollBar()->maximum() > 0;
    if (scrollable) {
        // Counted from the press, not from the last move, so rounding or clamping at an edge does
        // not add up: pressed at 200 and dragged 30 to the right gives 170.
        horizontalScrollBar()->setValue(m_scrollAtPress.x() - moved.x());
        verticalScrollBar()->setValue(m_scrollAtPress.y() - moved.y());
    } else if (!m_movingWindow && window()->windowHandle()) {
        // The window system moves the window from here on.
        m_movingWindow = window()->windowHandle()->startSystemMove();
    }
    event->accept();
}

void PreviewScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressed && !m_dragged && m_previewWindow)
        m_previewWindow->showOrHideInformation();
    m_pressed = false;
    m_dragged = false;
    m_movingWindow = false;
    event->accept();
}

void PreviewScrollArea::paintEvent(QPaintEvent*)
{
    // A scroll area shows its content on the viewport, so the painter must be opened on that and
    // not on this widget.
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), backgroundColor(isAppDarkAppearance()));
}

} // namespace chronoscribe
