#include "saving/SaveExecution.h"

#include "disk/FileSystemSync.h"
#include "disk/PositionedIO.h"
#include "disk/WriteAccess.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "journal/SaveJournal.h"
#include "saving/JournaledSave.h"
#include "saving/RenameExecution.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace chronoscribe {

namespace {
using Result = DateWriter::Result;

// A file missing at its path fails with an empty reason and is not made
// again; writing never creates a file.
Result write(const SavePlan::Photo& photo, const SaveOptions& options, QString* reason, bool* partlyWritten)
{
    *partlyWritten = false;
    const QString& path = photo.file->filePath();
    if (SavePlan::isMissing(path)) {
        reason->clear();
        return Result::Failed;
    }
    const Result result = DateWriter::writeFiles(*photo.file, photo.dates, photo.files, options.flush, options.mtime,
                                                 reason, partlyWritten);
    if (result == Result::Failed && SavePlan::isMissing(path))
        reason->clear();
    else if (result == Result::Failed && WriteAccess::isReadOnly(path))
        *reason = WriteAccess::readOnlyReason(path, *reason);
    return result;
}
}

QString SaveExecution::unreadableAfterWrite()
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The dates were written, but the file could not be read again.");
}

bool SaveExecution::readBack(const SavePlan::Photo& photo, QString* reason)
{
    for (const FileDateSpans& file : photo.files) {
        if (file.spans.empty())
            continue;
        // As the writer opened it: a sidecar is never followed through a link.
        const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (file.isSidecar ? O_NOFOLLOW | O_NONBLOCK : 0);
        const int fd = ::open(FileNames::encode(file.path).constData(), flags);
        if (fd < 0) {
            *reason = unreadableAfterWrite();
            return false;
        }
        bool same = true, read = true;
        for (const DateSpan& span : file.spans) {
            QByteArray now(span.newBytes.size(), Qt::Uninitialized);
            read = PositionedIO::readAt(fd, now.data(), size_t(now.size()), span.offset);
            same = read && now == span.newBytes;
            if (!same)
                break;
        }
        ::close(fd);
        if (!same) {
            *reason = read ? DateWriter::changedFileReason() : unreadableAfterWrite();
            return false;
        }
    }
    return true;
}

// A save the journal cannot mark finished stays unfinished there: the next
// save asks for it to be resolved, which then finds every photo written.
bool SaveExecution::endJournal(JournaledSave& journaled, QString* reason)
{
    QString failure;
    if (journaled.end(&failure) || failure.isEmpty())
        return true;
    qWarning("%s", qUtf8Printable(failure));
    if (reason)
        *reason = failure;
    return false;
}

namespace {
// Writes the photos of the plan in the order of its steps; the photos
// written, with `mayBeMixed` set when one may hold some of its new bytes and
// not others.
std::vector<size_t> writePhotos(const SavePlan& plan, const SaveExecution::Progress& progress,
                                SaveExecution::CallersJournal* callersJournal, FileSystemSync& fileSystems,
                                std::vector<SaveExecution::Outcome>& outcomes, bool* mayBeMixed)
{
    std::vector<size_t> written;
    const size_t steps = plan.steps.size();
    for (size_t k = 0; k < steps; ++k) {
        const SavePlan::Step& step = plan.steps[k];
        if (steps != 1 && progress)
            progress(100.0 * double(k + 1) / double(steps), step.path);
        if (!step.photo || plan.photos[*step.photo].refusal)
            continue;
        const SavePlan::Photo& photo = plan.photos[*step.photo];
        SaveExecution::Outcome& outcome = outcomes[*step.photo];
        if (callersJournal && !photo.records.empty() && !callersJournal->admit(photo, &outcome.reason))
            continue;
        // A deferred flush must hold the file's filesystem before the write;
        // a missing file is left to write, which reports it.
        const QString& path = photo.file->filePath();
        const bool reached = plan.options.flush == DateWriter::Flush::Now || SavePlan::isMissing(path)
            || fileSystems.add(path, &outcome.reason);
        bool partlyWritten = false;
        outcome.result = reached ? write(photo, plan.options, &outcome.reason, &partlyWritten) : Result::Failed;
        *mayBeMixed |= partlyWritten;
        if (outcome.result != Result::Failed)
            written.push_back(*step.photo);
    }
    return written;
}

// The one flush of each filesystem a deferred save wrote to: a photo whose
// filesystem fails it is written and not confirmed.
void flushFileSystems(const SavePlan& plan, FileSystemSync& fileSystems, const std::vector<size_t>& written,
                      std::vector<SaveExecution::Outcome>& outcomes)
{
    if (plan.options.flush != DateWriter::Flush::ByCaller || written.empty())
        return;
    const QHash<QString, QString> unflushed = fileSystems.sync();
    for (const size_t i : written) {
        const auto reason = unflushed.constFind(plan.photos[i].file->filePath());
        if (reason != unflushed.cend())
            outcomes[i] = {Result::Unconfirmed, *reason};
    }
}
}

