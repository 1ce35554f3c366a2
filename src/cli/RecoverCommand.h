#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

// `chronoscribe-cli recover [--complete | --roll-back]`: an interrupted save,
// found unfinished in the journal, described, finished (each photo gets all
// of its new dates) or rolled back (each photo gets all of its old ones). A
// photo that another program changed meanwhile is named and left as it is.
// 0 when every photo is as wanted (or there is nothing to resolve), 1 when
// any was left or failed, 2 for bad arguments.
class RecoverCommand {
public:
    static int run(const QStringList& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
