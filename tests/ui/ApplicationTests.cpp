/*
 * Checks how one running application takes over the files of later launches, and how
 * application-wide settings, menus and appearance changes take effect. The hand-over tests let a
 * SingleInstance listen on a local socket in a temporary runtime folder, then send it paths from a
 * thread or from a real child process while this thread's event loop runs to answer. The socket
 * name comes from environment variables, so tests that change them save the old values first and
 * put them back at the end. The remaining tests drive the application's delegate or a menu
 * directly and look at the stored settings, emitted signals, menu actions or open window.
 */
#include "UITestSupport.h"

#include "controls/Appearance.h"
#include "settings/AppSettings.h"
#include "ui/application/MainMenu.h"
#include "ui/application/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMenu>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <optional>
#include <thread>

#include <unistd.h>

using namespace chronoscribe;

namespace {
void restoreEnvironment(const char* name, const QByteArray& value)
{
    // qgetenv gives a null array for a variable that was not set and an empty, non-null one for a
    // variable set to nothing. Testing isNull keeps the two apart, so an unset variable does not
    // come back as an empty one.
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// A hand-over waits for the answer, so the second launch runs on a thread of
// its own while this one's event loop lets the first answer.
SingleInstance::HandOver handOverFromAnotherThread(const QString& name, const QStringList& paths)
{
    // Stays empty until the thread has its answer, so the wait below can tell "not finished" from
    // any HandOver value, NoRunningInstance included.
    std::optional<SingleInstance::HandOver> result;
    std::thread second([&] { result = SingleInstance(name).handOverToRunningInstance(paths); });
    waitUntil([&] { return result.has_value(); });
    // The join has to come before the result is read and before the thread object goes out of
    // scope: destroying a std::thread that is still joinable ends the program.
    second.join();
    return *result;
}

TEST(SingleInstance, ASecondLaunchHandsItsPathsToTheFirst)
{
    QTemporaryDir runtime;
    const QString name = runtime.filePath(QStringLiteral("chronoscribe-test"));
    SingleInstance first(name);
    // Nobody listens yet, so no answer has to come from this thread's event loop and the call can
    // be made here directly, without the helper thread.
    EXPECT_EQ(SingleInstance(name).handOverToRunningInstance({"/nobody/listens"}),
              SingleInstance::HandOver::NoRunningInstance);
    ASSERT_TRUE(first.listen());
    QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
    // A space, non-ASCII letters and a line break inside a path must arrive unchanged, and three
    // paths must still be three: a hand-over that split its text at line breaks would deliver
    // four.
    const QList<QStringList> cases = {
        {QStringLiteral("/photos/a b.jpg"), QStringLiteral("/photos/\u00E9t\u00E9"),
         QStringLiteral("/photos/two\nlines.jpg")},
        {}, // brings the running instance forward
    };
    for (const QStringList& paths : cases) {
        // The spy outlives the loop's rounds; without clearing it, the second round would count
        // two signals and compare the first round's paths.
        handed.clear();
        EXPECT_EQ(handOverFromAnotherThread(name, paths), SingleInstance::HandOver::Acknowledged);
        ASSERT_EQ(handed.size(), 1) << "taken before it was acknowledged";
        EXPECT_EQ(handed.first().at(0).toStringList(), paths);
    }
}

// The socket belongs to the desktop session: the user's runtime folder, with
// the display in its name, since one user may have several displays.
TEST(SingleInstance, TheSocketIsNamedAfterTheRuntimeFolderAndTheDisplay)
{
    const QByteArray saved[] = {qgetenv("XDG_RUNTIME_DIR"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY")};
    QTemporaryDir runtime;
    const QString uid = QString::number(getuid());
    // The expected names show the rules: the screen number is dropped (":3.1" gives ":3",
    // "host:10.0" gives "host:10"), a Wayland display wins over an X one, slashes become %2F so
    // that the name stays a single file in the folder, and with neither display set the name ends
    // in "none".
    struct Case {
        bool withRuntime;
        const char* display;
        const char* wayland;
        QString expected;
    } const cases[] = {
        {true, ":3", "", runtime.filePath("chronoscribe-:3")},
        {true, ":3.1", "", runtime.filePath("chronoscribe-:3")},
        {true, "host:10.0", "", runtime.filePath("chronoscribe-host:10")},
        {true, ":3", "wayland-1", runtime.filePath("chronoscribe-wayland-1")},
        {true, "", "/run/w/sock", runtime.filePath("chronoscribe-%2Frun%2Fw%2Fsock")},
        {false, ":3", "", QDir(QDir::tempPath()).filePath("chronoscribe-" + uid + "/chronoscribe-:3")},
        {true, "", "", runtime.filePath("chronoscribe-none")},
    };
    for (const Case& c : cases) {
        // A missing runtime folder is played here by an empty variable rather than an unset one;
        // the next test covers the unset case.
        qputenv("XDG_RUNTIME_DIR", c.withRuntime ? runtime.path().toUtf8() : QByteArray());
        qputenv("DISPLAY", c.display);
        qputenv("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(SingleInstance::defaultServerName(), c.expected) << c.display << " " << c.wayland;
    }
    // Same order as the saved array above, since the two are paired by index.
    const char* names[] = {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"};
    for (int i = 0; i < 3; ++i)
        restoreEnvironment(names[i], saved[i]);
}

// Without a runtime folder the socket lives in a folder of the user's own in
// the temporary folder, made 0700. One that another user made first, or that
// others may write to, is not used: the application then starts on its own
// rather than hand its files to whoever listens there.
TEST(SingleInstance, TheFallbackFolderIsTheUsersAlone)
{
    const QByteArray saved[] = {qgetenv("XDG_RUNTIME_DIR"), qgetenv("TMPDIR"), qgetenv("DISPLAY")};
    QTemporaryDir temporary;
    qunsetenv("XDG_RUNTIME_DIR");
    // QDir::tempPath reads TMPDIR on Unix, so the fallback folder is made inside this test's own
    // directory and not in the real temporary folder.
    qputenv("TMPDIR", temporary.path().toUtf8());
    qputenv("DISPLAY", ":72");
    const QString folder = temporary.filePath("chronoscribe-" + QString::number(getuid()));
    {
        // The inner scope ends this instance before the folder's mode is changed, so the later
        // hand-over cannot be answered by it.
        SingleInstance first;
        ASSERT_TRUE(first.listen());
        // Masks out the owner's bits, which Qt reports both as Owner and as User flags. Whatever
        // remains would be a group or other permission: mode 0700 leaves nothing, while 0750 would
        // leave ReadGroup and ExeGroup.
        EXPECT_EQ(QFileInfo(folder).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                  QFile::Permissions()) << "made for this user alone";
        EXPECT_EQ(handOverFromAnotherThread(SingleInstance::defaultServerName(), {"/a.jpg"}),
                  SingleInstance::HandOver::Acknowledged);
    }
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    SingleInstance open;
    EXPECT_FALSE(open.listen()) << "a folder others may write to";
    EXPECT_EQ(SingleInstance().handOverToRunningInstance({"/a.jpg"}), SingleInstance::HandOver::NoRunningInstance);
    const char* names[] = {"XDG_RUNTIME_DIR", "TMPDIR", "DISPLAY"};
    for (int i = 0; i < 3; ++i)
        restoreEnvironment(names[i], saved[i]);
}

// Real launches of the application against an instance in this process, in a
// runtime folder of their own.
class SingleInstanceLaunchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body but TearDown still runs; it then finds m_saved
        // empty and leaves the environment alone.
        ASSERT_TRUE(m_runtime.isValid());
        for (const char* name : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY"})
            m_saved.emplace_back(name, qgetenv(name));
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toUtf8());
        qputenv("DISPLAY", ":71");
        qunsetenv("WAYLAND_DISPLAY");
    }
    void TearDown() override
    {
        for (auto& [name, value] : m_saved)
            restoreEnvironment(name, value);
        // A launch that runs on its own, as the one on display :72 does, does not end by itself,
        // so it is killed and given up to five seconds to go.
        for (auto& launch : m_launches) {
            if (launch->state() != QProcess::NotRunning) {
                launch->kill();
                launch->waitForFinished(5000);
            }
        }
    }

    QProcess& launch(const QString& display, const QStringList& paths)
    {
        auto process = std::make_unique<QProcess>();
        // Copies this process's environment as SetUp left it, so the child gets the same runtime
        // folder and no Wayland display; DISPLAY alone then decides which socket it looks for.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        process->setProcessEnvironment(environment);
        process->start(QStringLiteral(CHS_APP_PATH), paths);
        EXPECT_TRUE(process->waitForStarted(10000));
        m_launches.push_back(std::move(process));
        // The reference stays valid when later launches make the vector grow, because the vector
        // moves the unique_ptrs and not the processes.
        return *m_launches.back();
    }
    static bool ended(const QProcess& process)
    {
        // Waits through the event loop rather than with waitForFinished, because the child may
        // itself be waiting for an answer that the instance in this process gives from that loop.
        return waitUntil([&] { return process.state() == QProcess::NotRunning; });
    }
    // Sockets are listed under QDir::System; a filter for plain files would leave them out.
    QStringList sockets() const { return QDir(m_runtime.path()).entryList(QDir::System | QDir::NoDotAndDotDot); }

    QTemporaryDir m_runtime;
    QTemporaryDir m_photos;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
    std::vector<std::unique_ptr<QProcess>> m_launches;
};

TEST_F(SingleInstanceLaunchTest, ALaunchOnTheSameDisplayEndsOnceTheRunningInstanceTookItsPhoto)
{
    SingleInstance first;
    ASSERT_TRUE(first.listen());
    EXPECT_EQ(sockets(), QStringList{"chronoscribe-:71"});
    QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
    const QString photo = writeTestPhoto(m_photos.path(), "a.jpg", "2020:01:01 10:00:00");
    // ":71.0" names the same display as the ":71" set for this process, so both arrive at the
    // socket chronoscribe-:71.
    QProcess& second = launch(":71.0", {photo});
    ASSERT_TRUE(ended(second));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed.first().at(0).toStringList(), QStringList{photo});
}

TEST_F(SingleInstanceLaunchTest, ALaunchOnAnotherDisplayNeverReachesThisOne)
{
    SingleInstance first;
    ASSERT_TRUE(first.listen());
    QSignalSpy handed(&first, &SingleInstance::filesHandedOver);
    const QString photo = writeTestPhoto(m_photos.path(), "b.jpg", "2020:01:01 10:00:00");
    QProcess& other = launch(":72", {photo});
    // It hands over before it listens: once its own socket is there, it has
    // decided to run on its own.
    ASSERT_TRUE(
        waitUntil([&] { return sockets().contains("chronoscribe-:72") || other.state() == QProcess::NotRunning; }));
    // The wait above also ends if the process stops, so this tells a launch that runs on its own
    // from one that gave up.
    EXPECT_EQ(other.state(), QProcess::Running) << other.readAllStandardError().toStdString();
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(sockets().contains("chronoscribe-:71")) << "this instance keeps its socket";
}

TEST_F(SingleInstanceLaunchTest, ALaunchWhoseHandOverIsNotAcknowledgedFailsAndLeavesTheSocket)
{
    // An instance that reads what it is sent and hangs up without answering.
    QLocalServer silent;
    // Listens under the name the child will work out for display :71, so the child finds a server
    // there and tries to hand over.
    ASSERT_TRUE(silent.listen(SingleInstance::defaultServerName()));
    QObject::connect(&silent, &QLocalServer::newConnection, [&silent] {
        // One newConnection signal may stand for several waiting connections, so the queue is
        // emptied.
        while (QLocalSocket* socket = silent.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                socket->readAll();
                socket->disconnectFromServer();
            });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    const QString photo = writeTestPhoto(m_photos.path(), "c.jpg", "2020:01:01 10:00:00");
    QProcess& second = launch(":71", {photo});
    ASSERT_TRUE(ended(second));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.readAllStandardError().contains("did not take the files"));
    EXPECT_TRUE(sockets().contains("chronoscribe-:71")) << "the running instance keeps its socket";
}

class ApplicationTest : public UITest {};

TEST_F(ApplicationTest, ALaunchRecordsItsBuildNumberOverAnOlderOne)
{
    AppSettings defaults;
    defaults.setBuildNumber(91);
    delegate().applicationDidFinishLaunching();
    EXPECT_EQ(defaults.buildNumber(), AppController::buildNumber);
}

TEST_F(ApplicationTest, ListSizeCommandAlwaysTellsTheWindows)
{
    QSignalSpy changed(&delegate(), &AppController::listSizeChanged);
    delegate().changeListSize(2);
    // The same size a second time must signal again: a command that skipped unchanged values would
    // leave the count at 1.
    delegate().changeListSize(2);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(AppSettings().listSize(), 2);
}

TEST(EnabledOffAllItems, DisablesEveryLevelOfSubmenus)
{
    QMenu top;
    QAction* one = top.addAction("one");
    QMenu* middle = top.addMenu("middle");
    QAction* two = middle->addAction("two");
    QMenu* bottom = middle->addMenu("bottom");
    QAction* three = bottom->addAction("three");
    enabledOffAllItems(&top);
    // The submenus' own actions are checked along with the entries, down to "three", two menus
    // below the top.
    for (QAction* item : {one, two, three, middle->menuAction(), bottom->menuAction()})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(ApplicationTest, AppearanceChangeReachesEveryDocument)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    MultiPhotoWindow* document = openAndWait({a});
    ASSERT_NE(document, nullptr);
    emit delegate().appearanceChanged(true);
    EXPECT_TRUE(document->isDarkMode());
    emit delegate().appearanceChanged(false);
    EXPECT_FALSE(document->isDarkMode());

    // A dark palette, as a desktop switching to its dark scheme gives, is noticed by the window.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(document->isDarkMode());
    // Going back tests the change in the other direction and also restores the palette, which the
    // whole application shares, for later tests.
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_FALSE(document->isDarkMode());
}
} // namespace
