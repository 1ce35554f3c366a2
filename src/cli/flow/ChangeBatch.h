#pragma once

#include "cli/ChangeCommand.h"
#include "cli/output/SpooledOutput.h"
#include "disk/FileSystemSync.h"
#include "formats/FileNames.h"
#include "journal/JournalFormat.h"
#include "saving/SaveWorker.h"

#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace chronoscribe {

// What a change of any number of photos (ChangeFlow) keeps while it reads
// them in chunks: first to check every date against the range and to plan
// every span (the journal's record, built up as bytes), then, once that
// record is on disk, to write them as planned. Besides the chunks' plans it
// keeps a few compact facts of the photos: which could not be read and
// which name a file that an earlier chunk holds. The filesystems are flushed once, at the end, before the save is marked
// finished; what the run tells is held back until it is known to be wanted.
class ChangeBatch {
public:
    using FileKey = FileNames::Identity;
    using ItemList = MultiFileEngine::ItemList;

    // A further name of a file that an earlier chunk holds.
    struct Follower {
        FileKey file;
    };

    QStringList photos;
    qsizetype chunk = chunkLength();
    std::vector<char> follower; // by photo: a Follower
    std::map<size_t, Follower> followers;
    std::map<FileKey, qsizetype> chunkOfFile; // where each file was first met
    std::map<FileKey, QString> notSavedFiles; // with the reason, for their further names
    bool anyFailed = false;
    bool illegal = false;
    SpooledOutput illegalDates, skipped, leftTwins, changes, offsets, spans, files;
    JournalFormat::PhotoBytes journal;
    std::optional<uint64_t> saveId;
    QString journalReason;
    FileSystemSync fileSystems;
    SaveExecution::CallersJournal callersJournal;
    // Each file written, by the path of its first item, with the paths of
    // the other items that name it.
    std::vector<std::pair<QString, QStringList>> written;
    std::vector<ChangeFailure> failures;
    ChangeCommand::Outcome outcome;
    std::set<QString> savedFiles; // each file once

    // Sets up the facts for the photos.
    void start(QStringList paths);
    // False when some output cannot be held back.
    bool isOpen() const;
    // The chunk's photos that were read, with their places among all photos.
    void itemsOf(qsizetype start, std::vector<ChangeCommand::Read>& read, ItemList* items,
                 std::vector<size_t>* index) const;

    // 2048 photos, or what CHS_CLI_CHUNK says, for the tests of the seams.
    static qsizetype chunkLength();
};

} // namespace chronoscribe
