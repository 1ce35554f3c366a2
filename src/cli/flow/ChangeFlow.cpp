#include "cli/flow/ChangeFlow.h"

#include "changes/SubSecondTags.h"
#include "cli/flow/ChangeReport.h"
#include "cli/flow/ReadingPool.h"
#include "cli/output/FailureLine.h"
#include "cli/output/OneLineText.h"
#include "engines/ClockBatch.h"
#include "formats/FileNames.h"
#include "journal/SaveJournal.h"
#include "saving/JournaledSave.h"
#include "saving/SaveAdditions.h"
#include "saving/SaveExecution.h"
#include "saving/SaveWorker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <malloc.h>
#include <map>

namespace chronoscribe {

namespace {
ChangeCommand::Read load(const QString& path)
{
    Error error;
    auto item = PhotoItem::fromPath(path, &error);
    return {std::move(item), path, error};
}

// Reading photos and sorting their paths allocate on several threads; what
// each thread's arena frees would otherwise stay with the process, chunk
// after chunk.
void releaseFreedMemory()
{
    ::malloc_trim(0);
}

// The command line's saves flush each filesystem once, at the end.
SaveOptions saveOptions(const ChangeCommand::Options& options)
{
    SaveOptions saving;
    saving.command = options.command;
    saving.flush = DateWriter::Flush::ByCaller;
    saving.mtime = options.mtime;
    return saving;
}
}

ChangeFlow::ChangeFlow(const ChangeCommand::Options& options, ChangeCommand::Planner planner, FILE* out, FILE* err)
    : m_options(options), m_planner(std::move(planner)), m_out(out), m_err(err), m_bar(err)
{
}

// Photos are read several at once, in the background; the list keeps the
// order of the paths.
QFuture<ChangeCommand::Read> ChangeFlow::startReading(const QStringList& photos)
{
    // The engine's checks later run on the same pool, over these photos.
    ReadingPool::limitToPhotos(photos.size());
    return QtConcurrent::mapped(photos, load);
}

// The photos read, with a null item for each photo that could not be read.
std::vector<ChangeCommand::Read> ChangeFlow::finishReading(QFuture<Read>& reading,
                                                           const std::function<void(double)>& progress)
{
    while (progress && !reading.isFinished()) {
        progress(double(reading.progressValue()) / std::max(1, reading.progressMaximum()));
        QThread::msleep(5);
    }
    const QList<Read> results = reading.results();
    return {results.begin(), results.end()};
}

void ChangeFlow::reportUnread(const Read& read) const
{
    std::fprintf(m_err, "%s\n", FailureLine::unread(read.path, read.error).constData());
}

// The next chunk is read while this one is planned: the reading runs on the
// pool, the planning mostly on this thread.
void ChangeFlow::forEachChunk(const ChunkStep& step)
{
    const qsizetype total = m_batch.photos.size();
    // No photos are one chunk too: a clock correction says why it has none to correct.
    qsizetype start = 0;
    QFuture<Read> reading = startReading(m_batch.photos.mid(0, std::min(m_batch.chunk, total)));
    do {
        const qsizetype length = std::min(m_batch.chunk, total - start);
        const auto progress = [&](double done) {
            m_bar.update(100.0 * (double(start) + done * double(length)) / double(std::max<qsizetype>(1, total)),
                         QCoreApplication::translate("CommandLine", "reading"));
        };
        std::vector<Read> read = finishReading(reading, m_bar.isEnabled() ? progress : std::function<void(double)>());
        const qsizetype next = start + m_batch.chunk;
        reading = next < total ? startReading(m_batch.photos.mid(next, std::min(m_batch.chunk, total - next)))
                               : QFuture<Read>();
        step(start, read);
        read.clear();
        releaseFreedMemory();
        start = next;
    } while (start < total);
}

// The whole batch is checked before anything is written: a shift that would
// take any date out of the range changes no file at all.
std::vector<IllegalDate> ChangeFlow::illegalDates(const MultiFileEngine& engine) const
{
    if (m_options.mode == ActionMode::SetTime)
        return {};
    const DateValues values = m_options.mode == ActionMode::Backward ? m_options.fields.negated() : m_options.fields;
    return engine.illegalDates(values, m_options.targetMask);
}

// The change of a chunk; nothing once a date would leave the range (listed
// for the end) or the clock correction is refused (said now).
std::optional<BatchChange> ChangeFlow::changeOf(const MultiFileEngine& engine)
{
    if (!m_planner) {
        const std::vector<IllegalDate> illegal = illegalDates(engine);
        ChangeReport::printIllegalDates(illegal, m_batch.illegalDates.file());
        m_batch.illegal = m_batch.illegal || !illegal.empty();
        if (m_batch.illegal)
            return std::nullopt;
        return engine.batchChange(m_options.mode, m_options.fields, m_options.targetMask);
    }
    const std::optional<ChangeCommand::ClockPlan> plan = m_planner(engine.items(), m_err);
    if (!plan) {
        m_refused = true;
        return std::nullopt;
    }
    const ItemIntervals intervals = ClockBatch::intervalsOf(plan->photos, engine);
    if (ChangeReport::reportIllegalDates(engine.illegalDates(intervals.intervals, m_options.targetMask), m_err)) {
        m_refused = true;
        return std::nullopt;
    }
    m_additions = plan->additions;
    if (!m_options.quiet) {
        for (const QString& line : plan->lines)
            std::fprintf(m_out, "%s\n", OneLineText::escapedUtf8(line).constData());
        ChangeReport::printNotes(plan->photos, m_out);
    }
    return engine.batchChange(intervals, m_options.targetMask, plan->actionName);
}

namespace {
// The offset tags a photo without any gains with its new zone, as the save
// will add them.
void printAddedOffsetTags(const PhotoItem& item, const BatchChange& change, FILE* out)
{
    const auto offset = change.newOffsets.find(item.filePath());
    if (offset != change.newOffsets.end())
        ChangeReport::printAdditions(item.filePath(),
                                     SaveAdditions::offsetTagsFor(*item.imageFile(), offset->second, item.dateStrings()),
                                     out);
}
}

// The first reading: what cannot be read is named, every date out of range
// is listed, and then only the dates out of range are looked for; up to then
// the change is planned and what it would tell is held back.
void ChangeFlow::planChunk(qsizetype start, std::vector<Read>& read)
{
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].item)
            continue;
        reportUnread(read[i]);
        m_batch.anyFailed = true;
    }
    Chunk chunk{start, qsizetype(read.size())};
    m_batch.itemsOf(start, read, &chunk.items, &chunk.index);
    for (size_t k = 0; k < chunk.items.size(); ++k) {
        const auto key = FileNames::identity(chunk.items[k]->filePath());
        if (!key)
            continue;
        const auto [first, added] = m_batch.chunkOfFile.try_emplace(*key, start);
        if (!added && first->second != start) {
            m_batch.follower[chunk.index[k]] = 1;
            m_batch.followers[chunk.index[k]] = {*key};
        }
    }
    chunk.engine = std::make_unique<MultiFileEngine>();
    if (m_options.setZone)
        chunk.engine->setSetZone(*m_options.setZone);
    chunk.engine->setLocalMovieTimes(m_options.localMovieTimes);
    chunk.engine->setItems(chunk.items);
    std::optional<BatchChange> change = changeOf(*chunk.engine);
    if (!change)
        return;
    chunk.change = std::move(*change);
    if (m_options.verbose && m_options.mode == ActionMode::SetTime && !m_options.localMovieTimes)
        ChangeReport::printHeaderZones(chunk.items, fixedDateTimeString(m_options.fields), m_out);
    ChangeReport::reportSkipped(chunk.change.skipped, m_batch.skipped.file());
    m_batch.outcome.left += ChangeReport::reportLeftTwins(chunk.items, chunk.change, m_batch.leftTwins.file());
    if (m_options.dryRun) {
        ChangeReport::printChanges(chunk.items, chunk.change, m_batch.changes.file());
        for (const auto& item : chunk.items) {
            if (addsMissingDates())
                ChangeReport::printAdditions(item->filePath(), missingDates(*item), m_batch.changes.file());
            printAddedOffsetTags(*item, chunk.change, m_batch.changes.file());
        }
        ChangeReport::printOffsetChanges(*chunk.engine, chunk.change, m_batch.offsets.file());
        if (m_options.verbose) {
            // In memory only: the spans are planned from the photos' pending
            // change, as a save plans them.
            chunk.engine->applyBatchChange(chunk.change);
            for (const auto& item : chunk.items)
                givesSubSeconds(*item);
            ChangeReport::printSpans(chunk.items, m_batch.spans.file());
        }
        return;
    }
    for (const auto& item : chunk.items)
        chunk.before.push_back(item->dateStrings());
    notePlan(chunk);
    // Each file's record goes into the journal's bytes.
    for (const SavePlan::Photo& photo : chunk.plan.photos) {
        if (photo.writes())
            m_batch.journal.append(photo.records);
    }
    keepForWriting(chunk, m_options.mtime);
    m_kept.push_back(std::move(chunk));
}

