#include "ui/application/AppStartup.h"

#include "formats/FileNames.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace chronoscribe {

void AppStartup::prepareProcess()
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
    QApplication::setDesktopFileName(QStringLiteral("org.chronoscribe.Chronoscribe"));
}

QStringList AppStartup::pathsFromArguments(int argc, char** argv, int first)
{
    QStringList paths;
    // Paths keep their bytes: QApplication::arguments() would turn a file
    // name that is not UTF-8 into one that names no file.
    for (int i = first; i < argc; ++i) {
        const QString argument = FileNames::decode(QByteArray(argv[i]));
        // Started from a shell with a mistyped path, the user is told why nothing opens.
        if (!FileNames::exists(argument))
            std::fprintf(stderr, "chronoscribe: %s: No such file or folder.\n", qUtf8Printable(argument));
        paths << QFileInfo(argument).absoluteFilePath();
    }
    return paths;
}

void AppStartup::quitWhenDone(AppController& delegate)
{
    QObject::connect(&delegate, &AppController::applicationShouldTerminate, qApp, &QApplication::quit,
                     Qt::QueuedConnection);
    // With no window left and nothing being opened there is nothing to do.
    DocumentController& controller = delegate.documentController();
    QObject::connect(&controller, &DocumentController::documentsChanged, qApp, [&controller, &delegate] {
        QTimer::singleShot(0, &controller, [&delegate] {
            if (hasNothingLeft(delegate))
                QApplication::quit();
        });
    });
}

bool AppStartup::hasNothingLeft(AppController& delegate)
{
    const DocumentController& controller = delegate.documentController();
    return controller.documents().isEmpty() && !controller.isDocumentOpening() && !controller.openPanel()
        && delegate.filesToOpen().isEmpty() && !delegate.showOpenDialogAtLaunchTime();
}

} // namespace chronoscribe
