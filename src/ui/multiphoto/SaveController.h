#pragma once

#include "saving/LeftDates.h"
#include "saving/SaveWorker.h"

#include <QObject>

#include <atomic>

class QProgressDialog;
class QThread;
class QWidget;

namespace chronoscribe {

// Writes the dates of a window's photos. One photo is written at once; several
// are written on a thread of their own behind a progress sheet, which keeps
// the window's controls from the photos until every file is written and read
// again. The results come back on the window's thread, through saved().
class SaveController : public QObject {
    Q_OBJECT
public:
    using ItemList = SaveWorker::ItemList;

    explicit SaveController(QWidget* window, QObject* parent = nullptr);
    // Waits for a save still writing.
    ~SaveController() override;

    bool isSaving() const { return m_saving; }
    // Saves the items, named in the journal by the command; saved() follows,
    // at once for a single photo.
    void save(const ItemList& items, const QString& command);
    // The alert that names the photos a save could not write. When other
    // programs changed some of them since they were read, it offers to read
    // those again: the photos the user chose so come back. For a save that
    // was stopped, it says what was written and how to put that back.
    ItemList showFailures(int count, const QList<SaveFailure>& failures) const;
    // Stops a save of several photos before its next photo, as Cancel on
    // its sheet does; what is written stays written.
    void stop();
    bool isStopping() const { return m_stop.load(); }
    // The alert that names the dates the last save left behind in the photos
    // it wrote.
    void showLeftDates(const QList<SaveFailure>& failures);
    // The thread of the last save of several photos, for tests.
    QThread* saveThread() const { return m_thread; }

signals:
    void saved(int count, const QList<SaveFailure>& failures);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openProgress(size_t count);
    void saveOnThread(const ItemList& items, const QString& command);
    void updateProgress(double percent, const QString& path);
    void finish(int count, const QList<SaveFailure>& failures);
    void waitForThread();
    void showStopped(int count, const QList<SaveFailure>& failures) const;

    QWidget* m_window;
    QProgressDialog* m_progress = nullptr;
    QThread* m_thread = nullptr;
    bool m_saving = false;
    std::atomic<bool> m_stop = false;
    // What the save being made leaves, told before it writes: afterwards
    // the photos hold their new dates as their originals.
    std::vector<std::pair<const PhotoItem*, LeftDate>> m_left;
};

} // namespace chronoscribe
