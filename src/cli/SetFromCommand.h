#pragma once

#include "cli/ChangeCommand.h"
#include "engines/ElsewhereDates.h"

#include <cstdio>
#include <functional>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli set --from-name [--pattern PATTERN] | --from-mtime |
// --from original|digitized|edited PATH...`: each photo gets its own date,
// from its file name, its modification time or another of its dates, and is
// saved in place as one save.
class SetFromCommand {
public:
    // Whether the set takes its dates from elsewhere.
    static bool takes(const CommandArguments& arguments);
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);

    // Runs the change of the dated photos: a photo that gets no date for a
    // reason of its own is named on err and left; -v tells each note.
    using Dating = std::function<std::vector<ElsewhereDates::Dated>(const MultiFileEngine::ItemList& items)>;
    static int runDated(const ChangeCommand::Options& options, const Dating& dating, FILE* out, FILE* err);
};

} // namespace chronoscribe
