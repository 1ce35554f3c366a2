#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalRecord.h"
#include "journal/UndoOrder.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

class SaveJournal;

// The renames of a save as the disk holds them now: each file is found under
// its old name or its new one by its device and inode, since each rename is
// one system call and the save never gives a file the name of another. What
// undoing, completing or rolling back the save would move (JournalPlan):
// nothing is moved here.
namespace JournalRenames {
// One entry of a plan for each renamed file, its `move` the rename that
// takes it where the goal wants it (none when it is there, or cannot go).
std::vector<JournalPlan::Photo> examine(const JournalRecord& record, JournalPlan::Goal goal);
// Every file of the save has its new name, and each folder was flushed
// once more so that the names are on disk.
bool atNewNames(const JournalRecord& record);
// The newest save after `save`, finished, not undone and not a recovery,
// that wrote or renamed any file, or name, the other one renamed: undoing `save` first
// would take the names that save knows its files by. 0 for none, and always
// when neither renames.
uint64_t laterSaveInTheWay(const std::vector<JournalRecord>& records, const JournalRecord& save);
// The same read from the journal, whose records are read whole only when
// `save` or a later one renames.
uint64_t laterSaveInTheWay(const SaveJournal& journal, const JournalRecord& save);
// Why an undo is refused for that later save.
QString laterSaveText(uint64_t later);
QString wholeOrNotAtAll();
} // namespace JournalRenames

} // namespace chronoscribe
