#include "ui/application/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {
constexpr int connectTimeoutMilliseconds = 2000;
// The running instance takes the paths on its main thread, which may be busy
// for a moment with a large window.
constexpr int acknowledgeTimeoutMilliseconds = 10000;
// A peer that sends more than this is not one of ours.
constexpr quint32 maxMessageBytes = 16 * 1024 * 1024;
constexpr char acknowledgement = '\x06';
constexpr qsizetype lengthBytes = 4;

// The display this process draws on, as a file name: Wayland's socket name,
// else X's display without its screen number (":0" and ":0.0" are one desktop).
QString displayName()
{
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        display = qEnvironmentVariable("DISPLAY");
        const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
        const qsizetype dot = display.lastIndexOf(QLatin1Char('.'));
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    }
    if (display.isEmpty())
        return QStringLiteral("none");
    // A Wayland display may be given as a path.
    return QString::fromLatin1(QUrl::toPercentEncoding(display, ":"));
}

// Whether the other end of a connected local socket runs as this user: a
// socket in a shared folder could have been put there by anyone.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return credentials.uid == getuid();
}

// Whether the socket's folder is the user's own and closed to others: in a
// folder others may write to, anyone could put a socket of theirs in its
// place. The runtime folder is so by definition; the one made for want of it
// in the temporary folder is made so, and not used when another user got
// there first.
bool folderIsPrivate(const QString& serverName)
{
    // A bare name is a socket in the temporary folder, which is everyone's.
    if (!QDir::isAbsolutePath(serverName))
        return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(serverName).path());
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return ::lstat(folder.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
        && (st.st_mode & 077) == 0;
}

QByteArray messageOf(const QStringList& paths)
{
    QByteArray body;
    for (const QString& path : paths)
        body += path.toUtf8() + '\0';
    QByteArray message(lengthBytes, '\0');
    qToBigEndian(quint32(body.size()), message.data());
    return message + body;
}
}

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // The runtime folder is the user's, but shared by all of the user's
    // sessions: the display tells them apart.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return QDir(runtime).filePath(QStringLiteral("chronoscribe-%1").arg(displayName()));
    return QDir(QDir::tempPath())
        .filePath(QStringLiteral("chronoscribe-%1/chronoscribe-%2").arg(getuid()).arg(displayName()));
}

SingleInstance::HandOver SingleInstance::handOverToRunningInstance(const QStringList& paths)
{
    if (!folderIsPrivate(m_serverName))
        return HandOver::NoRunningInstance;
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(connectTimeoutMilliseconds))
        return HandOver::NoRunningInstance;
    if (!peerIsThisUser(socket))
        return HandOver::NotAcknowledged;
    socket.write(messageOf(paths));
    const QDeadlineTimer deadline(acknowledgeTimeoutMilliseconds);
    while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired())
        socket.waitForBytesWritten(int(deadline.remainingTime()));
    while (socket.bytesAvailable() == 0) {
        if (socket.state() != QLocalSocket::ConnectedState || deadline.hasExpired()
            || !socket.waitForReadyRead(int(deadline.remainingTime())))
            break;
    }
    const bool acknowledged = socket.read(1) == QByteArray(1, acknowledgement);
    socket.disconnectFromServer();
    return acknowledged ? HandOver::Acknowledged : HandOver::NotAcknowledged;
}

bool SingleInstance::listen()
{
    if (!folderIsPrivate(m_serverName)) {
        qWarning("chronoscribe: %s is not this user's alone; a second launch will start an instance of its own",
                 qPrintable(QFileInfo(m_serverName).path()));
        return false;
    }
    m_server = new QLocalServer(this);
    // Only this user may hand files over.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // An instance that started at the same moment keeps its socket.
        QLocalSocket probe;
        probe.connectToServer(m_serverName);
        if (probe.waitForConnected(connectTimeoutMilliseconds))
            return false;
        // A socket left behind by an instance that crashed.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
    return true;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(*socket)) {
            socket->abort();
            continue;
        }
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] { readMessage(socket, *buffer); });
        if (socket->bytesAvailable() > 0)
            readMessage(socket, *buffer);
    }
}

void SingleInstance::readMessage(QLocalSocket* socket, QByteArray& buffer)
{
    buffer += socket->readAll();
    if (buffer.size() < lengthBytes)
        return;
    const quint32 length = qFromBigEndian<quint32>(buffer.constData());
    if (length > maxMessageBytes || buffer.size() > lengthBytes + qsizetype(length)) {
        socket->abort();
        return;
    }
    if (buffer.size() < lengthBytes + qsizetype(length))
        return;
    QStringList paths;
    const QByteArray body = buffer.mid(lengthBytes);
    buffer.clear();
    // Every path ends with a NUL; the last split part is the empty rest.
    const QList<QByteArray> parts = body.split('\0');
    if (!body.isEmpty() && !body.endsWith('\0')) {
        socket->abort();
        return;
    }
    for (qsizetype i = 0; i + 1 < parts.size(); ++i)
        paths << QString::fromUtf8(parts[i]);
    emit filesHandedOver(paths);
    socket->write(QByteArray(1, acknowledgement));
    socket->flush();
}

} // namespace chronoscribe
