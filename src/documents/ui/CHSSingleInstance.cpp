/*
 * Passes file paths from a second launch to the instance already running, over a local socket
 * named per user. One side connects, writes the paths and disconnects; the other gathers bytes per
 * connection and emits the paths once the peer has gone. A launch should try the handover before
 * listening, because listen may remove an existing socket of that name.
 */
#include "CHSSingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace {
// Applies to each wait separately: connecting, writing and disconnecting can together take up to 3
// x 2000 ms, or six seconds.
constexpr int handOverTimeoutMilliseconds = 2000;
// A peer that sends more than this is not one of ours.
constexpr qint64 maxMessageBytes = 16 * 1024 * 1024;
}

CHSSingleInstance::CHSSingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
}

CHSSingleInstance::~CHSSingleInstance() = default;

QString CHSSingleInstance::defaultServerName()
{
    // The user id keeps the instances of different users on one machine apart.
    return QStringLiteral("chronoscribe-%1").arg(getuid());
}

bool CHSSingleInstance::handOverToRunningInstance(const QStringList& paths)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    // No answer under this name means that there is no instance to take the paths.
    if (!socket.waitForConnected(handOverTimeoutMilliseconds))
        return false;
    // The paths, one per line, in UTF-8; closing the connection ends the message.
    socket.write(paths.join(QLatin1Char('\n')).toUtf8());
    if (!socket.waitForBytesWritten(handOverTimeoutMilliseconds))
        return false;
    socket.disconnectFromServer();
    // Waiting is valid only while the socket is still closing; it may already be unconnected.
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(handOverTimeoutMilliseconds);
    return true;
}

bool CHSSingleInstance::listen()
{
    m_server = new QLocalServer(this);
    // Only this user may hand files over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // A socket left behind by an instance that crashed.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &CHSSingleInstance::acceptConnection);
    return true;
}

void CHSSingleInstance::acceptConnection()
{
    // Several connections may be queued by the time this runs, so the queue is drained until it
    // returns null.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Shared by both handlers below, so it lives as long as the socket's connections do.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() > maxMessageBytes)
                socket->abort();
        });
        // Decoding waits for the end of the message because a read may stop in the middle of a
        // path or a UTF-8 character. For example, "/a\n/b" yields two paths.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            socket->deleteLater();
            // An aborted oversized message also arrives here and is dropped without a signal.
            if (buffer->size() > maxMessageBytes)
                return;
            QStringList paths = QString::fromUtf8(*buffer).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            emit filesHandedOver(paths);
        });
    }
}
