#pragma once

#include "journal/JournalPhoto.h"
#include "library/PhotoItem.h"
#include "saving/DateWriter.h"
#include "saving/SaveExecution.h"
#include "saving/SavePlan.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

namespace chronoscribe {

// A file that could not be saved. The reason is empty for a file that no
// longer exists. An unconfirmed file holds its new dates and was read again
// (its item is saved); only the disk did not confirm them.
struct SaveFailure {
    std::shared_ptr<PhotoItem> item;
    QString reason;
    bool unconfirmed = false;
    bool stopped = false; // not written: the save was stopped before it
};

// Saves the current dates of items into their files: each file is written in
// place, flushed, and then read again, so that the saved dates become its
// originals and the item is no longer edited. A failed file keeps its bytes,
// its structure and its originals. The save is planned (SavePlan) and carried
// out (SaveExecution) as every save is, journal included.
//
// While a save runs nothing else may change the items being saved.
class SaveWorker : public QObject {
    Q_OBJECT
public:
    using ItemList = SavePlan::ItemList;
    using Progress = SaveExecution::Progress;
    using Result = DateWriter::Result;
    // Reads a written photo again; false with the reason when it cannot.
    using Reload = std::function<bool(ImageFile& photo, QString* reason)>;
    // Gives an item that was read again what its file now holds: no twin
    // moves left (they moved with the file), and the dates written under
    // another of its names (null strings for a file of one name).
    using Adopt = std::function<void(const std::shared_ptr<PhotoItem>& item, const DateStrings& dates)>;

    // What a save of items may do besides writing them. A given reload takes
    // the place of reloadFile, and a given adopt the place of setting the
    // dates of an item whose file was written under another name, e.g. to
    // leave both to the thread that owns the items.
    struct Hooks {
        Progress progress;
        Reload reload;
        Adopt adopt;
        // For a save that is part of one its caller journals and flushes.
        SaveExecution::CallersJournal* callersJournal = nullptr;
        // When given, what became of each photo of the plan.
        std::vector<SaveExecution::Outcome>* outcomes = nullptr;
        // The written spans are read back and compared (SaveExecution::readBack)
        // instead of reading each photo again, for a caller that drops the
        // items after the save: they keep their old reading, and take only
        // the dates written under another of their names.
        bool readBackOnly = false;
        // Once set, the save stops before its next photo (SaveExecution::execute).
        const std::atomic<bool>* stop = nullptr;
    };

    explicit SaveWorker(QObject* parent = nullptr) : QObject(parent) {}
    // Waits for a save still running.
    ~SaveWorker() override;

    // Carries out a plan of items (SavePlan::ofItems). The failures come
    // back in the order of the items.
    static QList<SaveFailure> save(const SavePlan& plan, const Hooks& hooks);
    static QList<SaveFailure> save(const SavePlan& plan) { return save(plan, Hooks()); }
    // Plans the items' current dates and saves them, reporting the progress
    // before each file when there are several.
    static QList<SaveFailure> doSave(const ItemList& items, DateWriter::Flush flush, const Progress& progress = {});
    // Reads a written photo again, so that its saved dates become its originals.
    static bool reloadFile(ImageFile& photo, QString* reason);
    // The same reading into a photo of its own, which leaves this one as it
    // is until it takes the reading (ImageFile::takeReading); null with the
    // reason when the photo cannot be read.
    static std::shared_ptr<ImageFile> readFileAgain(const ImageFile& photo, QString* reason);

    // Saves one photo's dates (SavePlan::ofPhoto): the write, the flush and
    // the new reading. Unconfirmed (with the reason) when only the flush
    // failed: the photo is then read again all the same.
    static Result saveFile(const SavePlan& plan, QString* reason);

    // Saves the items on a new thread. savingProgress and didSave arrive on this
    // object's thread without the worker waiting for them.
    void start(ItemList items, const SaveOptions& options = {});
    bool isRunning() const { return m_thread && m_thread->isRunning(); }

signals:
    void savingProgress(double percent, const QString& path);
    void didSave(int count, const QList<SaveFailure>& failures);

private:
    QThread* m_thread = nullptr;
};

} // namespace chronoscribe