std::vector<SaveExecution::Outcome> SaveExecution::execute(const SavePlan& plan, const Progress& progress,
                                                           const ReadAgain& readAgain, CallersJournal* callersJournal)
{
    std::vector<Outcome> outcomes(plan.photos.size());
    for (size_t i = 0; i < plan.photos.size(); ++i) {
        if (plan.photos[i].refusal)
            outcomes[i].reason = *plan.photos[i].refusal;
    }
    SaveJournal journal = SaveJournal::standard();
    JournaledSave journaled(journal);
    if (!callersJournal && !plan.writesNothing()) {
        QString reason;
        if (!journaled.begin(plan.options.command, plan.journal(), &reason)) {
            for (Outcome& outcome : outcomes)
                outcome = {Result::Failed, reason};
            return outcomes;
        }
    }
    FileSystemSync ownFileSystems;
    FileSystemSync& fileSystems = callersJournal ? *callersJournal->fileSystems : ownFileSystems;
    bool mayBeMixed = false;
    const std::vector<size_t> written = writePhotos(plan, progress, callersJournal, fileSystems, outcomes, &mayBeMixed);
    if (!callersJournal)
        flushFileSystems(plan, fileSystems, written, outcomes);
    // A photo the disk did not confirm may come back with only some of its
    // new bytes after a crash.
    for (const size_t i : written)
        mayBeMixed |= outcomes[i].result == Result::Unconfirmed;
    if (callersJournal)
        callersJournal->mayBeMixed |= mayBeMixed;
    if (mayBeMixed)
        journaled.noteMixed();
    if (written.empty())
        journaled.noteNothingWritten();
    endJournal(journaled);
    // Each photo reads only its own file, so they are read again together.
    if (readAgain)
        QtConcurrent::blockingMap(written, [&](const size_t i) { readAgain(i, outcomes[i]); });
    return outcomes;
}

JournalWriter::Outcome SaveExecution::writeJournaled(SaveJournal& journal, const QString& command,
                                                     const std::vector<JournalPhoto>& photos,
                                                     const JournalWriter::BeforeWrite& beforeWrite, uint64_t resolves)
{
    JournalWriter::Outcome outcome;
    JournaledSave journaled(journal);
    if (!journaled.beginResolving(command, photos, resolves, &outcome.journalReason))
        return outcome;
    outcome.saveId = journaled.id();
    outcome.result = JournalWriter::write(photos, beforeWrite);
    // A recovery that failed in a photo leaves the chain pending: that photo
    // is back as the recovery found it, which may be some old, some new.
    if (outcome.result.partlyWritten() || (resolves != 0 && !outcome.result.failures.empty()))
        journaled.noteMixed();
    if (outcome.result.photosWritten == 0 && !outcome.result.partlyWritten())
        journaled.noteNothingWritten();
    outcome.finished = journaled.end(&outcome.journalReason);
    return outcome;
}

JournalWriter::Outcome SaveExecution::applyPlan(SaveJournal& journal, const JournalPlan& plan, const QString& command,
                                                const JournalWriter::BeforeWrite& beforeWrite)
{
    const bool resolving = plan.goal() != JournalPlan::Goal::Undo;
    if (const std::vector<JournalRename> renames = plan.renames(); !renames.empty())
        return RenameExecution::run(journal, command, renames, false, resolving ? plan.resolves() : 0);
    const std::vector<JournalPhoto> photos = plan.writes();
    if (!photos.empty())
        return writeJournaled(journal, command, photos, beforeWrite, resolving ? plan.resolves() : 0);
    JournalWriter::Outcome outcome;
    if (resolving)
        outcome.finished = journal.markFinished(plan.resolves(), &outcome.journalReason);
    return outcome;
}

} // namespace chronoscribe
