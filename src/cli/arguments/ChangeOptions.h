#pragma once

#include "cli/ChangeCommand.h"

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// The options every command that saves a change shares, read into the
// change's options.
class ChangeOptions {
public:
    // --targets LIST, --mtime MODE, --dry-run, -q, -v and --backward, the
    // other arguments as they stand followed by the paths of the -@ lists,
    // and the walk of the folders. False with a message on err for a bad value.
    static bool read(const CommandArguments& arguments, ChangeCommand::Options* options, FILE* err);
    // "original,edited": the mask of the dates named; false for a name no date has, or none.
    static bool parseTargets(const QString& list, int* mask);
};

} // namespace chronoscribe
