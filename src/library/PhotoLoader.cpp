#include "library/PhotoLoader.h"

#include "library/PhotoCollector.h"

#include <QtConcurrent>

#include <chrono>

#include <algorithm>

namespace chronoscribe {

std::atomic<int> PhotoLoader::holdAfterForTesting{-1};

PhotoLoader::PhotoLoader(QObject* parent) : QObject(parent)
{
    connect(&m_batchTimer, &QTimer::timeout, this, &PhotoLoader::deliverBatch);
}

PhotoLoader::~PhotoLoader()
{
    cancel();
    if (m_worker.joinable())
        m_worker.join();
}

void PhotoLoader::start(QStringList photos)
{
    Q_ASSERT(!m_running && !m_worker.joinable());
    m_running = true;
    m_photoCount = int(photos.size());
    m_batchTimer.start(firstBatchMilliseconds);
    m_worker = std::thread([this, photos = std::move(photos)] { readInBackground(photos); });
}

void PhotoLoader::cancel()
{
    m_cancel = true;
}

// On its own thread; the photos are read on the shared pool's threads.
void PhotoLoader::readInBackground(const QStringList& photos)
{
    QThreadPool pool;
    // One core is left to the main thread: with every core reading, the
    // window's event loop waits its turn behind the workers and the rows
    // it should show pile up unseen.
    pool.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
    QtConcurrent::blockingMap(&pool, photos, [this](const QString& path) {
        waitWhileHeld(m_started++);
        if (m_cancel)
            return;
        Error error;
        auto item = PhotoItem::fromPath(path, &error);
        if (item) {
            std::lock_guard guard(m_itemsLock);
            m_items.push_back(std::move(item));
        } else {
            std::lock_guard guard(m_errorsLock);
            m_errors.append({path, error});
        }
        ++m_done;
    });
    QMetaObject::invokeMethod(this, &PhotoLoader::finish, Qt::QueuedConnection);
}

void PhotoLoader::waitWhileHeld(int started)
{
    while (!m_cancel && holdAfterForTesting >= 0 && started >= holdAfterForTesting)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void PhotoLoader::deliverBatch()
{
    if (m_batchTimer.isActive() && m_batchTimer.interval() != batchMilliseconds)
        m_batchTimer.start(batchMilliseconds);
    ItemList batch;
    {
        std::lock_guard guard(m_itemsLock);
        batch.swap(m_items);
    }
    if (!batch.empty())
        emit itemsRead(batch);
    if (m_running)
        emit progressed(m_done, m_photoCount);
}

void PhotoLoader::finish()
{
    if (m_worker.joinable())
        m_worker.join();
    m_batchTimer.stop();
    // The last batch comes after the end is known, so that the window can
    // tell it from the others.
    m_running = false;
    deliverBatch();
    QList<OpenError> errors;
    {
        std::lock_guard guard(m_errorsLock);
        errors.swap(m_errors);
    }
    // The workers finish in any order; the alert lists the files as the folder does.
    PhotoCollector::sortErrorsByPath(errors);
    emit finished(errors, m_cancel);
}

} // namespace chronoscribe