// Every chunk waits for the journal's record with its plan, so it keeps only
// what writing and telling need, packed (KeptChunk): the journal's bytes
// hold the records' spans, and the engine's undo step is no one's. A
// modification time taken from the original date reads the photo's offset
// tag when it is written, so such a save keeps its photos as read.
void ChangeFlow::keepForWriting(Chunk& chunk, ModificationTime::Mode mtime)
{
    chunk.engine.reset();
    if (mtime != ModificationTime::Mode::Original) {
        chunk.packed = std::make_unique<KeptChunk>(chunk.items, chunk.before, std::move(chunk.plan));
        chunk.items = {};
        chunk.before = {};
        chunk.plan = {};
        return;
    }
    for (SavePlan::Photo& photo : chunk.plan.photos) {
        // Not emptied: a photo with records is one the journal admits.
        for (JournalPhoto& record : photo.records)
            record.spans = {};
    }
}

// Applies the chunk's change and plans its save: each file once, under the
// name that a chunk meets first.
void ChangeFlow::notePlan(Chunk& chunk)
{
    // What is told at the end asks the change only for the dates skipped
    // and the twins moved; the engine takes the rest.
    BatchChange told;
    told.skipped = chunk.change.skipped;
    told.newMoves = chunk.change.newMoves;
    chunk.engine->applyBatchChange(std::move(chunk.change));
    chunk.change = std::move(told);
    ItemList toSave;
    for (size_t k = 0; k < chunk.items.size(); ++k) {
        const bool adds = addsMissingDates() && !missingDates(*chunk.items[k]).isEmpty();
        const bool fraction = givesSubSeconds(*chunk.items[k]);
        if ((chunk.items[k]->isEdited() || adds || fraction) && !m_batch.follower[chunk.index[k]])
            toSave.push_back(chunk.items[k]);
    }
    chunk.plan = SavePlan::ofItems(toSave, saveOptions(m_options));
    if (addsMissingDates())
        addMissingDates(chunk.plan);
}

