/*
 * Condenses a journal record into one history line, taking the folders and the first and last
 * names from a single places() result. undone keeps its default here; SaveJournal::history sets it
 * afterwards from the order of undos.
 */
#include "journal/JournalSummary.h"

namespace chronoscribe {

JournalSummary JournalSummary::of(const JournalRecord& record, bool inProgress)
{
    const JournalPlaces places = record.places();
    JournalSummary summary;
    summary.id = record.id;
    summary.when = record.when();
    summary.command = record.command;
    summary.photoCount = record.photoCount();
    summary.finished = record.finished;
    summary.inProgress = inProgress;
    summary.wroteNothing = record.wroteNothing;
    summary.folders = places.folders;
    summary.firstPhoto = places.first;
    summary.lastPhoto = places.last;
    summary.keptBytes = record.keptBytes;
    summary.renames = record.renaming;
    return summary;
}

} // namespace chronoscribe
