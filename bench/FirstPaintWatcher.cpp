#include "FirstPaintWatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace chronoscribe {

FirstPaintWatcher::FirstPaintWatcher(QWidget* widget) : QObject(widget), m_widget(widget)
{
    widget->installEventFilter(this);
}

bool FirstPaintWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget || event->type() != QEvent::Paint)
        return false;
    // The paint device is set up for this event already; sent again with the
    // filter gone, it paints as it would have, and returns when done.
    m_widget->removeEventFilter(this);
    QCoreApplication::sendEvent(m_widget, event);
    emit painted();
    deleteLater();
    return true;
}

} // namespace chronoscribe
