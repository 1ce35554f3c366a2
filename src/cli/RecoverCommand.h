#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli recover [--complete | --roll-back | --forget ID]`: an interrupted save,
// found unfinished in the journal, described, finished (each photo gets all
// of its new dates) or rolled back (each photo gets all of its old ones). A
// photo that another program changed meanwhile is named and left as it is.
// A save still in progress in another process is named and left to it.
// 0 when every photo is as wanted (or there is nothing to resolve), 1 when
// any was left or failed, 2 for bad arguments, 4 when all else went well but
// a save in progress was left alone, 3 while a damaged record that may be an
// interrupted save stands in the way (`recover --forget ID` lets it go).
class RecoverCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    static constexpr int inProgressLeft = 4;
    static constexpr int damagedLeft = 3;

private:
    static int forgetDamaged(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
