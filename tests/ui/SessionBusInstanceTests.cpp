#include "UITestSupport.h"
#include "ui/application/SessionBusInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

using namespace chronoscribe;

namespace {

// A session bus of the test's own, never the machine's. With a folder of
// services, it starts them as a desktop's session bus does, in the given
// environment.
class PrivateSessionBus {
public:
    PrivateSessionBus() { start({"--session"}); }
    PrivateSessionBus(const QString& serviceFolder, const QProcessEnvironment& environment)
    {
        QFile config(m_config.filePath("session.conf"));
        if (!config.open(QIODevice::WriteOnly))
            return;
        config.write(
            QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                           "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                           "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen>"
                           "<servicedir>%2</servicedir><auth>EXTERNAL</auth><policy context=\"default\">"
                           "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                           "<allow own=\"*\"/></policy></busconfig>\n")
                .arg(m_config.path(), serviceFolder)
                .toUtf8());
        config.close();
        m_daemon.setProcessEnvironment(environment);
        start({"--config-file=" + config.fileName()});
    }
    ~PrivateSessionBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }
    const QString& address() const { return m_address; }

private:
    void start(QStringList options)
    {
        m_daemon.start("dbus-daemon",
                       options << "--nofork"
                               << "--print-address");
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }

    QTemporaryDir m_config;
    QProcess m_daemon;
    QString m_address;
};

class SessionBusInstanceTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const char* name : {"first", "second"})
            QDBusConnection::disconnectFromBus(name);
    }
    PrivateSessionBus m_bus;
};

// The first instance owns the name; a second hands its files over through
// org.freedesktop.Application and is told they were taken.
TEST_F(SessionBusInstanceTest, ASecondLaunchHandsItsFilesToTheFirst)
{
    ASSERT_FALSE(m_bus.address().isEmpty());
    SessionBusInstance first(m_bus.connect("first"));
    SessionBusInstance second(m_bus.connect("second"));
    ASSERT_TRUE(first.available());
    EXPECT_EQ(second.handOverToRunningInstance({"/photos/a.jpg"}), SingleInstance::HandOver::NoRunningInstance);
    ASSERT_TRUE(first.listen());
    EXPECT_FALSE(second.listen()) << "the name has its owner";

    QSignalSpy handed(&first, &SessionBusInstance::filesHandedOver);
    EXPECT_EQ(second.handOverToRunningInstance({"/photos/a.jpg", "/photos/été 2020/b.jpg"}),
              SingleInstance::HandOver::Acknowledged);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0][0].toStringList(), QStringList({"/photos/a.jpg", "/photos/été 2020/b.jpg"}));

    EXPECT_EQ(second.handOverToRunningInstance({}), SingleInstance::HandOver::Acknowledged);
    ASSERT_EQ(handed.size(), 2);
    EXPECT_TRUE(handed[1][0].toStringList().isEmpty()) << "Activate brings the windows forward";
}

// A desktop may hand over URIs that are no local files: they are not opened.
TEST_F(SessionBusInstanceTest, OnlyLocalFilesAreOpened)
{
    ASSERT_FALSE(m_bus.address().isEmpty());
    SessionBusInstance first(m_bus.connect("first"));
    ASSERT_TRUE(first.listen());
    QSignalSpy handed(&first, &SessionBusInstance::filesHandedOver);
    QDBusMessage open = QDBusMessage::createMethodCall(
        "org.chronoscribe.Chronoscribe", "/org/chronoscribe/Chronoscribe", "org.freedesktop.Application", "Open");
    open << QStringList({"https://example.invalid/a.jpg", "file:///photos/a.jpg"}) << QVariantMap();
    const QDBusMessage reply = m_bus.connect("second").call(open, QDBus::BlockWithGui, 5000);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0][0].toStringList(), QStringList{"/photos/a.jpg"});
}

// A real launch of the application on that bus, with no socket to find,
// hands its photo over and ends.
TEST_F(SessionBusInstanceTest, ALaunchOfTheApplicationFindsTheInstanceOnTheBus)
{
    ASSERT_FALSE(m_bus.address().isEmpty());
    SessionBusInstance first(m_bus.connect("first"));
    ASSERT_TRUE(first.listen());
    QSignalSpy handed(&first, &SessionBusInstance::filesHandedOver);
    QTemporaryDir runtime, photos;
    const QString photo = writeTestPhoto(photos.path(), "a.jpg", "2020:01:01 10:00:00");
    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", m_bus.address());
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(environment);
    second.start(QStringLiteral(CHS_APP_PATH), {photo});
    ASSERT_TRUE(second.waitForStarted(10000));
    ASSERT_TRUE(waitUntil([&] { return second.state() == QProcess::NotRunning; }));
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0][0].toStringList(), QStringList{photo});
    EXPECT_TRUE(QDir(runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot).isEmpty())
        << "it never listened on a socket of its own";
}

