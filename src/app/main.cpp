#include "AppController.h"
#include "BenchmarkRun.h"
#include "DocumentController.h"
#include "FileNames.h"
#include "SingleInstance.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

using namespace chronoscribe;

// The desktop application takes no options: every argument is a photo or a
// folder handed over by the system (the desktop file's %F).
int main(int argc, char** argv)
{
    // Loading keeps every photo's structure, thousands of small blocks made
    // at once on many threads. glibc grows each thread's heap a few pages at
    // a time, and every growth takes the process's memory-map lock, so the
    // loading threads queue behind one another; growing by 4 MB at a time
    // lets them run. The pages are committed only when used.
    mallopt(M_TOP_PAD, 4 << 20);
    QApplication::setOrganizationName(QStringLiteral("Chronoscribe"));
    QApplication::setApplicationName(QStringLiteral("Chronoscribe"));
    QApplication::setApplicationDisplayName(QStringLiteral("Chronoscribe"));
    QApplication::setDesktopFileName(QStringLiteral("chronoscribe"));
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    QStringList paths;
    // Paths keep their bytes: QApplication::arguments() would turn a file
    // name that is not UTF-8 into one that names no file.
    for (int i = 1; i < argc; ++i) {
        const QString argument = FileNames::decode(QByteArray(argv[i]));
        // Started from a shell with a mistyped path, the user is told why nothing opens.
        if (!FileNames::exists(argument))
            std::fprintf(stderr, "chronoscribe: %s: No such file or folder.\n", qUtf8Printable(argument));
        paths << QFileInfo(argument).absoluteFilePath();
    }

    // A scripted benchmark run stands alone: it neither hands its photos to a
    // running instance nor takes theirs.
    const QString bench = BenchmarkRun::modeFromEnvironment();
    SingleInstance instance;
    if (bench.isEmpty()) {
        switch (instance.handOverToRunningInstance(paths)) {
        case SingleInstance::HandOver::Acknowledged:
            return 0;
        case SingleInstance::HandOver::NotAcknowledged:
            // Starting anyway would take the socket from the instance that runs.
            std::fprintf(stderr, "chronoscribe: the running instance did not take the files.\n");
            return 1;
        case SingleInstance::HandOver::NoRunningInstance:
            break;
        }
    }

    AppController delegate;
    if (bench.isEmpty())
        instance.listen();
    QObject::connect(&instance, &SingleInstance::filesHandedOver, &delegate, &AppController::openFiles);
    QObject::connect(&delegate, &AppController::applicationShouldTerminate, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // With no window left and nothing being opened there is nothing to do.
    DocumentController& controller = delegate.documentController();
    QObject::connect(&controller, &DocumentController::documentsChanged, &app, [&controller, &delegate] {
        QTimer::singleShot(0, &controller, [&controller, &delegate] {
            if (controller.documents().isEmpty() && !controller.isDocumentOpening() && !controller.openPanel()
                && delegate.filesToOpen().isEmpty() && !delegate.showOpenDialogAtLaunchTime())
                QApplication::quit();
        });
    });

    delegate.applicationDidFinishLaunching();
    if (!bench.isEmpty()) {
        auto* run = new BenchmarkRun(bench, paths, delegate);
        QTimer::singleShot(0, run, &BenchmarkRun::start);
        return app.exec();
    }
    if (!paths.isEmpty())
        delegate.openFiles(paths);
    QTimer::singleShot(0, &delegate, &AppController::applicationDidBecomeActive);
    const int status = app.exec();
    delegate.applicationWillTerminate();
    return status;
}
