#include "presentation/Translations.h"
#include "TestStateFolder.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Bad-input tests make the walk and the image decoders log on purpose; their
// lines would bury the test report. CHS_TEST_LOG=1 shows them.
void quietHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg || type == QtCriticalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}
}

// One application object for the whole run: image decoding and the settings
// store look for plugins and paths through it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIntValue("CHS_TEST_LOG") == 0)
        qInstallMessageHandler(quietHandler);
    // The tests read the programs' English texts, whatever language the
    // desktop that runs them asks for; the command-line runs inherit this.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "C.UTF-8");
    // Thumbnails, settings and recent files made by the tests go to folders of
    // their own, never to the user's.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    QCoreApplication::setOrganizationName("Chronoscribe");
    QCoreApplication::setApplicationName("ChronoscribeTests");
    QCoreApplication app(argc, argv);
    // The English table, as the programs install it before anything is shown.
    Translations::install();
    ::testing::InitGoogleTest(&argc, argv);
    TestStateFolder::install();
    return RUN_ALL_TESTS();
}