// A set's fraction goes into the sub-second tag of each targeted date the
// photo holds with one, in the tag's own length; a fraction the tag cannot
// hold is given as typed, which no tag of another length takes, so that the
// plan refuses the photo and names the tag.
bool ChangeFlow::givesSubSeconds(const PhotoItem& item) const
{
    if (m_options.subSeconds.isNull() || m_options.mode != ActionMode::SetTime)
        return false;
    std::array<QString, 3> digits;
    bool gives = false;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString held = SubSecondTags::digitsOf(*item.imageFile(), date);
        if (held.isNull() || !Dates::inMask(m_options.targetMask, date))
            continue;
        const auto fitted = SubSecondTags::digitsFor(SubSecondTags::nanosecondsOf(m_options.subSeconds),
                                                     int(held.size()));
        digits[size_t(date)] = fitted.value_or(m_options.subSeconds);
        gives = gives || digits[size_t(date)] != held;
    }
    item.imageFile()->setPendingSubSeconds(digits);
    return gives;
}

// A set gives the dates it targets to photos that lack them, a planned
// change what its plan says (a set from elsewhere each photo its own, a
// zone change the offset tags); a shift has nothing to move them from.
bool ChangeFlow::addsMissingDates() const
{
    return m_planner || m_options.mode == ActionMode::SetTime;
}

