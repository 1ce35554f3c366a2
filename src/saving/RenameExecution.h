#pragma once

#include "journal/JournalRename.h"
#include "journal/JournalWriter.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

class SaveJournal;

// A save that renames files (names after dates, or the undoing and
// resolving of such a save), through the journal's steps as every save:
// recorded before the first rename, the renames of each folder made one by
// one without ever replacing a file (FileMoves), each folder flushed, then
// marked finished. A folder whose flush fails leaves the save unfinished:
// the next save finds from the disk whether every name arrived.
namespace RenameExecution {
// `gated`: refused while the journal holds an interrupted save (a new
// rename); an undo or a recovery passes. `resolves` names the interrupted
// save a recovery resolves. Each failure names the file as it is now.
JournalWriter::Outcome run(SaveJournal& journal, const QString& command, const std::vector<JournalRename>& renames,
                           bool gated, uint64_t resolves = 0);
} // namespace RenameExecution

} // namespace chronoscribe
