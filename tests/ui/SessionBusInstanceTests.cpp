#include "UITestSupport.h"
#include "ui/application/SessionBusInstance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// A session bus of the test's own, never the machine's.
class PrivateSessionBus {
public:
    PrivateSessionBus()
    {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateSessionBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    QDBusConnection connect(const QString& name) const { return QDBusConnection::connectToBus(m_address, name); }
    const QString& address() const { return m_address; }

private:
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

TEST(SessionBusInstance, WithoutABusTheSocketIsLeftToDoIt)
{
    SessionBusInstance none(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none"));
    EXPECT_FALSE(none.available());
    EXPECT_FALSE(none.listen());
    EXPECT_EQ(none.handOverToRunningInstance({"/photos/a.jpg"}), SingleInstance::HandOver::NoRunningInstance);
    QDBusConnection::disconnectFromBus("none");
}

} // namespace
