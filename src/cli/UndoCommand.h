#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli undo [ID]`: puts back the dates of the most recent save,
// or of the one named. A photo is put back only while each of its spans
// holds what that save wrote and its size is what it was; any other is named
// and left as it is. The undo is a save of its own in the journal. 0 when
// every photo was put back, 1 when any was left or failed, 2 for bad
// arguments, 3 while an interrupted save is unresolved.
class UndoCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
