#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"

#include <QStringList>

#include <cstdint>
#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli undo [ID]`: puts back the dates of the most recent save
// not undone yet (stepping back one save each time), or of the one named. A photo is put back only while each of its spans
// holds what that save wrote and its size is what it was; any other is named
// and left as it is. The undo is a save of its own in the journal. 0 when
// every photo was put back, 1 when any was left or failed, 2 for bad
// arguments, 3 while an interrupted save is unresolved.
// `chronoscribe-cli redo`: re-applies the save undone last, as long as no
// save came after that undo, through the undo's own record.
class UndoCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    static int redo(const CommandArguments& arguments, FILE* out, FILE* err);

private:
    static int reportOutcome(const JournalPlan& plan, const JournalWriter::Outcome& outcome, const QString& done,
                             FILE* out, FILE* err);
};

} // namespace chronoscribe
