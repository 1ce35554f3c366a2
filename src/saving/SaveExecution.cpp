#include "saving/SaveExecution.h"

#include "disk/FileReplacement.h"
#include "disk/FileSystemSync.h"
#include "disk/PositionedIO.h"
#include "disk/WriteAccess.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "journal/JournalRewriter.h"
#include "journal/SaveJournal.h"
#include "saving/JournaledSave.h"
#include "saving/ModificationTime.h"
#include "saving/RenameExecution.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

#include <optional>

namespace chronoscribe {

namespace {
using Result = DateWriter::Result;

// A photo that gains its DateTimeOriginal takes the time of "original" from
// the date added, in the zone of the offset tag added with it, else in that
// of the OffsetTimeOriginal it holds, else in local time.
std::optional<int64_t> timeAfterRewrite(const SavePlan::Photo& photo, const SaveOptions& options,
                                        const JournalPhoto& record)
{
    DateStrings dates = photo.dates;
    QString offset;
    const auto& original = photo.gained.text(AddedDates::DateTimeOriginal);
    if (original && std::find(photo.added.begin(), photo.added.end(), AddedDates::DateTimeOriginal) != photo.added.end()) {
        dates[Dates::Original] = QString::fromLatin1(*original);
        const auto& zone = photo.gained.text(AddedDates::OffsetTimeOriginal);
        if (zone)
            offset = QString::fromLatin1(*zone);
    }
    return ModificationTime::timeAfterSave(options.mtime, record.mtimeNs, *photo.file, dates, offset);
}

// The files of the photo that get new bytes as a whole (dates it lacked),
// after those written in place: each is on disk, folder and all, once its
// rename is flushed.
Result rewrite(const SavePlan::Photo& photo, const SaveOptions& options, Result result, QString* reason,
               bool* partlyWritten)
{
    const bool wroteInPlace = std::any_of(photo.files.begin(), photo.files.end(),
                                          [](const FileDateSpans& file) { return !file.spans.empty(); });
    for (const JournalPhoto& record : photo.records) {
        if (!record.rewrite)
            continue;
        JournalPhoto change = record;
        if (!record.rewrite->sidecar)
            change.mtimeAfterWriteNs = timeAfterRewrite(photo, options, record);
        // A deferred flush holds the photo's filesystem (admit): the folder is
        // flushed with it, once for the batch.
        const JournalRewriter::Outcome outcome = JournalRewriter::apply(
            change, options.flush == DateWriter::Flush::ByCaller ? FileReplacement::FolderFlush::ByCaller
                                                                : FileReplacement::FolderFlush::Now);
        if (!outcome.done) {
            *reason = outcome.reason;
            // What was written in place stays: the photo holds some of the
            // save's bytes and not others until it is resolved.
            *partlyWritten = *partlyWritten || wroteInPlace || result == Result::Unconfirmed;
            return Result::Failed;
        }
        if (outcome.unsure) {
            *reason = outcome.reason;
            result = Result::Unconfirmed;
        }
    }
    return result;
}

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
    Result result = DateWriter::writeFiles(*photo.file, photo.dates, photo.files, options.flush, options.mtime, reason,
                                           partlyWritten);
    if (result != Result::Failed)
        result = rewrite(photo, options, result, reason, partlyWritten);
    if (result == Result::Failed && SavePlan::isMissing(path))
        reason->clear();
    else if (result == Result::Failed && WriteAccess::isReadOnly(path))
        *reason = WriteAccess::readOnlyReason(path, *reason);
    return result;
}
}

QString SaveExecution::stoppedReason()
{
    return QCoreApplication::translate("chronoscribe::Document", "Not saved: the save was stopped before this photo.");
}

QString SaveExecution::unreadableAfterWrite()
{
    return QCoreApplication::translate("chronoscribe::Document",
                                       "The dates were written, but the file could not be read again.");
}

