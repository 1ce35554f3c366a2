#pragma once

#include "metadata/DateTarget.h"

#include <QString>

#include <map>

namespace chronoscribe {

// A batch change as one side of an undo step: for each photo's location, the
// date strings it gets. Only the non-null strings of an entry are set, so a
// date that is not listed keeps its value. The new and the old change set of
// a batch, exchanged, describe its undo.
using ChangeSet = std::map<QString, DateStrings>;

} // namespace chronoscribe
