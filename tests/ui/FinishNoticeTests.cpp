/*
 * Checks when a finished load or save leads to a desktop notification and what that notification
 * says. The fixture starts a dbus-daemon, puts a notification service on one connection to it and
 * hands the FinishNotice a second connection, so a notice crosses a real bus before it lands in
 * the service's list. Both ends live in the test process, which is why the tests wait by running
 * the event loop. The two numbers given to a FinishNotice act as the least duration and the least
 * number of photos.
 */
#include "ui/application/FinishNotice.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTest>
#include <QVariantMap>
#include <QWidget>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// A session bus of the test's own, never the machine's.
class PrivateBus {
public:
    PrivateBus()
    {
        // Without forking, the daemon stays the direct child of QProcess, so the kill in the
        // destructor reaches it. The address it prints is the only way to learn where it listens.
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        // If the daemon does not start or prints nothing within ten seconds, the address stays
        // empty, and SetUp fails on that.
        if (m_daemon.waitForStarted() && m_daemon.waitForReadyRead(10000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        m_daemon.kill();
        m_daemon.waitForFinished();
    }
    const QString& address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

// The desktop's notification service, as much of it as the notices use.
class NotificationService : public QDBusVirtualObject {
public:
    struct Shown {
        QString application, icon, summary, body;
        QVariantMap hints;
    };
    QList<Shown> shown;

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const QList<QVariant> a = message.arguments();
        // Returning false leaves the call unhandled, so Qt answers it with an error instead of
        // this service.
        if (message.member() != "Notify" || a.size() != 8)
            return false;
        // Arguments 1, 5 and 7 are not recorded. The hints arrive as a nested D-Bus map, which
        // qdbus_cast unpacks.
        shown.append(
            {a[0].toString(), a[2].toString(), a[3].toString(), a[4].toString(), qdbus_cast<QVariantMap>(a[6])});
        // The size after the append serves as the notification's id: 1 for the first, so never 0.
        connection.send(message.createReply(uint(shown.size())));
        return true;
    }
};

class FinishNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_bus.address().isEmpty()) << "dbus-daemon gave no address";
        QDBusConnection desktop = QDBusConnection::connectToBus(m_bus.address(), "desktop");
        ASSERT_TRUE(desktop.isConnected());
        // The object is registered before the name is claimed, so a caller that sees the name also
        // finds the object.
        ASSERT_TRUE(desktop.registerVirtualObject("/org/freedesktop/Notifications", &m_service));
        ASSERT_TRUE(desktop.registerService("org.freedesktop.Notifications"));
    }
    void TearDown() override
    {
        // Connection names are global to the process. Left in place, they would hand the next test
        // a connection to this test's bus.
        QDBusConnection::disconnectFromBus("desktop");
        QDBusConnection::disconnectFromBus("application");
    }
    QDBusConnection application() const { return QDBusConnection::connectToBus(m_bus.address(), "application"); }
    bool shownWithin(int count, int milliseconds = 5000)
    {
        return QTest::qWaitFor([&] { return m_service.shown.size() >= count; }, milliseconds);
    }

    PrivateBus m_bus;
    NotificationService m_service;
};

TEST_F(FinishNoticeTest, ALongTaskOfManyPhotosInAnInactiveWindowIsTold)
{
    QWidget window;
    FinishNotice notice(application(), {0, 3});
    notice.start();
    EXPECT_TRUE(notice.saved(&window, 1200));
    ASSERT_TRUE(shownWithin(1));
    EXPECT_EQ(m_service.shown[0].application, "Chronoscribe");
    EXPECT_EQ(m_service.shown[0].icon, "org.chronoscribe.Chronoscribe");
    EXPECT_EQ(m_service.shown[0].summary, "Photos saved");
    EXPECT_EQ(m_service.shown[0].body, "1,200 photos saved.");
    EXPECT_EQ(m_service.shown[0].hints.value("desktop-entry").toString(), "org.chronoscribe.Chronoscribe");

    notice.start();
    EXPECT_TRUE(notice.loaded(&window, 3));
    ASSERT_TRUE(shownWithin(2));
    EXPECT_EQ(m_service.shown[1].summary, "Photos opened");
    EXPECT_EQ(m_service.shown[1].body, "3 photos opened.");
}

TEST_F(FinishNoticeTest, ShortTasksFewPhotosAndTheActiveWindowAreNotTold)
{
    QWidget window;
    FinishNotice few(application(), {0, 100});
    few.start();
    EXPECT_FALSE(few.saved(&window, 99));
    FinishNotice quick(application(), {60000, 1});
    quick.start();
    EXPECT_FALSE(quick.saved(&window, 500));
    FinishNotice unstarted(application(), {0, 1});
    EXPECT_FALSE(unstarted.saved(&window, 500)) << "a task never started";

    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    FinishNotice watched(application(), {0, 1});
    watched.start();
    EXPECT_FALSE(watched.saved(&window, 500)) << "the user is looking at it";
    // Gives a notice sent by mistake time to arrive; checked at once, the list would be empty
    // either way.
    QTest::qWait(200);
    EXPECT_TRUE(m_service.shown.isEmpty());
}

TEST(FinishNotice, WithoutABusNothingIsSent)
{
    QWidget window;
    QDBusConnection none = QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "none");
    ASSERT_FALSE(none.isConnected());
    FinishNotice notice(none, {0, 1});
    notice.start();
    EXPECT_FALSE(notice.saved(&window, 500));
    QDBusConnection::disconnectFromBus("none");
}

} // namespace