// The targeted dates the photo lacks, with their offset tags when the
// date-time was given in a zone (--zone): the set's text as they hold it.
AddedDates ChangeFlow::missingDates(const PhotoItem& item) const
{
    AddedDates dates;
    if (m_planner) {
        const auto planned = m_additions.find(item.filePath());
        return planned == m_additions.end() ? dates : planned->second;
    }
    const QString text = fixedDateTimeString(m_options.fields);
    for (int date = 0; date < Dates::Count; ++date) {
        if (!Dates::inMask(m_options.targetMask, date) || item.hasDate(date))
            continue;
        dates.set(AddedDates::dateTimeOf(date), text.toLatin1());
        const auto east = m_options.setZone ? m_options.setZone->secondsEastAtLocal(text) : std::nullopt;
        if (east)
            dates.set(AddedDates::offsetOf(date), ZoneOffset::offsetText(*east).toLatin1());
    }
    return dates;
}

// Every photo planned gains what it lacks, or is refused with the reason.
void ChangeFlow::addMissingDates(SavePlan& plan) const
{
    for (SavePlan::Photo& photo : plan.photos) {
        if (photo.refusal || photo.items.empty())
            continue;
        // What the plan added already (a zone's offset tags) stays.
        const AddedDates missing = missingDates(*plan.items[photo.items.front()]);
        if (missing.isEmpty())
            continue;
        SaveAdditions::Added added;
        QString reason;
        if (!SaveAdditions::add(photo, missing, &added, &reason)) {
            photo.refusal = reason;
            continue;
        }
        photo.added = added.fields;
        photo.addedTo = added.path;
        photo.twinsIn = added.twinsIn;
        photo.gained = missing;
    }
}

// Writes the chunk as its first reading planned it: the journal holds just
// that plan, and the writer checks each file to be still what was read.
void ChangeFlow::saveChunk(const Chunk& chunk)
{
    m_batch.callersJournal.admit = [&](const SavePlan::Photo&, QString* reason) {
        if (m_batch.saveId)
            return true;
        *reason = m_batch.journalReason;
        return false;
    };
    const double total = double(std::max<qsizetype>(1, m_batch.photos.size()));
    const auto progress = [&](double percent, const QString& path) {
        m_bar.update(100.0 * (double(chunk.start) + percent / 100.0 * double(chunk.length)) / total,
                     QFileInfo(path).fileName());
    };
    std::vector<SaveExecution::Outcome> outcomes;
    QList<SaveFailure> failures = SaveWorker::save(chunk.plan,
                                                   {progress, {}, {}, &m_batch.callersJournal, &outcomes, true});
    const SavePlan& plan = chunk.plan;
    for (size_t i = 0; i < plan.photos.size(); ++i) {
        if (outcomes[i].result == DateWriter::Result::Failed)
            continue;
        QStringList others;
        for (const size_t j : plan.photos[i].items) {
            if (j != plan.photos[i].items.front())
                others << plan.items[j]->filePath();
        }
        m_batch.written.emplace_back(plan.items[plan.photos[i].items.front()]->filePath(), others);
    }
    addFollowerFailures(chunk, &failures);
    const ChangeReport::Written written = ChangeReport::writtenOf(plan, outcomes);
    recordSaved(chunk, failures, written, ChangeReport::addedLines(plan, written, !m_planner && !m_options.setZone));
}

