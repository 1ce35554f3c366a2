/*
 * Renames a list of files inside one folder, in order, through a single open folder descriptor,
 * and stops at the first move that fails. The count of finished moves goes back in the outcome,
 * and undoOf turns that count and the same list into the moves that lead back. The folder is
 * flushed once after the loop, not once per move.
 */
#include "disk/FileMoves.h"

#include "changes/PatternTexts.h"
#include "disk/DiskCalls.h"
#include "disk/FileDescriptor.h"
#include "formats/FileNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace chronoscribe {

FileMoves::Outcome FileMoves::moveAll(const QString& folder, const std::vector<RenamePlanner::Move>& moves)
{
    Outcome outcome;
    const FileDescriptor dir(::open(FileNames::encode(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir.valid()) {
        outcome.reason = QCoreApplication::translate("FileMoves", "The folder cannot be opened: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return outcome;
    }
    for (const auto& move : moves) {
        // The plan's names are checked again: a name with "/" would move a
        // file out of the folder.
        if (!RenameTemplate::isValidFileName(move.from) || !RenameTemplate::isValidFileName(move.to)) {
            outcome.reason = QCoreApplication::translate("FileMoves", "%1 cannot be renamed to %2: %3")
                                 .arg(move.from, move.to, PatternTexts::invalidName());
            return outcome;
        }
        // Both names are resolved against the open descriptor, so the moves stay in this folder
        // even if its path is renamed meanwhile.
        if (DiskCalls::current().renameat2(dir.get(), FileNames::encode(move.from).constData(), dir.get(),
                                           FileNames::encode(move.to).constData(), RENAME_NOREPLACE)
            != 0) {
            // Some file systems (network ones among them) know no rename that
            // never replaces; a rename that might replace is not made.
            const QString why = errno == EINVAL
                ? QCoreApplication::translate("FileMoves",
                                              "its file system cannot rename without the risk of replacing a file")
                : QString::fromLocal8Bit(std::strerror(errno));
            outcome.reason =
                QCoreApplication::translate("FileMoves", "%1 cannot be renamed to %2: %3").arg(move.from, move.to, why);
            // Leaves only the loop: the moves made before this one still need the flush below.
            break;
        }
        ++outcome.done;
    }
    outcome.confirmed = DiskCalls::current().fdatasync(dir.get()) == 0;
    // A failed move's reason is kept over the flush's; confirmed tells of the flush by itself.
    if (!outcome.confirmed && outcome.reason.isEmpty())
        outcome.reason = QCoreApplication::translate("FileMoves", "The folder could not be flushed to disk: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)));
    return outcome;
}

// Backwards, because a later move may have taken a name that an earlier one freed. With a to t,
// then b to a, and done 2, the result is a to b, then t to a.
std::vector<RenamePlanner::Move> FileMoves::undoOf(const std::vector<RenamePlanner::Move>& moves, int done)
{
    std::vector<RenamePlanner::Move> undo;
    for (int i = std::min(done, int(moves.size())) - 1; i >= 0; --i)
        undo.push_back({moves[size_t(i)].to, moves[size_t(i)].from});
    return undo;
}

} // namespace chronoscribe
