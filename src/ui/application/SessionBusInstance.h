#pragma once

#include "ui/application/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStringList>

namespace chronoscribe {

// The single instance on the session bus, as desktops start and find
// applications: the running one owns the application's name and answers
// org.freedesktop.Application (Activate, Open) at the path the name gives; a
// second launch calls Open with its files, or Activate with none. The bus
// lets only the user's own processes in. Without a bus the local socket of
// SingleInstance does the same.
class SessionBusInstance : public QDBusVirtualObject {
    Q_OBJECT
public:
    explicit SessionBusInstance(QDBusConnection bus = QDBusConnection::sessionBus(),
                                QString name = QStringLiteral("org.chronoscribe.Chronoscribe"));
    ~SessionBusInstance() override;

    bool available() const { return m_bus.isConnected(); }
    // Hands the paths to the instance that owns the name; an empty list
    // brings it forward.
    SingleInstance::HandOver handOverToRunningInstance(const QStringList& paths);
    // Takes the name; false without a bus or when another instance has it.
    bool listen();

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

signals:
    void filesHandedOver(const QStringList& paths);

private:
    QString objectPath() const;

    QDBusConnection m_bus;
    QString m_name;
    bool m_listening = false;
};

} // namespace chronoscribe
