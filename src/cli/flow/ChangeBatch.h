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
// record is on disk, to write them, from a second reading when there are
// several chunks. Only a chunk's photos are held at a time, with a few
// compact facts of the others: which could not be read, which name a file
// that an earlier chunk holds, and a digest of each file's record, so that
// the second reading writes nothing that the journal does not hold. The
// filesystems are flushed once, at the end, before the save is marked
// finished; what the run tells is held back until it is known to be wanted.
class ChangeBatch {
public:
    using FileKey = FileNames::Identity;
    using Digest = std::pair<uint64_t, uint64_t>;
    using ItemList = MultiFileEngine::ItemList;

    // A further name of a file that an earlier chunk holds.
    struct Follower {
        FileKey file;
        DateStrings before; // as the first reading found them
    };

    QStringList photos;
    qsizetype chunk = chunkLength();
    std::vector<char> unread;   // by photo: could not be read at first, and was named then
    std::vector<char> follower; // by photo: a Follower
    std::map<size_t, Follower> followers;
    std::map<FileKey, qsizetype> chunkOfFile; // where each file was first met
    std::map<FileKey, QString> notSavedFiles; // with the reason, for their further names
    bool anyFailed = false;
    bool illegal = false;
    SpooledOutput illegalDates, skipped, leftTwins, changes, offsets, spans, files;
    JournalFormat::PhotoBytes journal;
    std::vector<Digest> recorded; // sorted once the first reading is done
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

    static Digest digestOf(const std::vector<JournalPhoto>& files);
    // 2048 photos, or what CHS_CLI_CHUNK says, for the tests of the seams.
    static qsizetype chunkLength();
};

} // namespace chronoscribe
