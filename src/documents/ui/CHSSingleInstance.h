#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;

// One running application per user: a second launch hands its paths to the
// first over a local socket and ends; they arrive there like files handed
// over by the system.
class CHSSingleInstance : public QObject {
    Q_OBJECT
public:
    explicit CHSSingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~CHSSingleInstance() override;

    static QString defaultServerName();
    // True when a running instance took the paths (an empty list just brings it forward).
    bool handOverToRunningInstance(const QStringList& paths);
    bool listen();

signals:
    void filesHandedOver(const QStringList& paths);

private:
    void acceptConnection();

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};
