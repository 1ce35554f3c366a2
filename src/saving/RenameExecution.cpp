/*
 * Carries out a save of renames between the opening and closing of its journal record. The list is
 * cut into runs of one folder, and each run goes to FileMoves in one call. The old paths of the
 * files moved, the failures and the confirmations are gathered over all runs and decide how the
 * record is closed. A failure in one run does not stop the next.
 */
#include "saving/RenameExecution.h"

#include "disk/FileMoves.h"
#include "formats/FileNames.h"
#include "saving/JournaledSave.h"

#include <QCoreApplication>

namespace chronoscribe {

namespace {
QString notReached()
{
    return QCoreApplication::translate("RenameExecution",
                                       "It was not renamed: a rename before it in its folder failed.");
}

// The renames of one folder, from `first` up to the first of another folder.
size_t folderEnd(const std::vector<JournalRename>& renames, size_t first)
{
    // Only neighbours are grouped, so a folder whose renames lie apart in the list is handled in
    // several runs. With a valid `first` the end is at least one further, which keeps the loop in
    // run moving.
    size_t end = first;
    while (end < renames.size() && renames[end].folder == renames[first].folder)
        ++end;
    return end;
}

struct FolderOutcome {
    std::vector<QByteArray> renamed; // the old paths of the files renamed
    bool confirmed = true;
};

FolderOutcome moveFolder(const std::vector<JournalRename>& renames, size_t first, size_t end,
                         JournalWriter::Result* result)
{
    std::vector<RenamePlanner::Move> moves;
    for (size_t i = first; i < end; ++i)
        moves.push_back({FileNames::decode(renames[i].from), FileNames::decode(renames[i].to)});
    const FileMoves::Outcome moved = FileMoves::moveAll(FileNames::decode(renames[first].folder), moves);
    FolderOutcome outcome;
    for (size_t i = first; i < end; ++i) {
        // With five moves and done = 2, indexes 0 and 1 were renamed, 2 failed for moved.reason,
        // and 3 and 4 were not reached.
        const size_t index = i - first;
        if (index < size_t(moved.done)) {
            outcome.renamed.push_back(renames[i].fromPath());
        } else {
            const QString reason = index == size_t(moved.done) ? moved.reason : notReached();
            result->failures.push_back({renames[i].fromPath(), reason, false});
        }
    }
    outcome.confirmed = moved.confirmed;
    // All files were renamed but not confirmed, so the folder is named instead of a file. After a
    // failed rename, moved.reason has already gone to that file.
    if (!moved.confirmed && size_t(moved.done) == moves.size())
        result->failures.push_back({renames[first].folder, moved.reason, true});
    return outcome;
}
}

JournalWriter::Outcome RenameExecution::run(SaveJournal& journal, const QString& command,
                                            const std::vector<JournalRename>& renames, bool gated, uint64_t resolves)
{
    JournalWriter::Outcome outcome;
    JournaledSave journaled(journal);
    if (!journaled.beginRenames(command, renames, resolves, gated, &outcome.journalReason))
        return outcome;
    outcome.saveId = journaled.id();
    std::vector<QByteArray> renamed;
    bool confirmed = true;
    for (size_t first = 0; first < renames.size();) {
        const size_t end = folderEnd(renames, first);
        const FolderOutcome folder = moveFolder(renames, first, end, &outcome.result);
        renamed.insert(renamed.end(), folder.renamed.begin(), folder.renamed.end());
        confirmed = confirmed && folder.confirmed;
        first = end;
    }
    outcome.result.photosWritten = JournalPhoto::photoCount(renamed);
    // Names not known to be on disk, or a recovery that did not reach every
    // file, leave the save to be resolved from what the disk holds.
    if (!confirmed || (resolves != 0 && !outcome.result.failures.empty()))
        journaled.noteMixed();
    // A recovery that renamed nothing and had failures sets both notes; mixed wins in end, and the
    // save stays unfinished.
    if (renamed.empty() && confirmed)
        journaled.noteNothingWritten();
    outcome.finished = journaled.end(&outcome.journalReason);
    return outcome;
}

} // namespace chronoscribe
