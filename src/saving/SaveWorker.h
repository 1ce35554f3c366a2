#pragma once

#include "journal/JournalPhoto.h"
#include "library/PhotoItem.h"
#include "saving/DateWriter.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace chronoscribe {

class FileSystemSync;
class SaveLiveLock;

// A file that could not be saved. The reason is empty for a file that no
// longer exists. An unconfirmed file holds its new dates and was read again
// (its item is saved); only the disk did not confirm them.
struct SaveFailure {
    std::shared_ptr<PhotoItem> item;
    QString reason;
    bool unconfirmed = false;
};

// Saves the current dates of items into their files: each file is written in
// place (DateWriter), flushed, and then read again, so that the saved
// dates become its originals and the item is no longer edited. A failed file
// keeps its bytes, its structure and its originals.
//
// Items that name the same file (the same path twice, hard links, symbolic
// links: the same device and inode) are saved once, with the dates each of
// them changed, and are all read again.
//
// Every save is recorded in the save journal before its first photo is
// written, with the old and new bytes of each span, and marked finished once
// no photo can be left with some of its new dates and not others. Nothing is
// written when the journal cannot record the save, nor while an earlier save
// was interrupted (its writer gone, or it ended unfinished here): writing
// again over it could shift a photo twice. A save still in progress, in
// another window or another process, stands in no one's way.
//
// While a save runs nothing else may change the items being saved.
class SaveWorker : public QObject {
    Q_OBJECT
public:
    using ItemList = std::vector<std::shared_ptr<PhotoItem>>;
    using Progress = std::function<void(double percent, const QString& path)>;
    using Result = DateWriter::Result;
    // Reads a written photo again; false with the reason when it cannot.
    using Reload = std::function<bool(ImageFile& photo, QString* reason)>;
    // Gives an item that was read again what its file now holds: no twin
    // moves left (they moved with the file), and the dates written under
    // another of its names (null strings for a file of one name).
    using Adopt = std::function<void(const std::shared_ptr<PhotoItem>& item, const DateStrings& dates)>;

    // A save spread over several calls, for a batch too large to read at
    // once: the caller records it in the journal beforehand and marks it
    // finished. Each group's journal record (the files of one photo) is
    // handed to `recorded` before anything of it is written; false writes
    // none of it and gives its items the reason. The files are left to the
    // caller's flush of `fileSystems`.
    struct Continued {
        std::function<bool(const std::vector<JournalPhoto>& files, QString* reason)> recorded;
        FileSystemSync* fileSystems = nullptr;
        // Set when a photo may hold some of its new bytes and not others.
        bool mayBeMixed = false;
        // Each file written, by the path of its first item, with the paths
        // of the other items that name it.
        std::vector<std::pair<QString, QStringList>> written;
    };

    explicit SaveWorker(QObject* parent = nullptr) : QObject(parent) {}
    // Waits for a save still running.
    ~SaveWorker() override;

    // Saves the items one after another, reporting the progress before each
    // file when there are several. With Flush::ByCaller the files are flushed
    // together at the end, one syncfs per filesystem, before any is reported
    // saved. The failures come back in the order of the items. A given reload
    // takes the place of reloadFile, and a given adopt the place of setting
    // the dates of an item whose file was written under another name, e.g. to
    // leave both to the thread that owns the items.
    // The command names the save in the journal's history. With `continued`
    // the save is part of one its caller journals and flushes.
    static QList<SaveFailure> doSave(const ItemList& items, DateWriter::Flush flush, const Progress& progress = {},
                                     const Reload& reload = {}, const Adopt& adopt = {},
                                     const QString& command = windowCommand(), Continued* continued = nullptr);
    // Reads a written photo again, so that its saved dates become its originals.
    static bool reloadFile(ImageFile& photo, QString* reason);
    // The same reading into a photo of its own, which leaves this one as it
    // is until it takes the reading (ImageFile::takeReading); null with the
    // reason when the photo cannot be read.
    static std::shared_ptr<ImageFile> readFileAgain(const ImageFile& photo, QString* reason);

    // Saves one photo's dates: the write, the flush and the new reading.
    // Unconfirmed (with the reason) when only the flush failed: the photo is
    // then read again all the same.
    static Result saveFile(ImageFile& photo, const DateStrings& dates, QString* reason, const TwinMoves& moves = {});

    // What a save writes into a photo for the dates: every span whose bytes
    // change, as the journal records them and the writer writes them.
    // Dates that do not fit the file's fields are named in *unfit; such a
    // photo is not written at all.
    static std::vector<DateWriter::FileSpans> filesToWrite(const ImageFile& photo, const DateStrings& dates,
                                                           QStringList* unfit = nullptr, const TwinMoves& moves = {});
    static QString windowCommand() { return QStringLiteral("window save"); }
    // Marks the save finished; one that cannot be stays unfinished there,
    // and the next save asks for it to be resolved.
    static void finishJournal(uint64_t id);

    // Runs doSave on a new thread. savingProgress and didSave arrive on this
    // object's thread without the worker waiting for them.
    void start(ItemList items);
    bool isRunning() const { return m_thread && m_thread->isRunning(); }

signals:
    void savingProgress(double percent, const QString& path);
    void didSave(int count, const QList<SaveFailure>& failures);

private:
    static Result write(const ImageFile& photo, const DateStrings& dates,
                        const std::vector<DateWriter::FileSpans>& files, DateWriter::Flush flush, QString* reason,
                        bool* partlyWritten);
    // Records the save before anything is written; nothing, with the reason,
    // when nothing may be written.
    static std::optional<uint64_t> beginJournal(const QString& command, std::vector<JournalPhoto> photos,
                                                SaveLiveLock& live, QString* reason);

    QThread* m_thread = nullptr;
};

} // namespace chronoscribe
