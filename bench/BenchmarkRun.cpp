#include "BenchmarkRun.h"

#include "FirstPaintWatcher.h"
#include "library/PhotoCollector.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentController.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/MultiPhotoWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace chronoscribe {

BenchmarkRun::BenchmarkRun(QString mode, QStringList paths, AppController& delegate)
    : QObject(&delegate), m_mode(std::move(mode)), m_paths(std::move(paths)), m_delegate(delegate)
{
}

bool BenchmarkRun::isMode(const QString& mode)
{
    static const QStringList modes = {
        QStringLiteral("open"),    QStringLiteral("open-cold"),  QStringLiteral("save"), QStringLiteral("memory"),
        QStringLiteral("preview"), QStringLiteral("thumbnails"), QStringLiteral("sort")};
    return modes.contains(mode);
}

void BenchmarkRun::start()
{
    DocumentController& controller = m_delegate.documentController();
    controller.askOpenStyle = [](int) { return 0; };
    connect(&controller, &DocumentController::multiFileDocumentDidOpen, this, &BenchmarkRun::didOpen);
    connect(&controller, &DocumentController::multiFileDocumentDidLoad, this, &BenchmarkRun::didLoad);
    connect(&controller, &DocumentController::documentsChanged, this, [this, &controller] {
        if (!m_finished && controller.documents().isEmpty() && !controller.isDocumentOpening()) {
            report(QStringLiteral("error: no window was opened"));
            finish(1);
        }
    });
    if (m_mode != QLatin1String("open-cold"))
        warmUp();
    QElapsedTimer walk;
    walk.start();
    const qsizetype found = PhotoCollector::allPhotoPathsFromPaths(m_paths).size();
    report(
        QStringLiteral("walk and sort %1 photos alone in %2 s").arg(found).arg(walk.nsecsElapsed() / 1e9, 0, 'f', 3));
    m_clock.start();
    controller.openFiles(m_paths, false);
    m_requested = m_clock.nsecsElapsed() / 1e9;
}

// The request is timed as a running application gets it: the Open panel
// shown at launch has drawn text in the application's fonts and the style's
// icons, which loads the font database and the image plugins once for the
// whole run. A throwaway window with a menu bar and a text field does the
// same here; "open-cold" leaves it out and times the first window of a
// fresh process.
void BenchmarkRun::warmUp()
{
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("Chronoscribe")));
    window.resize(300, 120);
    window.show();
    QApplication::processEvents();
    window.repaint();
}

// Shown means drawn: the end of the list's first paint once the window shows.
void BenchmarkRun::didOpen(MultiPhotoWindow* document)
{
    const double shown = m_clock.nsecsElapsed() / 1e9;
    auto* firstPaint = new FirstPaintWatcher(document->tableView()->viewport());
    connect(firstPaint, &FirstPaintWatcher::painted, this, [this, document, shown] {
        report(QStringLiteral("first rows shown in %1 s (%2 rows, window shown at %3 s)")
                   .arg(m_clock.nsecsElapsed() / 1e9, 0, 'f', 3)
                   .arg(document->itemDocuments().size())
                   .arg(shown, 0, 'f', 3));
    });
}

// Listed means drawn: the end of the paint that follows the last photo.
void BenchmarkRun::didLoad(MultiPhotoWindow* document)
{
    m_loaded = m_clock.nsecsElapsed() / 1e9;
    auto* firstPaint = new FirstPaintWatcher(document->tableView()->viewport());
    document->tableView()->viewport()->update();
    connect(firstPaint, &FirstPaintWatcher::painted, this, [this, document] {
        report(QStringLiteral("open %1 photos listed in %2 s (collected in %3 s, loaded and shown at %4 s)")
                   .arg(document->itemDocuments().size())
                   .arg(m_clock.nsecsElapsed() / 1e9, 0, 'f', 3)
                   .arg(m_requested, 0, 'f', 3)
                   .arg(m_loaded, 0, 'f', 3));
        QTimer::singleShot(0, this, [this, document] { afterListed(document); });
    });
}

void BenchmarkRun::afterListed(MultiPhotoWindow* document)
{
    if (m_mode == QLatin1String("save"))
        applyAndSave(document);
    else if (m_mode == QLatin1String("memory"))
        scrollThrough(document);
    else if (m_mode == QLatin1String("preview"))
        showPreview(document);
    else if (m_mode == QLatin1String("thumbnails"))
        makeThumbnails(document);
    else if (m_mode == QLatin1String("sort"))
        sortByEveryColumn(document);
    else
        finish();
}

void BenchmarkRun::applyAndSave(MultiPhotoWindow* document)
{
    document->changeActionMode(ActionMode::Forward);
    document->changePanel()->field(ChangePanel::Hour)->setText(QStringLiteral("1"));
    document->checkDateChanged();
    m_clock.restart();
    document->applyToAllFiles();
    const double applied = m_clock.nsecsElapsed() / 1e9;
    const unsigned edited = document->editedFileCount();
    connect(document, &MultiPhotoWindow::didFinishSaving, this, [this, applied, edited](int count, int failures) {
        const double total = m_clock.nsecsElapsed() / 1e9;
        report(QStringLiteral("apply %1 photos in %2 s").arg(edited).arg(applied, 0, 'f', 3));
        report(QStringLiteral("save %1 photos (%2 failed) in %3 s")
                   .arg(count)
                   .arg(failures)
                   .arg(total - applied, 0, 'f', 3));
        report(QStringLiteral("apply and save in %1 s").arg(total, 0, 'f', 3));
        finish(failures == 0 ? 0 : 1);
    });
    document->saveFileAll({.all = true});
}

