#pragma once

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QString>

#include <optional>

class QWidget;

namespace chronoscribe {

// Tells the desktop, through its notification service
// (org.freedesktop.Notifications), that a long save or load of many photos
// has finished while the user was in another window. Short tasks, few photos
// and a window still active are told nothing; so is a desktop without a
// session bus or without the service.
class FinishNotice {
public:
    struct Limits {
        qint64 minimumMilliseconds = 5000;
        qsizetype minimumPhotos = 100;
    };

    // Over the session bus, reached only when there is something to tell.
    FinishNotice();
    FinishNotice(QDBusConnection bus, Limits limits);

    // The task begins now.
    void start();
    // The task of window ended with count photos: the notice, when it is
    // worth one. True when a notice was sent.
    bool saved(const QWidget* window, qsizetype count);
    bool loaded(const QWidget* window, qsizetype count);

private:
    bool finish(const QWidget* window, qsizetype count, const QString& summary, const QString& body);

    std::optional<QDBusConnection> m_bus;
    Limits m_limits;
    QElapsedTimer m_started;
};

} // namespace chronoscribe
