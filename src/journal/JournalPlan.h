#pragma once

#include "journal/JournalRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// What undoing a save, or completing or rolling back an interrupted one,
// would write: for each photo of the save, what its file holds now and
// whether it can be put where the goal wants it. Nothing is written here.
//
// A photo is its file, not its name: names of one device and inode in the
// save are one photo, found under whichever of its names still leads to it.
class JournalPlan {
public:
    enum class Goal {
        Undo,     // every span back to old; only a photo that holds all of the save's new bytes
        Complete, // every span to new; a photo part written is finished
        RollBack, // every span to old; a photo part written is put back
    };
    enum class Found {
        Old,      // every span holds its old bytes
        New,      // every span holds its new bytes
        Mixed,    // some old, some new: the save was interrupted in this photo
        Missing,  // none of its names can be opened
        Replaced, // another file is under its name
        Resized,  // its size has changed
        Changed,  // a span holds neither its old nor its new bytes
        Conflict, // the save holds two records of it that disagree
        Foreign,  // not a photo or sidecar of a kind the program reads
        Unshaped, // a span's bytes are not of the shape of its kind (SpanShape)
    };
    struct Photo {
        // The photo as found, with every span from the bytes the goal leaves
        // to those it wants: the record of the save that carries out the plan.
        JournalPhoto change;
        QList<QByteArray> otherNames;
        Found found = Found::Missing;
        bool write = false;
        QString reason; // why nothing is written, when nothing is
        // For a file of a save that renames: the rename that takes it where
        // the goal wants it, from the name it has now. `change` then names
        // the file by its name now and holds no span.
        std::optional<JournalRename> move;
    };

    // `tip`, when given, is the interrupted recovery whose chain starts with
    // `record`: the plan's writer resolves that one.
    static JournalPlan make(const JournalRecord& record, Goal goal, uint64_t tip = 0);
    // Every photo of the save holds all of its new bytes, flushed to its disk.
    static bool holdsNewDates(const JournalRecord& record);

    uint64_t saveId() const { return m_saveId; }
    // The interrupted save that carrying out a completion or roll-back resolves.
    uint64_t resolves() const { return m_resolves; }
    Goal goal() const { return m_goal; }
    const std::vector<Photo>& photos() const { return m_photos; }

    // The photos to write, as the record of the save that writes them.
    std::vector<JournalPhoto> writes() const;
    // The renames to make, in the order to make them, as the record of the
    // save that makes them: undoing and rolling back go last first.
    std::vector<JournalRename> renames() const;
    // The photos neither written nor already where the goal wants them.
    std::vector<const Photo*> leftAlone() const;
    // What was found, for a user deciding how to resolve the save: how many
    // photos hold its old dates, its new dates or both, and each photo that
    // would be left alone with its reason.
    static QString description(const JournalRecord& record);

private:
    struct Merged {
        JournalPhoto photo;
        QList<QByteArray> otherNames;
        bool conflict = false;
    };
    static std::vector<Merged> mergedByFile(const JournalRecord& record);
    static Photo examine(const Merged& merged, Goal goal);
    static Photo examineRewrite(const JournalPhoto& recorded, Goal goal);
    static bool holdsReadKind(const QByteArray& bytes, const QByteArray& path);
    static void decide(Photo* photo, const std::vector<QByteArray>& now, const JournalPhoto& recorded, Goal goal);

    uint64_t m_saveId = 0;
    uint64_t m_resolves = 0;
    Goal m_goal = Goal::Undo;
    std::vector<Photo> m_photos;
};

} // namespace chronoscribe
