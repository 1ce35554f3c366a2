#pragma once

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli rename --template TEMPLATE PATH...`: each photo is named
// after its date, its companions (the files of its name with another
// extension) and sidecars with it, as one save that undo puts back.
class RenameCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
