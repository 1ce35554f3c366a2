#pragma once

#include "journal/JournalFormat.h"
#include "journal/JournalRecord.h"
#include "journal/JournalRetention.h"
#include "journal/JournalSummary.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class SaveLiveLock;

// The journal of every save: before a save writes its first photo, the old
// and new bytes of every span it writes are on disk here, so that the save
// can be undone exactly later and an interrupted one completed or rolled
// back. A save costs the journal two appends of one fdatasync each: one
// before the photos are written, one after they were flushed. An append
// checks every frame of the journal but reads it only in outline (ids,
// times, finishes); the photos are read out only to resolve or prune.
//
// The folder ($XDG_STATE_HOME/chronoscribe, else ~/.local/state/chronoscribe)
// is made 0700 and its files 0600, never through a symbolic link. Appends
// and rewrites hold an exclusive lock on the file "lock", so the application
// and the command-line tool can save at the same time; readers need none,
// since a frame being appended is not whole yet and a rewrite is renamed
// into place.
//
// A save is in progress while its writer holds its SaveLiveLock, and
// interrupted once the journal holds it unfinished with nobody holding that
// lock. Only an interrupted save stands in the way of other saves; one in
// progress, even in another process, does not.
class SaveJournal {
public:
    // The saves begun and not finished, each kind oldest first.
    struct Unfinished {
        std::vector<JournalRecord> interrupted;
        std::vector<JournalRecord> inProgress;
        // For each interrupted save, the first save of its chain: a recovery
        // that was interrupted in turn stands for the save it resolves, back
        // to the one that resolves none, so that completing or rolling back
        // always acts on that save's photos as they were before it.
        std::vector<JournalRecord> firsts;
        // Damaged records not known finished: any of them may be a save
        // interrupted in its photos, so they stand in the way as it would.
        std::vector<JournalFormat::Damage> damaged;
    };

    explicit SaveJournal(QString folder = defaultFolder(), JournalRetention retention = {});
    ~SaveJournal();
    SaveJournal(const SaveJournal&) = delete;
    SaveJournal& operator=(const SaveJournal&) = delete;

    static QString defaultFolder();
    // The user's journal: in the default folder, kept as the settings say.
    static SaveJournal standard();
    const QString& folder() const { return m_folder; }

    // Makes the folder and the journal when they are missing and checks that
    // the journal can be written, so that a caller can refuse a save before
    // it reads or plans anything. False with a reason otherwise.
    // The interrupted saves found meanwhile go to `interrupted` when given.
    // An interrupted save whose photos all hold its new dates (its finish
    // mark failed) is marked finished here, as the first thing.
    bool prepare(QString* reason, std::vector<JournalRecord>* interrupted = nullptr,
                 std::vector<JournalFormat::Damage>* damaged = nullptr);

    // Records a save before any of its photos is written and answers once
    // the record is on disk, with the save's id. Nothing on failure, and then
    // the caller must write nothing. `live` holds the save's lock from before
    // the record is appended; the caller keeps it until the save is marked
    // finished or given up. `resolves` names the interrupted save this one
    // finishes or rolls back.
    std::optional<uint64_t> begin(const QString& command, std::vector<JournalPhoto> photos, SaveLiveLock& live,
                                  QString* reason, uint64_t resolves = 0);
    // As begin, but nothing is recorded while the journal holds an
    // interrupted save or a damaged record that may be one: `unresolved`
    // gets its id (what the record reads as) and the reason says so. The
    // check is made under the journal's lock, so two programs saving at once
    // cannot both pass it.
    std::optional<uint64_t> beginUnlessInterrupted(const QString& command, std::vector<JournalPhoto> photos,
                                                   SaveLiveLock& live, QString* reason, uint64_t* unresolved);
    // The same with the photos already in the frame's bytes, for a save too
    // large to hold as JournalPhotos.
    std::optional<uint64_t> beginUnlessInterrupted(const QString& command, const JournalFormat::PhotoBytes& photos,
                                                   SaveLiveLock& live, QString* reason, uint64_t* unresolved);
    // Records a save that renames files (names after dates), before the first
    // is renamed; as begin, and with `unresolved` given as
    // beginUnlessInterrupted.
    std::optional<uint64_t> beginRenames(const QString& command, const std::vector<JournalRename>& renames,
                                         SaveLiveLock& live, QString* reason, uint64_t resolves = 0,
                                         uint64_t* unresolved = nullptr);
    // Records that the save's photos were written and flushed. Saves beyond
    // what the retention keeps are pruned now and then, here.
    // A save that wrote nothing is marked so: there is nothing to undo.
    bool markFinished(uint64_t id, QString* reason, bool wroteNothing = false);
    // Records that a save stopped part-way wrote only some of its files
    // (one flag for each, in the record's order), which make `photos`
    // photos: from then on the record holds those alone.
    bool markWritten(uint64_t id, int photos, const std::vector<bool>& written, QString* reason);
    // Lets damaged records that read as this id stand in the way no more,
    // for a user who has checked their photos. False when there is none.
    bool forget(uint64_t readsAs, QString* reason);

    // Reading. A journal that does not exist yet holds no saves; torn and
    // damaged frames are left out. The reason is set only when the journal
    // exists and cannot be read.
    std::vector<JournalSummary> history(QString* reason = nullptr) const; // newest first
    Unfinished unfinished(QString* reason = nullptr) const;
    std::vector<JournalRecord> interrupted(QString* reason = nullptr) const; // oldest first
    std::optional<JournalRecord> record(uint64_t id, QString* reason = nullptr) const;
    std::optional<JournalRecord> latest(QString* reason = nullptr) const;
    std::vector<JournalRecord> records(QString* reason = nullptr) const; // oldest first
    // The same without their photos, each with its photo count (photoCount()),
    // each photo shown to the visitor when there is one, as it is read.
    std::vector<JournalRecord> outline(QString* reason = nullptr,
                                       const JournalFormat::PhotoVisitor& visitor = {}) const;
    // Every damaged frame, settled or not, in the order met.
    std::vector<JournalFormat::Damage> damage(QString* reason = nullptr) const;

    // Drops the finished saves the retention does not keep, rewriting the
    // journal into a new file that replaces it once it is on disk.
    bool prune(int64_t nowMs, QString* reason);

private:
    struct Open;
    bool openForWriting(Open* journal, QString* reason);
    bool appendFrame(Open& journal, const QByteArray& frame, QString* reason, const QByteArray& tail = {},
                     const QByteArray& next = {});
    std::optional<uint64_t> beginOpen(Open& journal, const QString& command, const JournalFormat::PhotoBytes& photos,
                                      SaveLiveLock& live, QString* reason, uint64_t resolves,
                                      const std::vector<JournalRename>& renames = {});
    bool refuseUnresolved(Open& journal, Unfinished& open, QString* reason, uint64_t* unresolved);
    bool settleWritten(Open& journal, Unfinished& open, QString* reason);
    bool openAndSort(Open* journal, Unfinished* open, QString* reason);
    JournalFormat::Contents contents(QString* reason, JournalFormat::Detail detail = JournalFormat::Detail::Outline,
                                     uint64_t wholeId = 0, const JournalFormat::PhotoVisitor& visitor = {}) const;
    bool pruneJournal(Open& journal, int64_t nowMs, size_t atLeast, QString* reason);
    bool rewriteJournal(Open& journal, const std::vector<JournalRecord>& kept, QString* reason);
    QString unusable(int error) const;
    QString unreadable(int error) const;

    QString m_folder;
    JournalRetention m_retention;
};

} // namespace chronoscribe