// A file not saved is not saved under any of its names, whichever chunk
// they fall in.
void ChangeFlow::addFollowerFailures(const Chunk& chunk, QList<SaveFailure>* failures)
{
    for (const SaveFailure& failure : std::as_const(*failures)) {
        if (const auto file = FileNames::identity(failure.item->filePath()); file && !failure.unconfirmed)
            m_batch.notSavedFiles.try_emplace(*file, failure.reason);
    }
    for (size_t k = 0; k < chunk.items.size(); ++k) {
        const auto follower = m_batch.followers.find(chunk.index[k]);
        if (follower == m_batch.followers.end())
            continue;
        const auto notSaved = m_batch.notSavedFiles.find(follower->second.file);
        if (notSaved != m_batch.notSavedFiles.end())
            failures->push_back({chunk.items[k], notSaved->second});
    }
}

// The chunk's failures, listing and counts, kept for the end of the run.
void ChangeFlow::recordSaved(const Chunk& chunk, const QList<SaveFailure>& failures,
                             const ChangeReport::Written& written, const ChangeReport::AddedLines& added)
{
    std::map<const PhotoItem*, const SaveFailure*> failureOf;
    for (const SaveFailure& failure : failures)
        failureOf.try_emplace(failure.item.get(), &failure);
    ItemList listed;
    std::vector<DateStrings> listedBefore;
    for (size_t k = 0; k < chunk.items.size(); ++k) {
        const auto found = failureOf.find(chunk.items[k].get());
        const SaveFailure* failed = found == failureOf.end() ? nullptr : found->second;
        if (failed)
            m_batch.failures.push_back(
                {chunk.index[k], chunk.items[k]->filePath(), failed->reason, failed->unconfirmed});
        // A photo that was not saved still holds its old dates in the file, and
        // is listed only among the failures.
        if (!failed || failed->unconfirmed) {
            listed.push_back(chunk.items[k]);
            listedBefore.push_back(chunk.before[k]);
        }
    }
    for (size_t k = 0; m_options.verbose && k < listed.size(); ++k) {
        ChangeReport::printFiles({listed[k]}, {listedBefore[k]}, m_batch.files.file());
        if (const auto line = added.find(listed[k].get()); line != added.end())
            std::fwrite(line->second.constData(), 1, size_t(line->second.size()), m_batch.files.file());
    }
    ChangeCommand::Outcome outcome = ChangeReport::changeOutcome(
        chunk.items, chunk.before, chunk.change, written, m_options.targetMask, failures, &m_batch.savedFiles);
    outcome.offsetTagPhotos = ChangeReport::offsetTagPhotos(written, failures);
    m_batch.outcome.add(outcome);
}

// The one flush of each filesystem: a file whose filesystem fails it is
// written and not confirmed, under each of its names.
void ChangeFlow::confirmFlush()
{
    const QHash<QString, QString> unflushed = m_batch.fileSystems.sync();
    if (unflushed.isEmpty())
        return;
    QHash<QString, size_t> indexOf;
    for (qsizetype i = 0; i < m_batch.photos.size(); ++i)
        indexOf.insert(m_batch.photos[i], size_t(i));
    for (const auto& [first, others] : m_batch.written) {
        const auto reason = unflushed.constFind(first);
        if (reason == unflushed.cend())
            continue;
        QStringList names = QStringList{first} + others;
        const auto file = FileNames::identity(first);
        for (const auto& [index, follower] : m_batch.followers) {
            if (file && follower.file == *file)
                names << m_batch.photos[qsizetype(index)];
        }
        for (const QString& path : names) {
            m_batch.failures.push_back({indexOf.value(path), path, *reason, true});
            ++m_batch.outcome.unconfirmed;
        }
    }
    std::stable_sort(m_batch.failures.begin(), m_batch.failures.end(),
                     [](const ChangeFailure& a, const ChangeFailure& b) { return a.index < b.index; });
}

