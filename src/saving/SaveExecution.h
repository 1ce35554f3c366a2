#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"
#include "saving/SavePlan.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace chronoscribe {

class FileSystemSync;
class JournaledSave;
class SaveJournal;

// Carries out a save plan; every save is written this way (an undo or a
// recovery writes journaled spans through the same journal steps,
// JournaledSave):
//   1. the journal records every span of the plan before the first photo is
//      written (or, for a save spread over several plans, the caller's
//      journal admits each photo),
//   2. each photo is written: checked to be still what was read, written in
//      place, and put back when a write fails (DateWriter); a save of many
//      photos writes several at once, a batch of its steps at a time, the
//      window's and the command line's alike,
//   3. flushed: each file at once, or each filesystem once at the end,
//   4. the journal marks the save finished once no photo can be left with
//      some of its new dates and not others,
//   5. the written photos are read again, several at once.
// Nothing is written when the journal cannot record the save, nor while an
// earlier save was interrupted (its writer gone, or it ended unfinished
// here): writing again over it could shift a photo twice. A save still in
// progress, in another window or another process, stands in no one's way.
namespace SaveExecution {

// What became of one photo of the plan. Unconfirmed: written, and the disk
// did not confirm it. The reason is empty for a file that no longer exists.
struct Outcome {
    DateWriter::Result result = DateWriter::Result::Failed;
    QString reason;
    bool stopped = false; // not written: the save was stopped before it
};

using Progress = std::function<void(double percent, const QString& path)>;
// Reads photo `photo` of the plan again once it is written; may turn its
// outcome into a failure. Runs on several threads at once, each on a photo
// of its own.
using ReadAgain = std::function<void(size_t photo, Outcome& outcome)>;

// A save spread over several plans, for a batch too large to read at once:
// the caller records it in the journal beforehand, flushes `fileSystems`
// and marks it finished.
struct CallersJournal {
    // Asked before a photo with records is written; false writes none of
    // it, with the reason.
    std::function<bool(const SavePlan::Photo& photo, QString* reason)> admit;
    FileSystemSync* fileSystems = nullptr;
    // Set when a photo may hold some of its new bytes and not others.
    bool mayBeMixed = false;
};

// The outcome of each photo of the plan, in its order. The progress comes
// before each step when there are several.
//
// Once `stop` is set, the save stops before its next photo: every photo is
// wholly old or wholly new, the journal's record keeps the photos written
// alone (JournaledSave::noteWrittenOnly) and ends as any save does, and the
// photos left are failed and `stopped`.
std::vector<Outcome> execute(const SavePlan& plan, const Progress& progress = {}, const ReadAgain& readAgain = {},
                             CallersJournal* callersJournal = nullptr, const std::atomic<bool>* stop = nullptr);
// Why a photo the save stopped before was not written.
QString stoppedReason();

// Reads back the spans the photo's files were given and compares them with
// what was written: the check after writing for a caller that drops its
// reading of the photos (the command line), in place of a whole new reading.
// False with the reason when a span cannot be read or holds other bytes.
bool readBack(const SavePlan::Photo& photo, QString* reason);
// Why a written photo counts as not saved when it cannot be read again.
QString unreadableAfterWrite();

// Ends a save in the journal (JournaledSave::end); one that cannot be marked
// finished stays unfinished there, and the next save asks for it to be
// resolved, unless the next save finds every photo written. False with the
// reason when the journal failed to mark it; a save left unfinished because a
// photo may be mixed is no failure here, its photo says so.
bool endJournal(JournaledSave& journaled, QString* reason = nullptr);

// Journaled spans written as a save of their own, through the same journal
// steps: begun with the photos (`resolves` names the interrupted save this
// one finishes or rolls back), written (JournalWriter::write), flushed and
// marked finished unless a photo may be part written. Nothing is written
// when the journal cannot record the save.
JournalWriter::Outcome writeJournaled(SaveJournal& journal, const QString& command,
                                      const std::vector<JournalPhoto>& photos,
                                      const JournalWriter::BeforeWrite& beforeWrite = {}, uint64_t resolves = 0);
// Carries out an undo or a recovery (JournalPlan) as a save of its own.
// Completing or rolling back resolves the interrupted save even when nothing
// is left to write.
JournalWriter::Outcome applyPlan(SaveJournal& journal, const JournalPlan& plan, const QString& command,
                                 const JournalWriter::BeforeWrite& beforeWrite = {});

} // namespace SaveExecution

} // namespace chronoscribe
