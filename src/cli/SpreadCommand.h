#pragma once

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli spread "START" "END" [--order name|given] PATH...`: the
// photos, in natural order of their names or in the order given, get times
// spread evenly from START to END, and are saved in place as one save.
class SpreadCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
