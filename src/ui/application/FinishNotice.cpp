/*
 * Times a task from start() to saved() or loaded() and, if it ran long enough over enough photos
 * while its window was inactive, sends one desktop notification over D-Bus. Both endings pass
 * their texts to finish(), which uses up the timer, so each notice needs its own start() first.
 */
#include "ui/application/FinishNotice.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QVariantMap>
#include <QWidget>

namespace chronoscribe {

namespace {
const QString applicationId = QStringLiteral("org.chronoscribe.Chronoscribe");
}

FinishNotice::FinishNotice() = default;

FinishNotice::FinishNotice(QDBusConnection bus, Limits limits) : m_bus(std::move(bus)), m_limits(limits)
{
}

void FinishNotice::start()
{
    m_started.start();
}

bool FinishNotice::saved(const QWidget* window, qsizetype count)
{
    return finish(
        window, count, QCoreApplication::translate("chronoscribe::FinishNotice", "Photos saved"),
        QCoreApplication::translate("chronoscribe::FinishNotice", "%Ln photo(s) saved.", nullptr, int(count)));
}

bool FinishNotice::loaded(const QWidget* window, qsizetype count)
{
    return finish(
        window, count, QCoreApplication::translate("chronoscribe::FinishNotice", "Photos opened"),
        QCoreApplication::translate("chronoscribe::FinishNotice", "%Ln photo(s) opened.", nullptr, int(count)));
}

bool FinishNotice::finish(const QWidget* window, qsizetype count, const QString& summary, const QString& body)
{
    // With the default limits, 6000 ms and 150 photos qualify, while 6000 ms and 99 photos do not.
    // A null window counts as inactive.
    const bool worthIt = m_started.isValid() && m_started.elapsed() >= m_limits.minimumMilliseconds
        && count >= m_limits.minimumPhotos && !(window && window->isActiveWindow());
    // Done whatever the outcome, so that a second ending without a new start() fails isValid() and
    // sends nothing.
    m_started.invalidate();
    if (!worthIt)
        return false;
    QDBusConnection bus = m_bus ? *m_bus : QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), applicationId}};
    // The order is fixed by the Notify call; 0 replaces no earlier notice and -1 leaves the expiry
    // to the server.
    notify << QStringLiteral("Chronoscribe") << uint(0) << applicationId << summary << body << QStringList() << hints
           << int(-1);
    // Sent without waiting for the answer: a desktop without the service
    // never holds up the window.
    return bus.send(notify);
}

} // namespace chronoscribe
