#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace chronoscribe {

// One running application per desktop session: a second launch on the same
// display hands its paths to the first over a local socket and ends once the
// first has said it took them; they arrive there like files handed over by
// the system. Another display, or another user, has an instance of its own.
//
// The message is a 4-byte big-endian length, then the paths in UTF-8, each
// ended by a NUL (a file name may hold a line break, never a NUL). The
// running instance answers one byte, ACK, once it has taken the paths.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class HandOver {
        NoRunningInstance,
        Acknowledged,
        // An instance listens but did not say that it took the paths.
        NotAcknowledged,
    };

    explicit SingleInstance(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // The socket of this desktop session: in $XDG_RUNTIME_DIR, else in the
    // temporary folder under the user's id; named after the display either way.
    static QString defaultServerName();
    // An empty list just brings the running instance forward.
    HandOver handOverToRunningInstance(const QStringList& paths);
    bool listen();

signals:
    void filesHandedOver(const QStringList& paths);

private:
    void acceptConnection();
    void readMessage(QLocalSocket* socket, QByteArray& buffer);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace chronoscribe