void BenchmarkRun::scrollThrough(MultiPhotoWindow* document)
{
    m_clock.restart();
    QScrollBar* bar = document->tableView()->verticalScrollBar();
    auto* model = static_cast<PhotoTableModel*>(document->tableView()->model());
    // A page at a time, each page's thumbnails made before going on, as a
    // user paging through the list would see them.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, document, bar, model, step] {
        if (model->hasPendingThumbnails()) {
            QTimer::singleShot(1, this, *step);
            return;
        }
        if (bar->value() >= bar->maximum()) {
            QFile status(QStringLiteral("/proc/self/status"));
            QString rss, peak;
            if (status.open(QIODevice::ReadOnly)) {
                for (const QByteArray& line : status.readAll().split('\n')) {
                    if (line.startsWith("VmRSS:"))
                        rss = QString::fromLatin1(line.mid(6)).simplified();
                    if (line.startsWith("VmHWM:"))
                        peak = QString::fromLatin1(line.mid(6)).simplified();
                }
            }
            report(QStringLiteral("scrolled through %1 photos in %2 s; resident %3, peak %4")
                       .arg(document->itemDocuments().size())
                       .arg(m_clock.nsecsElapsed() / 1e9, 0, 'f', 3)
                       .arg(rss, peak));
            finish();
            return;
        }
        bar->setValue(bar->value() + bar->pageStep());
        document->tableView()->viewport()->repaint();
        QTimer::singleShot(0, this, *step);
    };
    document->tableView()->viewport()->repaint();
    QTimer::singleShot(0, this, *step);
}

// Every row asks at once, as if all were in view: the table's queue then
// makes them as fast as it can, each photo once.
void BenchmarkRun::makeThumbnails(MultiPhotoWindow* document)
{
    auto* model = static_cast<PhotoTableModel*>(document->tableView()->model());
    m_clock.restart();
    for (int row = 0; row < model->rowCount(); ++row)
        model->thumbnailForRow(row);
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, model, poll] {
        if (model->hasPendingThumbnails())
            return;
        poll->stop();
        const double seconds = m_clock.nsecsElapsed() / 1e9;
        report(QStringLiteral("thumbnails of %1 photos made in %2 s, %3 per second")
                   .arg(model->rowCount())
                   .arg(seconds, 0, 'f', 3)
                   .arg(model->rowCount() / seconds, 0, 'f', 0));
        finish();
    });
    poll->start(1);
}

// Each sortable column's title clicked once, the sort and the paint that
// follows it timed; the file name, first already, turns descending.
void BenchmarkRun::sortByEveryColumn(MultiPhotoWindow* document)
{
    auto* model = static_cast<PhotoTableModel*>(document->tableView()->model());
    QString slowestColumn;
    double slowest = -1;
    for (const int column :
         {PhotoTableModel::FileName, PhotoTableModel::DateTimeOriginal, PhotoTableModel::DateTimeDigitized,
          PhotoTableModel::DateTime, PhotoTableModel::Camera, PhotoTableModel::Edited, PhotoTableModel::Edit}) {
        QElapsedTimer clock;
        clock.start();
        document->sortByColumn(column);
        document->tableView()->viewport()->repaint();
        const double seconds = clock.nsecsElapsed() / 1e9;
        const QString name = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        report(QStringLiteral("sort %1 rows by %2 in %3 s").arg(model->rowCount()).arg(name).arg(seconds, 0, 'f', 3));
        if (seconds > slowest) {
            slowest = seconds;
            slowestColumn = name;
        }
    }
    report(QStringLiteral("slowest sort of %1 rows by %2 in %3 s")
               .arg(model->rowCount())
               .arg(slowestColumn)
               .arg(slowest, 0, 'f', 3));
    finish();
}

// The event loop is asked to run every 5 ms while the picture decodes; the
// longest gap between two turns is what a user would feel as a frozen window.
// The window lists the photos in its own order; the largest one is shown.
void BenchmarkRun::showPreview(MultiPhotoWindow* document)
{
    // The largest photo of the window (a one-photo request opens no list).
    const auto& items = document->itemDocuments();
    const auto largest = std::max_element(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return a->imageFile()->fileSize() < b->imageFile()->fileSize();
    });
    document->tableView()->selectRow(int(largest - items.begin()));
    auto* ticks = new QTimer(this);
    auto sinceTick = std::make_shared<QElapsedTimer>();
    auto longest = std::make_shared<qint64>(0);
    connect(ticks, &QTimer::timeout, this, [sinceTick, longest] {
        *longest = std::max(*longest, sinceTick->nsecsElapsed());
        sinceTick->restart();
    });
    PreviewWindow* preview = &m_delegate.preview();
    connect(preview, &PreviewWindow::imageFileDidShow, this, [this, preview, ticks, longest] {
        ticks->stop();
        const QSize size = preview->picture()->image().size();
        report(QStringLiteral("preview of %1 x %2 shown in %3 s, longest stall of the event loop %4 ms")
                   .arg(size.width())
                   .arg(size.height())
                   .arg(m_clock.nsecsElapsed() / 1e9, 0, 'f', 3)
                   .arg(*longest / 1e6, 0, 'f', 1));
        finish(size.isEmpty() ? 1 : 0);
    });
    m_clock.restart();
    sinceTick->start();
    ticks->start(5);
    document->showImageWindow();
}

void BenchmarkRun::report(const QString& line)
{
    std::fprintf(stderr, "chronoscribe-bench: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

void BenchmarkRun::finish(int status)
{
    m_finished = true;
    QTimer::singleShot(0, qApp, [status] { QApplication::exit(status); });
}

} // namespace chronoscribe
