#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli history`: the saves the journal holds, newest first, one
// line each: id, when it began (local time), the command, how many photos,
// and "unfinished" for a save that is not resolved.
class HistoryCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