QString textOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The desktop file says the application is started over the bus, and keeps
// the Exec line for the desktops that start it by that.
TEST(SessionBusActivation, TheDesktopFileIsActivatableAndKeepsItsExec)
{
    const QString desktop = textOf(CHS_DESKTOP_FILE);
    EXPECT_TRUE(desktop.contains(QRegularExpression("^DBusActivatable=true$", QRegularExpression::MultilineOption)));
    EXPECT_TRUE(desktop.contains(QRegularExpression("^Exec=chronoscribe %F$", QRegularExpression::MultilineOption)));
}

// A desktop's Open on the name, with no instance running: the bus starts the
// program by the service file that is installed, and the program takes the
// call that started it and opens the photo (which Open Recent then lists).
TEST(SessionBusActivation, TheServiceFileStartsTheApplicationWhichOpensTheFile)
{
    const QString installed = textOf(CHS_SERVICE_FILE);
    ASSERT_TRUE(installed.contains(
        QRegularExpression("^Name=org\\.chronoscribe\\.Chronoscribe$", QRegularExpression::MultilineOption)))
        << qPrintable(installed);
    const QRegularExpression exec("^Exec=/\\S*/chronoscribe --gapplication-service$",
                                  QRegularExpression::MultilineOption);
    ASSERT_TRUE(installed.contains(exec)) << qPrintable(installed);
    // The same file, with the program of this build where the installed one would be.
    QTemporaryDir services, home, photos;
    QFile service(services.filePath("org.chronoscribe.Chronoscribe.service"));
    ASSERT_TRUE(service.open(QIODevice::WriteOnly));
    service.write(
        QString(installed).replace(exec, QStringLiteral("Exec=" CHS_APP_PATH " --gapplication-service")).toUtf8());
    service.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    for (const char* folder :
         {"XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        QDir(home.path()).mkdir(folder);
        environment.insert(folder, home.filePath(folder));
    }
    QFile::setPermissions(home.filePath("XDG_RUNTIME_DIR"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    PrivateSessionBus bus(services.path(), environment);
    ASSERT_FALSE(bus.address().isEmpty());
    // The desktop's connection, in a scope of its own: the bus is left once
    // nothing holds the connection any more.
    struct Desktop {
        QDBusConnection bus;
        ~Desktop()
        {
            bus = QDBusConnection(QString());
            QDBusConnection::disconnectFromBus("desktop");
        }
    } connection{bus.connect("desktop")};
    QDBusConnection& desktop = connection.bus;
    ASSERT_TRUE(desktop.isConnected());

    const QString photo = writeTestPhoto(photos.path(), "a.jpg", "2020:01:01 10:00:00");
    QDBusMessage open = QDBusMessage::createMethodCall(
        "org.chronoscribe.Chronoscribe", "/org/chronoscribe/Chronoscribe", "org.freedesktop.Application", "Open");
    open << QStringList{QString::fromUtf8(QUrl::fromLocalFile(photo).toEncoded())} << QVariantMap();
    const QDBusMessage reply = desktop.call(open, QDBus::Block, 30000);
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    const QDBusReply<uint> pid = desktop.interface()->servicePid("org.chronoscribe.Chronoscribe");
    ASSERT_TRUE(pid.isValid()) << "the program that was started owns the name";

    const QString recent = home.filePath("XDG_DATA_HOME/recently-used.xbel");
    const bool opened = waitUntil(
        [&] { return textOf(recent).contains(QString::fromUtf8(QUrl::fromLocalFile(photo).toEncoded())); }, 20000);
    // The program the bus started ends with its bus.
    ::kill(pid_t(pid.value()), SIGTERM);
    EXPECT_TRUE(
        waitUntil([&] { return !desktop.interface()->isServiceRegistered("org.chronoscribe.Chronoscribe"); }, 10000));
    EXPECT_TRUE(opened) << "the photo was opened";
}

TEST(SessionBusInstance, WithoutABusTheSocketIsLeftToDoIt)
{
    SessionBusInstance none(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"));
    EXPECT_FALSE(none.available());
    EXPECT_FALSE(none.listen());
    EXPECT_EQ(none.handOverToRunningInstance({"/photos/a.jpg"}), SingleInstance::HandOver::NoRunningInstance);
    QDBusConnection::disconnectFromBus("none");
}

} // namespace
