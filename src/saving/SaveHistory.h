#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalSummary.h"
#include "journal/JournalWriter.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace chronoscribe {

// What the windows do with the save journal: list the saves that touched
// their photos, undo one, and resolve an interrupted save, each through the
// journal's own rules (JournalPlan) and as a save of its own
// (SaveExecution::applyPlan).
namespace SaveHistory {
struct Report {
    int photosWritten = 0;
    // "name: reason" for each photo left as it is or not written, and the
    // journal's or the refusal's reason when there is one.
    QStringList problems;
    // A later save, not undone, that changed photos the undo left as they
    // are: undoing it first lets them be put back.
    uint64_t laterSave = 0;
    // The files an undo or a recovery of names after dates renamed, from and
    // to, so that a window's rows can follow them.
    std::vector<std::pair<QString, QString>> renamed;
    bool ok() const { return problems.isEmpty(); }
};

// The saves, newest first, that wrote any of the files at the paths
// (the same device and inode, under whichever name), each unfinished one
// told in progress or not.
std::vector<JournalSummary> touching(const QStringList& paths, QString* reason = nullptr);
// Puts back the save's photos that still hold what it wrote. Nothing is
// written while an interrupted save is unresolved, nor for a save still
// in progress.
Report undo(uint64_t id);
// The interrupted saves, oldest first, each as the first save of its chain
// (a recovery interrupted in turn stands for the save it resolves); none
// still in progress.
std::vector<JournalRecord> interrupted();
// Completes or rolls back every interrupted save; those in progress are
// left to their writers.
Report resolve(JournalPlan::Goal goal);
} // namespace SaveHistory

} // namespace chronoscribe
