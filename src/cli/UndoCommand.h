#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>

namespace chronoscribe {

class CommandArguments;
class SaveJournal;

// `chronoscribe-cli undo [ID]`: puts back the dates of the most recent save
// not undone yet (stepping back one save each time), or of the one named. A photo is put back only while each of its spans
// holds what that save wrote and its size is what it was; any other is named
// and left as it is. The undo is a save of its own in the journal. 0 when
// every photo was put back, 1 when any was left or failed, 2 for bad
// arguments, 3 while an interrupted save is unresolved.
// A save that renames photos is put back whole or not at all: refused while
// a later save, not undone, wrote or renamed any of its files, and the other
// way round for a save of dates that a rename followed.
// `chronoscribe-cli redo`: re-applies the save undone last, as long as no
// save came after that undo, through the undo's own record.
class UndoCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    static int redo(const CommandArguments& arguments, FILE* out, FILE* err);

private:
    static int reportOutcome(const JournalPlan& plan, const JournalWriter::Outcome& outcome, const QString& done,
                             FILE* out, FILE* err);
    // True after the message on err when a later save stands in the way of
    // undoing a save that renames, or one a rename followed.
    static bool refusedForLaterSave(const SaveJournal& journal, const JournalRecord& save, const char* lead,
                                    FILE* err);
};

} // namespace chronoscribe
