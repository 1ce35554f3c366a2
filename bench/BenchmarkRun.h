#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

namespace chronoscribe {

class AppController;
class MultiPhotoWindow;

// A scripted run of the desktop application for the benchmarks, chosen by
// the first argument of chronoscribe-bench:
//   open    open the paths into one window and report when its first rows
//           show and when it lists them all
//   open-cold the same as the first window of a fresh process (see warmUp)
//   save    then shift every date forward by one hour, Save All, report
//   memory  then scroll through the whole list, thumbnails made, and report
//           the resident memory
//   preview then show the first photo in the preview window and report how
//           long it took to show and the longest stall of the event loop meanwhile
//   thumbnails then ask the table for every row's thumbnail at once and
//           report how long its queue took to make them all
//   sort    then sort the list by each column in turn, as a click on its
//           title does, and report each sort and the slowest
// Timings go to standard error, one "chronoscribe-bench:" line each, and the
// application quits.
class BenchmarkRun : public QObject {
    Q_OBJECT
public:
    BenchmarkRun(QString mode, QStringList paths, AppController& delegate);
    static bool isMode(const QString& mode);
    void start();

private:
    void warmUp();
    void didOpen(MultiPhotoWindow* document);
    void didLoad(MultiPhotoWindow* document);
    void afterListed(MultiPhotoWindow* document);
    void applyAndSave(MultiPhotoWindow* document);
    void scrollThrough(MultiPhotoWindow* document);
    void showPreview(MultiPhotoWindow* document);
    void makeThumbnails(MultiPhotoWindow* document);
    void sortByEveryColumn(MultiPhotoWindow* document);
    void report(const QString& line);
    void finish(int status = 0);

    QString m_mode;
    QStringList m_paths;
    AppController& m_delegate;
    QElapsedTimer m_clock;
    bool m_finished = false;
    double m_requested = 0;
    double m_loaded = 0;
};

} // namespace chronoscribe
