#pragma once

#include "saving/LeftDates.h"
#include "saving/SaveWorker.h"

#include <QObject>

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
    // Saves the items; saved() follows, at once for a single photo.
    void save(const ItemList& items);
    // The alert that names the photos a save could not write.
    void showFailures(int count, const QList<SaveFailure>& failures) const;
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
    void saveOnThread(const ItemList& items);
    void updateProgress(double percent, const QString& path);
    void finish(int count, const QList<SaveFailure>& failures);
    void waitForThread();

    QWidget* m_window;
    QProgressDialog* m_progress = nullptr;
    QThread* m_thread = nullptr;
    bool m_saving = false;
    // What the save being made leaves, told before it writes: afterwards
    // the photos hold their new dates as their originals.
    std::vector<std::pair<const PhotoItem*, LeftDate>> m_left;
};

} // namespace chronoscribe
