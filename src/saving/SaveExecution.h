#pragma once

#include "saving/SavePlan.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace chronoscribe {

class FileSystemSync;

// Carries out a save plan; every save of dates is written this way:
//   1. the journal records every span of the plan before the first photo is
//      written (or, for a save spread over several plans, the caller's
//      journal admits each photo),
//   2. each photo is written: checked to be still what was read, written in
//      place, and put back when a write fails (DateWriter),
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
std::vector<Outcome> execute(const SavePlan& plan, const Progress& progress = {}, const ReadAgain& readAgain = {},
                             CallersJournal* callersJournal = nullptr);

// Marks a save finished; one that cannot be stays unfinished there, and the
// next save asks for it to be resolved.
void finishJournal(uint64_t id);

} // namespace SaveExecution

} // namespace chronoscribe