bool SaveExecution::readBack(const SavePlan::Photo& photo, QString* reason)
{
    for (const JournalPhoto& record : photo.records) {
        if (record.rewrite && !JournalRewriter::holdsAfter(record)) {
            *reason = DateWriter::changedFileReason();
            return false;
        }
    }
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
// From this many steps on, photos are written several at once, a batch of
// steps at a time: each photo's writes are system calls on files of its own,
// which other threads make meanwhile on theirs. Fewer are written one after
// another in the order of the steps.
constexpr size_t writeTogetherFrom = 64;
constexpr size_t stepsInABatch = 512;

// A sidecar may be shared by two photos of a plan (NAME.xmp of NAME.jpg and
// NAME.cr2): the second finds it changed, so such photos keep their order.
bool writesSidecar(const SavePlan::Photo& photo)
{
    return std::any_of(photo.files.begin(), photo.files.end(),
                       [](const FileDateSpans& file) { return file.isSidecar && !file.spans.empty(); });
}

// The photo of step k when it is to be written; otherwise its outcome says
// why not.
std::optional<size_t> admit(const SavePlan& plan, size_t k, SaveExecution::CallersJournal* callersJournal,
                            FileSystemSync& fileSystems, std::vector<SaveExecution::Outcome>& outcomes)
{
    const SavePlan::Step& step = plan.steps[k];
    if (!step.photo || plan.photos[*step.photo].refusal)
        return std::nullopt;
    const SavePlan::Photo& photo = plan.photos[*step.photo];
    SaveExecution::Outcome& outcome = outcomes[*step.photo];
    if (callersJournal && !photo.records.empty() && !callersJournal->admit(photo, &outcome.reason))
        return std::nullopt;
    // A deferred flush must hold the file's filesystem before the write;
    // a missing file is left to write, which reports it.
    const QString& path = photo.file->filePath();
    if (plan.options.flush == DateWriter::Flush::Now || SavePlan::isMissing(path) || fileSystems.add(path, &outcome.reason))
        return *step.photo;
    return std::nullopt;
}

struct Written {
    std::vector<size_t> photos; // written, wholly or with the disk's word missing
    std::vector<bool> touched;  // for each photo of the plan: written, or may hold some of its new bytes
    bool stopped = false;
};

// The photos not written once the save stopped: every step from the first
// one not taken.
void markStopped(const SavePlan& plan, size_t from, std::vector<SaveExecution::Outcome>& outcomes)
{
    for (size_t k = from; k < plan.steps.size(); ++k) {
        const std::optional<size_t> photo = plan.steps[k].photo;
        if (photo && !plan.photos[*photo].refusal)
            outcomes[*photo] = {Result::Failed, SaveExecution::stoppedReason(), true};
    }
}

// Writes the photos of the plan, step by step or a batch of steps at a time,
// until `stop` is set; `mayBeMixed` is set when one may hold some of its new
// bytes and not others. The journal is asked and the progress told on the
// calling thread, in the order of the steps; a stop is seen between batches.
Written writePhotos(const SavePlan& plan, const SaveExecution::Progress& progress,
                    SaveExecution::CallersJournal* callersJournal, FileSystemSync& fileSystems,
                    std::vector<SaveExecution::Outcome>& outcomes, bool* mayBeMixed, const std::atomic<bool>* stop)
{
    Written done;
    done.touched.resize(plan.photos.size());
    const size_t steps = plan.steps.size();
    const size_t batch = steps < writeTogetherFrom ? 1 : stepsInABatch;
    std::vector<char> partly(plan.photos.size(), 0);
    const auto writeOne = [&](const size_t i) {
        bool partlyWritten = false;
        outcomes[i].result = write(plan.photos[i], plan.options, &outcomes[i].reason, &partlyWritten);
        partly[i] = partlyWritten;
    };
    for (size_t first = 0; first < steps; first += batch) {
        if (stop && stop->load()) {
            markStopped(plan, first, outcomes);
            done.stopped = true;
            return done;
        }
        const size_t end = std::min(steps, first + batch);
        if (steps != 1 && progress)
            progress(100.0 * double(end) / double(steps), plan.steps[end - 1].path);
        std::vector<size_t> order, together, alone;
        for (size_t k = first; k < end; ++k) {
            if (const std::optional<size_t> photo = admit(plan, k, callersJournal, fileSystems, outcomes)) {
                order.push_back(*photo);
                (batch > 1 && !writesSidecar(plan.photos[*photo]) ? together : alone).push_back(*photo);
            }
        }
        QtConcurrent::blockingMap(together, writeOne);
        for (const size_t i : alone)
            writeOne(i);
        for (const size_t i : order) {
            *mayBeMixed |= partly[i] != 0;
            done.touched[i] = partly[i] != 0 || outcomes[i].result != Result::Failed;
            if (outcomes[i].result != Result::Failed)
                done.photos.push_back(i);
        }
    }
    return done;
}

// A save stopped part-way keeps in its record the files of the photos it
// touched alone, flagged in the order the record reads back: the files
// given spans in the order of SavePlan::journal, then those given new bytes
// as a whole, whose frames follow the begun frame.
void noteWrittenOnly(const SavePlan& plan, const Written& done, JournaledSave& journaled)
{
    std::vector<bool> flags;
    std::vector<QByteArray> paths;
    for (const bool rewritten : {false, true}) {
        for (size_t i = 0; i < plan.photos.size(); ++i) {
            if (!plan.photos[i].writes())
                continue;
            for (const JournalPhoto& file : plan.photos[i].records) {
                if (file.rewrite.has_value() != rewritten)
                    continue;
                flags.push_back(done.touched[i]);
                if (done.touched[i])
                    paths.push_back(file.path);
            }
        }
    }
    journaled.noteWrittenOnly(JournalPhoto::photoCount(paths), std::move(flags));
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
                                                           const ReadAgain& readAgain, CallersJournal* callersJournal,
                                                           const std::atomic<bool>* stop)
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
    const Written done = writePhotos(plan, progress, callersJournal, fileSystems, outcomes, &mayBeMixed, stop);
    const std::vector<size_t>& written = done.photos;
    if (!callersJournal)
        flushFileSystems(plan, fileSystems, written, outcomes);
    if (done.stopped && !callersJournal)
        noteWrittenOnly(plan, done, journaled);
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
    // What a rewrite cut short by the crash left beside its file.
    if (resolving) {
        for (const JournalPlan::Photo& photo : plan.photos()) {
            if (photo.change.rewrite)
                FileReplacement::removeLeftovers(FileNames::decode(photo.change.path));
        }
    }
    const std::vector<JournalPhoto> photos = plan.writes();
    if (!photos.empty())
        return writeJournaled(journal, command, photos, beforeWrite, resolving ? plan.resolves() : 0);
    JournalWriter::Outcome outcome;
    if (resolving)
        outcome.finished = journal.markFinished(plan.resolves(), &outcome.journalReason);
    return outcome;
}

} // namespace chronoscribe