int ChangeFlow::report()
{
    ChangeReport::reportFailures(m_batch.failures, m_err);
    if (m_options.verbose)
        m_batch.files.copyTo(m_out);
    if (!m_options.quiet)
        std::fprintf(m_out, "%s\n", qUtf8Printable(ChangeReport::summary(m_options, m_batch.outcome)));
    return m_batch.anyFailed || !m_batch.failures.empty() ? 1 : 0;
}

// Journals the whole save, writes it chunk by chunk and flushes it once.
int ChangeFlow::writeAll()
{
    m_batch.chunkOfFile = {};
    SaveJournal journal = SaveJournal::standard();
    JournaledSave journaled(journal);
    if (!m_batch.journal.empty() && journaled.begin(m_options.command, m_batch.journal, &m_batch.journalReason))
        m_batch.saveId = journaled.id();
    m_batch.journal = {};
    m_batch.callersJournal.fileSystems = &m_batch.fileSystems;
    // Each chunk's photos are let go once written.
    for (Chunk& chunk : m_kept) {
        if (chunk.packed)
            chunk.packed->unpack(&chunk.items, &chunk.before, &chunk.plan);
        chunk.packed.reset();
        saveChunk(chunk);
        chunk = {};
    }
    m_kept.clear();
    confirmFlush();
    m_bar.finish();
    // Marking the save finished reads the journal through.
    const bool wroteAny = !m_batch.written.empty();
    m_batch.written = {};
    m_batch.savedFiles = {};
    releaseFreedMemory();
    // A photo the disk did not confirm may come back with only some of its
    // new bytes after a crash.
    if (m_batch.callersJournal.mayBeMixed || m_batch.outcome.unconfirmed > 0)
        journaled.noteMixed();
    if (!wroteAny)
        journaled.noteNothingWritten();
    QString unmarked;
    const bool marked = SaveExecution::endJournal(journaled, &unmarked);
    const int status = report();
    if (marked)
        return status;
    // The photos are written, but the journal does not say so: the next
    // command checks them and finishes the record.
    std::fprintf(m_err, "chronoscribe-cli: %s\n",
                 OneLineText::escapedUtf8(
                     QCoreApplication::translate("CommandLine",
                                                 "the photos were written, but the journal could not mark the save "
                                                 "finished: %1")
                         .arg(unmarked))
                     .constData());
    return 1;
}

int ChangeFlow::run(const QStringList& photos, bool anyFailed)
{
    if (!m_batch.isOpen()) {
        std::fprintf(m_err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                "nothing was written: no room to hold the listing")));
        return 1;
    }
    m_batch.start(photos);
    m_batch.anyFailed = anyFailed;
    // A clock correction needs every photo at once (a camera's median error,
    // the reference photo); a shift or a set moves each photo on its own.
    if (m_planner)
        m_batch.chunk = std::max<qsizetype>(1, photos.size());
    releaseFreedMemory();
    // About 200 bytes a photo; only what is filled takes memory.
    if (!m_options.dryRun)
        m_batch.journal.bytes.reserve(m_batch.photos.size() * 512);
    forEachChunk([&](qsizetype start, std::vector<Read>& read) { planChunk(start, read); });
    m_bar.finish();
    if (m_refused)
        return 1;
    if (m_batch.illegal) {
        ChangeReport::headIllegalDates(m_err);
        m_batch.illegalDates.copyTo(m_err);
        return 1;
    }
    m_batch.skipped.copyTo(m_err);
    m_batch.leftTwins.copyTo(m_err);
    if (m_options.dryRun) {
        m_batch.changes.copyTo(m_out);
        m_batch.offsets.copyTo(m_out);
        m_batch.spans.copyTo(m_out);
        return m_batch.anyFailed ? 1 : 0;
    }
    return writeAll();
}

} // namespace chronoscribe
