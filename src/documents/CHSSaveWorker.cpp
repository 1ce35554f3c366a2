/*
 * Writes new dates into photo files and reads the photos again, so that memory matches the disk. A
 * single photo goes through saveFile; a list goes through doSave, which start runs on a thread of
 * its own, reporting back by queued signals. A flush is done either with each write or, when left
 * to the caller, once for the filesystems after the writes, and then the reading again waits for
 * it. One file's failure is recorded and does not stop the others.
 */
#include "CHSSaveWorker.h"

#include "CHSFileSystemSync.h"
#include "CHSWriteAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <cerrno>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace {
// Errors other than ENOENT count as existing, so a file behind a folder that denies access is not
// reported as gone.
bool fileExists(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 || errno != ENOENT;
}
}

CHSSaveWorker::~CHSSaveWorker()
{
    // The thread's function uses this object, so it must have ended before the members go.
    if (m_thread)
        m_thread->wait();
}

// A file missing at its path fails with an empty reason and is not made
// again; writing never creates a file.
bool CHSSaveWorker::pWrite(const CHSImageFile& photo, const CHSDateStrings& dates, CHSDateWriter::Flush flush,
                           QString* reason)
{
    if (!fileExists(photo.fileURL()) || !CHSDateWriter::writeDates(photo, dates, flush, reason)) {
        // Looked up a second time because the file may have vanished during the write. For a file
        // that is still there, a read-only state is added to the writer's reason.
        if (!fileExists(photo.fileURL()))
            reason->clear();
        else if (CHSWriteAccess::isReadOnly(photo.fileURL()))
            *reason = CHSWriteAccess::readOnlyReason(photo.fileURL(), *reason);
        return false;
    }
    return true;
}

bool CHSSaveWorker::reloadFile(CHSImageFile& photo, QString* reason)
{
    CHSError error;
    if (photo.reload(&error))
        return true;
    *reason = QCoreApplication::translate("CHSDocument",
                                          "The dates were written, but the file could not be read again.");
    return false;
}

bool CHSSaveWorker::saveFile(CHSImageFile& photo, const CHSDateStrings& dates, QString* reason)
{
    // The photo is read again only after a successful write, so false can also mean that the dates
    // are in the file but reading it back failed.
    return pWrite(photo, dates, CHSDateWriter::Flush::Now, reason) && reloadFile(photo, reason);
}

QList<CHSSaveFailure> CHSSaveWorker::doSave(const ItemList& items, CHSDateWriter::Flush flush,
                                           const Progress& progress, const Reload& reload)
{
    const Reload readAgain = reload ? reload : Reload(&CHSSaveWorker::reloadFile);
    // Failures by the index of their item: deferred files fail only at the end.
    std::map<size_t, CHSSaveFailure> failures;
    std::vector<size_t> written;
    CHSFileSystemSync fileSystems;
    // The progress per file in percent: 4 files give 25, 50, 75 and 100. The value goes out before
    // its file is written, so 100 does not yet mean done.
    const double step = items.empty() ? 0 : 100.0 / double(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        if (items.size() != 1 && progress)
            progress(step * double(i + 1), item->fileURL());
        QString reason;
        // A deferred flush must hold the file's filesystem before the write;
        // a missing file is left to pWrite, which reports it.
        const bool reached = flush == CHSDateWriter::Flush::Now || !fileExists(item->fileURL())
            || fileSystems.add(item->fileURL(), &reason);
        // A file whose filesystem could not be added is not written at all, and its reason comes
        // from that step.
        if (!reached || !pWrite(*item->imageFile(), item->dateStrings(), flush, &reason))
            failures[i] = {item, reason};
        else if (flush == CHSDateWriter::Flush::ByCaller)
            written.push_back(i);
        else if (!readAgain(*item->imageFile(), &reason))
            failures[i] = {item, reason};
    }
    if (!written.empty()) {
        // Must come after the last write. The result gives a reason by path for files whose flush
        // failed; those are not read again.
        const QHash<QString, QString> unflushed = fileSystems.sync();
        // Each photo reads only its own file, so they are read again together.
        const auto outcomes = QtConcurrent::blockingMapped(written, [&](size_t i) -> std::optional<QString> {
            QString reason = unflushed.value(items[i]->fileURL());
            if (reason.isEmpty() && readAgain(*items[i]->imageFile(), &reason))
                return std::nullopt;
            return reason;
        });
        // Outcomes come in the order of the indices in written, so position k belongs to the same
        // photo in both. The map is filled here, on one thread, since the pool must not change it.
        for (size_t k = 0; k < written.size(); ++k) {
            if (outcomes[k])
                failures[written[k]] = {items[written[k]], *outcomes[k]};
        }
    }

    // The map is ordered by index, so failures are listed in item order even when some were found
    // only after the flush.
    QList<CHSSaveFailure> list;
    for (auto& [index, failure] : failures)
        list.push_back(std::move(failure));
    return list;
}

void CHSSaveWorker::start(ItemList items)
{
    // Starting again blocks the caller until the previous save has ended, so two saves never run
    // at once on one worker.
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
    }
    // The signals are emitted on this object's thread, whoever listens.
    m_thread = QThread::create([this, items = std::move(items)] {
        const auto report = [this](double percent, const QString& path) {
            QMetaObject::invokeMethod(
                this, [this, percent, path] { emit savingProgress(percent, path); }, Qt::QueuedConnection);
        };
        const QList<CHSSaveFailure> failures = doSave(items, CHSDateWriter::Flush::Now, report);
        // Counts the items handed in, failed ones included.
        const int count = int(items.size());
        QMetaObject::invokeMethod(
            this, [this, count, failures] { emit didSave(count, failures); }, Qt::QueuedConnection);
    });
    m_thread->start();
}
