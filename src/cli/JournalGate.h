#pragma once

#include "journal/JournalPlan.h"
#include "journal/JournalWriter.h"

#include <cstdio>

namespace chronoscribe {

// What every writing command of the tool shares about the save journal: the
// refusal to write while a save is unresolved or the journal cannot record
// one, and the report of an undo or a recovery.
class JournalGate {
public:
    // 0 when the command may write; otherwise, with the message on err, 3
    // for an interrupted save that is not resolved yet (it names
    // `chronoscribe-cli recover`) and 1 for a journal that cannot be read or
    // written. Nothing has been written then. A save in progress in another
    // process is no refusal.
    static int refusal(FILE* err);

    // Names on err each photo the plan left alone and each one that could not
    // be written; true when there is none and the journal recorded it all.
    static bool report(const JournalPlan& plan, const JournalWriter::Outcome& outcome, FILE* err);
    static QByteArray pathText(const QByteArray& path);
};

} // namespace chronoscribe
