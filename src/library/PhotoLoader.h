#pragma once

#include "library/OpenError.h"
#include "library/PhotoItem.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace chronoscribe {

// Reads the photos of one window on worker threads, several at once, and
// hands them to the main thread in batches while it reads: what was read
// since the last batch, every batchMilliseconds, the first batch sooner.
// The main thread only takes the batch; the reading never waits for it.
//
// Lives on the main thread. Cancelling stops the workers after the photos
// they are reading; the destructor cancels and waits for them, so that
// nothing outlives the loader.
class PhotoLoader : public QObject {
    Q_OBJECT
public:
    using ItemRef = std::shared_ptr<PhotoItem>;
    using ItemList = std::vector<ItemRef>;

    static constexpr int batchMilliseconds = 50;
    // Soon enough for the first rows, late enough that a loading this short
    // shows its window once, with every photo.
    static constexpr int firstBatchMilliseconds = 20;
    // For tests: the workers start no photo beyond this many until it is set
    // back to -1 or the loading is cancelled; -1 never holds them.
    static std::atomic<int> holdAfterForTesting;

    explicit PhotoLoader(QObject* parent = nullptr);
    ~PhotoLoader() override;

    // Reads the photos, roughly in the order given: the folder walk's, so
    // that the first folder's photos come first. Where each goes in the
    // window is the window's order, not the reading's; the failures are
    // sorted by path at the end.
    void start(QStringList photos);
    void cancel();
    bool isRunning() const { return m_running; }
    bool isCancelled() const { return m_cancel; }
    int photoCount() const { return m_photoCount; }

signals:
    // The photos read since the last batch, in no fixed order; during the
    // last, isRunning() is false already.
    void itemsRead(const PhotoLoader::ItemList& items);
    // How many photos were visited, those that failed included.
    void progressed(int done, int count);
    // Every photo was visited or the loading was cancelled; the files that
    // failed, in the folder's order. The last batch came before.
    void finished(const QList<OpenError>& errors, bool cancelled);

private:
    void readInBackground(const QStringList& photos);
    void waitWhileHeld(int started);
    void deliverBatch();
    void finish();

    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    std::atomic<int> m_started{0};
    std::atomic<int> m_done{0};
    bool m_running = false;
    int m_photoCount = 0;
    QTimer m_batchTimer;

    // The pool's threads add to these at once and the main thread takes
    // them, so they are shared, each under its lock; everything else above
    // is the main thread's, or atomic.
    std::mutex m_itemsLock;
    ItemList m_items;
    std::mutex m_errorsLock;
    QList<OpenError> m_errors;
};

} // namespace chronoscribe
