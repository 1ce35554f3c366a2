#include "BenchmarkRun.h"
#include "ui/application/AppController.h"
#include "ui/application/AppStartup.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

using namespace chronoscribe;

// chronoscribe-bench MODE PATHS...: the desktop application on the photos
// and folders given, driven through one benchmark run (see BenchmarkRun.h).
// It stands alone: it neither hands its photos to a running instance nor
// takes theirs.
int main(int argc, char** argv)
{
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (!BenchmarkRun::isMode(mode)) {
        std::fprintf(stderr, "usage: chronoscribe-bench open|open-cold|save|memory|preview|thumbnails|sort PATHS...\n");
        return 2;
    }
    AppStartup::prepareProcess();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QStringList paths = AppStartup::pathsFromArguments(argc, argv, 2);

    AppController delegate;
    AppStartup::quitWhenDone(delegate);
    delegate.applicationDidFinishLaunching();
    auto* run = new BenchmarkRun(mode, paths, delegate);
    QTimer::singleShot(0, run, &BenchmarkRun::start);
    return app.exec();
}
