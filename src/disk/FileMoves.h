#pragma once

#include "changes/RenamePlanner.h"

#include <QString>

#include <vector>

namespace chronoscribe {

// Carries out the renames of one folder (the plan of RenamePlanner) without
// ever replacing a file: a name that another program took meanwhile stops
// the moves there. Each move is one rename, so after a crash every file has
// its old name or its new one.
class FileMoves {
public:
    struct Outcome {
        int done = 0; // the moves carried out, from the first
        bool confirmed = false; // the folder was flushed after them
        QString reason;         // why the move after them failed, or the flush
    };

    static Outcome moveAll(const QString& folder, const std::vector<RenamePlanner::Move>& moves);
    // The moves that undo the first `done` ones: last first, each from its
    // new name back to its old.
    static std::vector<RenamePlanner::Move> undoOf(const std::vector<RenamePlanner::Move>& moves, int done);
};

} // namespace chronoscribe
