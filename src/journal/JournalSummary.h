#pragma once

#include "journal/JournalRecord.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace chronoscribe {

// A line of the save history.
struct JournalSummary {
    uint64_t id = 0;
    QDateTime when;
    QString command;
    int photoCount = 0;
    bool finished = false;
    bool inProgress = false; // unfinished, and its writer is still at it
    bool wroteNothing = false; // finished without a photo written: nothing to undo
    bool undone = false;       // put back by an undo, and not redone since
    QStringList folders;       // of its photos, each once in the order met
    QString firstPhoto, lastPhoto; // file names; the same for one photo, none for none
    uint64_t keptBytes = 0;    // of the files it rewrote whole (JournalRecord::keptBytes)
    bool renames = false;      // it renamed photos after their dates

    static JournalSummary of(const JournalRecord& record, bool inProgress = false);
};

} // namespace chronoscribe
