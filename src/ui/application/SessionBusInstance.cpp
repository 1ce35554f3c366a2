/*
 * Plays both ends of a launch over D-Bus. A starting process calls handOverToRunningInstance(),
 * which sends its paths as URIs to the owner of the name; a process that is to be the instance
 * calls listen(), after which handleMessage() turns incoming calls into filesHandedOver(). Both
 * ends use the same interface name, object path and argument signatures, so these must change
 * together.
 */
#include "ui/application/SessionBusInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QUrl>
#include <QVariantMap>

namespace chronoscribe {

namespace {
const QString applicationInterface = QStringLiteral("org.freedesktop.Application");
// When this runs out, the call yields an error message, which counts as not acknowledged.
constexpr int answerTimeoutMilliseconds = 5000;

QStringList urisOf(const QStringList& paths)
{
    QStringList uris;
    for (const QString& path : paths)
        uris << QString::fromUtf8(QUrl::fromLocalFile(path).toEncoded());
    return uris;
}

// Only local files are opened: a desktop may hand over other URIs.
QStringList pathsOf(const QStringList& uris)
{
    QStringList paths;
    for (const QString& uri : uris) {
        // A malformed URI gives an invalid URL, which is not a local file and is therefore skipped
        // too.
        const QUrl url(uri, QUrl::StrictMode);
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}
} // namespace

SessionBusInstance::SessionBusInstance(QDBusConnection bus, QString name)
    : m_bus(std::move(bus)), m_name(std::move(name))
{
}

SessionBusInstance::~SessionBusInstance()
{
    // Without a successful listen() the name may belong to another instance, and there is nothing
    // to give back.
    if (m_listening) {
        m_bus.unregisterObject(objectPath());
        m_bus.unregisterService(m_name);
    }
}

QString SessionBusInstance::objectPath() const
{
    // "org.chronoscribe.Chronoscribe" gives "/org/chronoscribe/Chronoscribe". The copy is needed
    // because replace() changes the string in place.
    return QLatin1Char('/') + QString(m_name).replace(QLatin1Char('.'), QLatin1Char('/'));
}

SingleInstance::HandOver SessionBusInstance::handOverToRunningInstance(const QStringList& paths)
{
    if (!available() || !m_bus.interface() || !m_bus.interface()->isServiceRegistered(m_name))
        return SingleInstance::HandOver::NoRunningInstance;
    QDBusMessage call = QDBusMessage::createMethodCall(m_name, objectPath(), applicationInterface,
                                                       paths.isEmpty() ? QStringLiteral("Activate")
                                                                       : QStringLiteral("Open"));
    if (!paths.isEmpty())
        call << urisOf(paths);
    // The platform data comes last in both calls, even when empty: handleMessage() compares the
    // whole signature, "a{sv}" or "asa{sv}".
    call << QVariantMap();
    // Only a running instance takes the files: without one the bus would
    // start another process by the service file, where this one is to be
    // the instance.
    call.setAutoStartService(false);
    // The running instance may be this very process (tests): its answer
    // needs the event loop.
    const QDBusMessage reply = m_bus.call(call, QDBus::BlockWithGui, answerTimeoutMilliseconds);
    // An error or a timeout is kept apart from NoRunningInstance, because the name did have an
    // owner when it was looked up.
    return reply.type() == QDBusMessage::ReplyMessage ? SingleInstance::HandOver::Acknowledged
                                                      : SingleInstance::HandOver::NotAcknowledged;
}

bool SessionBusInstance::listen()
{
    if (!available() || m_listening)
        return m_listening;
    // The object is registered before the name, so that whoever finds the name owned can already
    // call the object. If the name is refused, the object is taken off again.
    if (!m_bus.registerVirtualObject(objectPath(), this))
        return false;
    if (!m_bus.registerService(m_name)) {
        m_bus.unregisterObject(objectPath());
        return false;
    }
    m_listening = true;
    return true;
}

QString SessionBusInstance::introspect(const QString&) const
{
    // These argument types must agree with the signatures handleMessage() accepts.
    return QStringLiteral(
        "<interface name=\"org.freedesktop.Application\">"
        "<method name=\"Activate\"><arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"Open\"><arg type=\"as\" name=\"uris\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "<method name=\"ActivateAction\"><arg type=\"s\" name=\"action_name\" direction=\"in\"/>"
        "<arg type=\"av\" name=\"parameter\" direction=\"in\"/>"
        "<arg type=\"a{sv}\" name=\"platform_data\" direction=\"in\"/></method>"
        "</interface>");
}

// Returning false leaves the message unhandled, and Qt answers the caller with an error. The
// signature is checked along with the method name, so the first argument of Open is known to be a
// string list.
bool SessionBusInstance::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    if (message.interface() != applicationInterface)
        return false;
    const QList<QVariant> arguments = message.arguments();
    if (message.member() == QLatin1String("Activate") && message.signature() == QLatin1String("a{sv}"))
        emit filesHandedOver({});
    else if (message.member() == QLatin1String("Open") && message.signature() == QLatin1String("asa{sv}"))
        emit filesHandedOver(pathsOf(arguments.value(0).toStringList()));
    else if (message.member() == QLatin1String("ActivateAction") && message.signature() == QLatin1String("sava{sv}"))
        emit filesHandedOver({}); // the desktop file names no actions: it only brings the windows forward
    else
        return false;
    // Sent after the signal, so directly connected slots have run by the time the caller sees its
    // acknowledgement. Qt sends no reply of its own for a message handled here.
    connection.send(message.createReply());
    return true;
}

} // namespace chronoscribe
