#include "resources/Version.h"
#include "ui/application/AppController.h"
#include "ui/application/AppStartup.h"
#include "ui/application/SessionBusInstance.h"
#include "ui/application/SingleInstance.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace chronoscribe;

// The desktop application takes no options but --version alone: every
// argument is a photo or a folder handed over by the system (the desktop
// file's %F, always absolute paths). A photo named --version opens as ./--version.
// --gapplication-service alone is the start by the session bus (the D-Bus
// service file, as GLib's applications name it): the desktop's Activate or
// Open that caused it arrives over the bus once the name is taken, so the
// process shows nothing of its own before.
int main(int argc, char** argv)
{
    // Answered before the QApplication exists, so it needs no display.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("chronoscribe %s\n", versionText);
        return 0;
    }
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const bool busActivated = argc == 2 && std::strcmp(argv[1], "--gapplication-service") == 0;
    const QStringList paths = busActivated ? QStringList() : AppStartup::pathsFromArguments(argc, argv);

    // The session bus where there is one, as the desktop starts
    // applications; the socket otherwise, and for an instance that runs
    // without the bus.
    SessionBusInstance busInstance;
    SingleInstance instance;
    SingleInstance::HandOver handOver = busInstance.handOverToRunningInstance(paths);
    if (handOver == SingleInstance::HandOver::NoRunningInstance)
        handOver = instance.handOverToRunningInstance(paths);
    switch (handOver) {
    case SingleInstance::HandOver::Acknowledged:
        return 0;
    case SingleInstance::HandOver::NotAcknowledged:
        // Starting anyway would take the socket from the instance that runs.
        std::fprintf(stderr, "chronoscribe: the running instance did not take the files.\n");
        return 1;
    case SingleInstance::HandOver::NoRunningInstance:
        break;
    }

    AppController delegate;
    instance.listen();
    // Started by the bus for a name another instance took meanwhile: the
    // call went there.
    if (!busInstance.listen() && busActivated)
        return 0;
    QObject::connect(&instance, &SingleInstance::filesHandedOver, &delegate, &AppController::openFiles);
    // An Activate without files is a launch of the application: the first
    // one shows what a launch shows.
    QObject::connect(&busInstance, &SessionBusInstance::filesHandedOver, &delegate,
                     [&delegate](const QStringList& files) {
                         if (files.isEmpty())
                             delegate.applicationDidBecomeActive();
                         else
                             delegate.openFiles(files);
                     });
    AppStartup::quitWhenDone(delegate);

    delegate.applicationDidFinishLaunching();
    delegate.openLaunchPaths(paths);
    if (!busActivated)
        QTimer::singleShot(0, &delegate, &AppController::applicationDidBecomeActive);
    const int status = app.exec();
    delegate.applicationWillTerminate();
    return status;
}
