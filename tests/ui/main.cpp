#include "presentation/Translations.h"
#include "TestStateFolder.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chronoscribe;

// One application for the whole run, offscreen unless a display is asked for,
// with its settings, its shared thumbnails and its recent files in folders of
// its own: no test reads or writes the user's real ones.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    // No test reaches the machine's session bus: the tests that need a bus
    // start one of their own, and the application's launches fall back to
    // the socket.
    qputenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + settings.path() + "/no-bus").toUtf8());
    // The desktop's list of recent files too.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // The tests read the programs' English texts, whatever language the
    // desktop that runs them asks for; the command-line runs inherit this.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    QApplication::setOrganizationName("Chronoscribe");
    QApplication::setApplicationName("ChronoscribeUITests");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The English table, as the programs install it before anything is shown.
    Translations::install();
    ::testing::InitGoogleTest(&argc, argv);
    TestStateFolder::install();
    return RUN_ALL_TESTS();
}
