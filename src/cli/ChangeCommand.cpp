#include "cli/ChangeCommand.h"

#include "changes/OffsetTags.h"
#include "changes/TwinPlan.h"
#include "cli/ChangeBatch.h"
#include "cli/JournalGate.h"
#include "cli/OneLineText.h"
#include "cli/ReadingPool.h"
#include "cli/TerminalProgressBar.h"
#include "clock/ClockNote.h"
#include "engines/ClockBatch.h"
#include "formats/FileNames.h"
#include "formats/twins/PhotoTwins.h"
#include "journal/SaveJournal.h"
#include "journal/SaveLiveLock.h"
#include "library/PhotoCollector.h"
#include "presentation/OpenErrorTexts.h"
#include "saving/DateWriter.h"
#include "saving/SaveFailureTexts.h"
#include "saving/SaveWorker.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

#include <malloc.h>
#include <map>
#include <set>
#include <sys/stat.h>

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

QByteArray dateName(int date)
{
    return Dates::targets[size_t(date)].column;
}

QByteArray pathText(const QString& path)
{
    return OneLineText::escapedPath(path);
}

// "1,000 photos": the count with its separators, whatever the user's locale,
// and the word that fits it.
QString counted(qsizetype count, const char* one, const char* many)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qint64(count)) + QLatin1Char(' ')
        + QLatin1String(count == 1 ? one : many);
}

// The photos that failed, not those only unconfirmed: looked up for every
// photo, so a hundred thousand failures are not searched a hundred thousand times.
std::set<const PhotoItem*> notSavedItems(const QList<SaveFailure>& failures)
{
    std::set<const PhotoItem*> items;
    for (const SaveFailure& failure : failures) {
        if (!failure.unconfirmed)
            items.insert(failure.item.get());
    }
    return items;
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

// Names that lead to one file (the same path twice, links) count once.
QString fileIdentity(const QString& path)
{
    const auto key = FileNames::identity(path);
    return key ? QStringLiteral("%1:%2").arg(qulonglong(key->first)).arg(qulonglong(key->second)) : path;
}
}

bool ChangeCommand::parseTargets(const QString& list, int* mask)
{
    static const char* const names[Dates::Count] = {"original", "digitized", "edited"};
    *mask = 0;
    for (const QString& name : list.split(QLatin1Char(','))) {
        const auto* found = std::find_if(std::begin(names), std::end(names),
                                         [&](const char* n) { return name.trimmed() == QLatin1String(n); });
        if (found == std::end(names))
            return false;
        *mask |= Dates::targets[size_t(found - std::begin(names))].bit;
    }
    return *mask != 0;
}

bool ChangeCommand::takeOption(QStringList* arguments, const QString& name, bool needsValue, bool* found,
                               QString* value, FILE* err)
{
    const QString inlinePrefix = name + QLatin1Char('=');
    for (qsizetype i = 0; i < arguments->size(); ++i) {
        const QString argument = arguments->at(i);
        if (argument == QLatin1String("--"))
            return true;
        const bool inline_ = needsValue && argument.startsWith(inlinePrefix);
        if (argument != name && !inline_)
            continue;
        *found = true;
        arguments->removeAt(i);
        if (!needsValue)
            return true;
        if (inline_) {
            *value = argument.mid(inlinePrefix.size());
            return true;
        }
        if (i >= arguments->size()) {
            std::fprintf(err, "chronoscribe-cli: %s needs a value\n", qUtf8Printable(name));
            return false;
        }
        *value = arguments->takeAt(i);
        return true;
    }
    return true;
}

bool ChangeCommand::parseOptions(const QStringList& arguments, bool allowBackward, Options* options, FILE* err)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool shortOption = argument == QLatin1String("-q") || argument == QLatin1String("-v");
        if (optionsEnded || (!argument.startsWith(QLatin1String("--")) && !shortOption)) {
            options->positional << argument;
        } else if (argument == QLatin1String("-q") || argument == QLatin1String("--quiet")) {
            options->quiet = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--verbose")) {
            options->verbose = true;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--dry-run")) {
            options->dryRun = true;
        } else if (allowBackward && argument == QLatin1String("--backward")) {
            options->mode = ActionMode::Backward;
        } else if (argument == QLatin1String("--mtime") || argument.startsWith(QLatin1String("--mtime="))) {
            const bool inline_ = argument.contains(QLatin1Char('='));
            const QString name = inline_   ? argument.section(QLatin1Char('='), 1)
                : i + 1 < arguments.size() ? arguments[++i]
                                           : QString();
            const auto mode = ModificationTime::fromName(name);
            if (!mode) {
                std::fputs("chronoscribe-cli: --mtime needs now, keep or original\n", err);
                return false;
            }
            options->mtime = *mode;
        } else if (argument == QLatin1String("--targets") || argument.startsWith(QLatin1String("--targets="))) {
            const bool inline_ = argument.contains(QLatin1Char('='));
            if (!inline_ && i + 1 >= arguments.size()) {
                std::fputs("chronoscribe-cli: --targets needs a list such as original,digitized,edited\n", err);
                return false;
            }
            const QString list = inline_ ? argument.section(QLatin1Char('='), 1) : arguments[++i];
            if (!parseTargets(list, &options->targetMask)) {
                std::fprintf(err, "chronoscribe-cli: '%s' is no list of original, digitized and edited\n",
                             qUtf8Printable(list));
                return false;
            }
        } else {
            std::fprintf(err, "chronoscribe-cli: unknown option '%s'\n", qUtf8Printable(argument));
            return false;
        }
    }
    return true;
}

// The photos at the paths, in the order of the paths; what is no photo is named on err.
QStringList ChangeCommand::collectPhotos(const QStringList& paths, FILE* err, bool* anyFailed)
{
    for (const QString& path : paths) {
        if (!FileNames::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", OneLineText::escapedPath(path).constData());
            *anyFailed = true;
        }
    }
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(paths);
    for (const OpenError& info : collected.leftOut) {
        std::fprintf(err, "%s\n", OneLineText::escapedPath(OpenErrorTexts::lineForFile(info)).constData());
        *anyFailed = true;
    }
    return collected.photos;
}

// Photos are read several at once; the list keeps the order of the paths,
// with a null item for each photo that could not be read.
std::vector<ChangeCommand::Read> ChangeCommand::readPhotos(const QStringList& photos,
                                                           const std::function<void(double)>& progress)
{
    // The engine's checks later run on the same pool, over these photos.
    ReadingPool::limitToPhotos(photos.size());
    QFuture<Read> future = QtConcurrent::mapped(photos, load);
    if (progress) {
        while (!QThreadPool::globalInstance()->waitForDone(50))
            progress(double(future.progressValue()) / std::max(1, future.progressMaximum()));
    }
    const QList<Read> results = future.results();
    return {results.begin(), results.end()};
}

void ChangeCommand::reportUnread(const Read& read, FILE* err)
{
    std::fprintf(err, "%s\n",
                 OneLineText::escapedPath(OpenErrorTexts::lineForFile({read.path, Error::domain(), read.error.code(),
                                                                       true, read.error.systemError()}))
                     .constData());
}

ChangeCommand::ItemList ChangeCommand::loadItems(const QStringList& photos, TerminalProgressBar& bar, FILE* err,
                                                 bool* anyFailed)
{
    const auto progress = [&](double done) { bar.update(100.0 * done, QStringLiteral("reading")); };
    const std::vector<Read> read = readPhotos(photos, bar.isEnabled() ? progress : std::function<void(double)>());
    bar.finish();
    ItemList items;
    for (const Read& photo : read) {
        if (photo.item) {
            items.push_back(photo.item);
            continue;
        }
        reportUnread(photo, err);
        *anyFailed = true;
    }
    return items;
}

// The whole batch is checked before anything is written: a shift that would
// take any date out of the range changes no file at all.
std::vector<IllegalDate> ChangeCommand::illegalDates(const MultiFileEngine& engine, const Options& options)
{
    if (options.mode == ActionMode::SetTime)
        return {};
    const DateValues values = options.mode == ActionMode::Backward ? options.fields.negated() : options.fields;
    return engine.illegalDates(values, options.targetMask);
}

void ChangeCommand::headIllegalDates(FILE* err)
{
    std::fputs("chronoscribe-cli: nothing was written: these dates would leave the range "
               "0001:01:01 00:00:00 to 9999:12:31 23:59:59:\n",
               err);
}

void ChangeCommand::printIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err)
{
    for (const IllegalDate& date : illegal)
        std::fprintf(err, "%s: %s %s\n", pathText(date.item->filePath()).constData(), dateName(date.date).constData(),
                     OneLineText::escapedUtf8(date.item->dateString(date.date)).constData());
}

bool ChangeCommand::reportIllegalDates(const std::vector<IllegalDate>& illegal, FILE* err)
{
    if (illegal.empty())
        return false;
    headIllegalDates(err);
    printIllegalDates(illegal, err);
    return true;
}

BatchChange ChangeCommand::clockChange(const MultiFileEngine& engine, const Options& options, const ClockPlan& plan,
                                       FILE* out, FILE* err, bool* refused)
{
    const ItemIntervals intervals = ClockBatch::intervalsOf(plan.photos, engine);
    *refused = reportIllegalDates(engine.illegalDates(intervals.intervals, options.targetMask), err);
    if (*refused)
        return {};
    if (!options.quiet) {
        for (const QString& line : plan.lines)
            std::fprintf(out, "%s\n", OneLineText::escapedUtf8(line).constData());
        printNotes(plan.photos, out);
    }
    return engine.batchChange(intervals, options.targetMask, plan.actionName);
}

void ChangeCommand::printNotes(const std::vector<PhotoClockChange>& photos, FILE* out)
{
    for (const PhotoClockChange& photo : photos) {
        for (const ClockNote note : photo.notes)
            std::fprintf(out, "%s: %s\n", pathText(photo.path).constData(),
                         OneLineText::escapedUtf8(clockNoteText(note)).constData());
    }
}

// One line per offset tag: path, tag name, old and new text.
void ChangeCommand::printOffsetChanges(const MultiFileEngine& engine, const BatchChange& change, FILE* out)
{
    static const char* const names[] = {"OffsetTime", "OffsetTimeOriginal", "OffsetTimeDigitized"};
    for (const auto& [path, text] : change.newOffsets) {
        const auto item = engine.itemWithPath(path);
        const auto tiff = item ? item->imageFile()->tiffSummary() : nullptr;
        for (size_t i = 0; tiff && i < OffsetTags::tags.size(); ++i) {
            const QString old = OffsetTags::textOf(*tiff, OffsetTags::tags[i]);
            if (!old.isNull())
                std::fprintf(out, "%s\t%s\t%s\t%s\n", pathText(path).constData(), names[i],
                             OneLineText::escapedUtf8(old).constData(), OneLineText::escapedUtf8(text).constData());
        }
    }
}

void ChangeCommand::reportSkipped(const std::vector<ItemDate>& skipped, FILE* err)
{
    for (const ItemDate& date : skipped)
        std::fprintf(err, "%s: %s \"%s\" is no valid date and was left as it is\n",
                     pathText(date.item->filePath()).constData(), dateName(date.date).constData(),
                     OneLineText::escapedUtf8(date.item->dateString(date.date)).constData());
}

// One line per date: path, date name, old and new value, in list order.
void ChangeCommand::printChanges(const ItemList& items, const BatchChange& change, FILE* out)
{
    for (const auto& item : items) {
        const QString& path = item->filePath();
        const auto changed = change.oldSet.find(path);
        if (changed == change.oldSet.end())
            continue;
        const DateStrings& oldStrings = changed->second;
        const auto found = change.newSet.find(path);
        for (int date = 0; date < Dates::Count; ++date) {
            const QString& old = oldStrings[size_t(date)];
            if (old.isNull())
                continue;
            const QString now = found == change.newSet.end() ? QString() : found->second[size_t(date)];
            std::fprintf(out, "%s\t%s\t%s\t%s\n", pathText(path).constData(), dateName(date).constData(),
                         OneLineText::escapedUtf8(old).constData(),
                         OneLineText::escapedUtf8(now.isNull() ? old : now).constData());
        }
    }
}

namespace {
// A span's bytes as text; bytes that are no printable ASCII (the digest) in hex.
QByteArray spanText(const QByteArray& bytes)
{
    const bool text = std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    return text ? bytes : QByteArrayLiteral("0x") + bytes.toHex();
}
}

// Every span the save of the edited photos would write, file by file: the
// file, the offset, what the bytes are, their old and their new text.
void ChangeCommand::printSpans(const ItemList& items, FILE* out)
{
    for (const auto& item : items) {
        if (!item->isEdited())
            continue;
        const ImageFile& photo = *item->imageFile();
        for (const DateWriter::FileSpans& file :
             DateWriter::filesOfDates(photo, item->dateStrings(), nullptr, item->twinMoves())) {
            for (const DateSpan& span : file.spans) {
                if (span.oldBytes == span.newBytes)
                    continue;
                std::fprintf(out, "%s\t%llu\t%s\t%s\t%s\n", pathText(file.path).constData(),
                             static_cast<unsigned long long>(span.offset),
                             qUtf8Printable(DateWriter::sourceOf(photo, file, span)),
                             spanText(span.oldBytes).constData(), spanText(span.newBytes).constData());
            }
        }
    }
}

// Twins that follow a changed date but cannot be written at their length
// are left as they are, each named once.
void ChangeCommand::reportLeftTwins(const ItemList& items, const BatchChange& change, FILE* err)
{
    for (const auto& item : items) {
        const auto found = change.newSet.find(item->filePath());
        const auto moved = change.newMoves.find(item->filePath());
        if (found == change.newSet.end() && moved == change.newMoves.end())
            continue;
        const DateStrings after = found == change.newSet.end() ? DateStrings() : found->second;
        const TwinMoves& moves = moved == change.newMoves.end() ? item->twinMoves() : moved->second;
        const DateStrings before = item->originalStrings();
        const auto twins = item->imageFile()->twins();
        auto report = [&](const QString& path, const DateTwin& twin) {
            const TwinRewriter::Outcome outcome = TwinPlan::rewriteOf(twin, before, after, moves).outcome;
            if (outcome != TwinRewriter::Outcome::NotWritable && outcome != TwinRewriter::Outcome::OutOfRange)
                return;
            std::fprintf(err, "%s: %s %s left as it is (%s)\n", pathText(path).constData(),
                         qUtf8Printable(TwinPlan::sourceOf(twin)), OneLineText::escapedUtf8(twin.value).constData(),
                         outcome == TwinRewriter::Outcome::OutOfRange ? "the new date has no text of its length"
                                                                      : "no date this program can write back");
        };
        for (const DateTwin& twin : twins->twins)
            report(item->filePath(), twin);
        for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
            for (const DateTwin& twin : sidecar.twins)
                report(sidecar.path, twin);
        }
    }
}

// Every failed file by its path, however many there are.
void ChangeCommand::reportFailures(const std::vector<ChangeFailure>& failures, FILE* err)
{
    qsizetype notSaved = 0;
    const ChangeFailure* first = nullptr;
    for (const ChangeFailure& failure : failures) {
        if (!failure.unconfirmed && notSaved++ == 0)
            first = &failure;
    }
    if (first)
        std::fprintf(err, "%s\n", qUtf8Printable(SaveFailureTexts::notSavedMessage(notSaved, first->path)));
    for (const ChangeFailure& failure : failures) {
        const QByteArray path = pathText(failure.path);
        const QByteArray reason = OneLineText::escapedUtf8(SaveFailureTexts::reasonText(failure.reason));
        if (failure.unconfirmed)
            std::fprintf(err, "%s: %s: %s\n", path.constData(), qUtf8Printable(SaveFailureTexts::unconfirmedText()),
                         reason.constData());
        else
            std::fprintf(err, "%s: %s\n", path.constData(), reason.constData());
    }
}

void ChangeCommand::reportFailures(const QList<SaveFailure>& failures, FILE* err)
{
    std::vector<ChangeFailure> compact;
    for (const SaveFailure& failure : failures)
        compact.push_back({0, failure.item->filePath(), failure.reason, failure.unconfirmed});
    reportFailures(compact, err);
}

// One line per photo: its path, then the old and the new value of each date
// ("-" where the photo has none), in table order.
void ChangeCommand::printFiles(const ItemList& items, const std::vector<DateStrings>& before, FILE* out)
{
    const auto orDash = [](const QString& s) { return s.isNull() ? QByteArrayLiteral("-") : s.toUtf8(); };
    for (size_t i = 0; i < items.size(); ++i) {
        QByteArray line = pathText(items[i]->filePath());
        for (int date = 0; date < Dates::Count; ++date)
            line += '\t' + orDash(before[i][size_t(date)]) + '\t' + orDash(items[i]->dateString(date));
        line += '\n';
        std::fwrite(line.constData(), 1, size_t(line.size()), out);
    }
}

QString ChangeCommand::summary(const Options& options, const Outcome& outcome)
{
    QString line = QLatin1String(options.mode == ActionMode::SetTime ? "set " : "shifted ")
        + counted(outcome.photos, "photo", "photos") + QLatin1String(" (") + counted(outcome.dates, "date", "dates")
        + QLatin1Char(')');
    if (outcome.withoutDates > 0) {
        const bool all = (options.targetMask & Dates::AllTargets) == Dates::AllTargets;
        line += QLatin1String("; ") + counted(outcome.withoutDates, "photo", "photos")
            + QLatin1String(outcome.withoutDates == 1 ? (all ? " holds no dates" : " holds none of these dates")
                                                      : (all ? " hold no dates" : " hold none of these dates"));
    }
    if (outcome.skipped > 0)
        line += QLatin1String("; ") + counted(outcome.skipped, "date", "dates")
            + QLatin1String(outcome.skipped == 1 ? " left as it is (no valid date)"
                                                 : " left as they are (no valid dates)");
    if (outcome.offsetTagPhotos > 0)
        line += QLatin1String("; offset tags updated in ") + counted(outcome.offsetTagPhotos, "photo", "photos");
    if (outcome.notSaved > 0)
        line += QLatin1String("; ") + counted(outcome.notSaved, "photo", "photos") + QLatin1String(" not saved");
    if (outcome.unconfirmed > 0)
        line += QLatin1String("; ") + counted(outcome.unconfirmed, "photo", "photos")
            + QLatin1String(" not confirmed on disk");
    return line;
}

// The photos whose new dates are in their files, each file once, and the
// dates that changed in them.
ChangeCommand::Outcome ChangeCommand::changeOutcome(const ItemList& items, const std::vector<DateStrings>& before,
                                                    const BatchChange& change, int targetMask,
                                                    const QList<SaveFailure>& failures, std::set<QString>* saved)
{
    Outcome outcome;
    std::set<QString> ownFiles;
    std::set<QString>& files = saved ? *saved : ownFiles;
    outcome.skipped = qsizetype(change.skipped.size());
    const std::set<const PhotoItem*> notSaved = notSavedItems(failures);
    outcome.unconfirmed = qsizetype(std::count_if(failures.begin(), failures.end(),
                                                  [](const SaveFailure& failure) { return failure.unconfirmed; }));
    outcome.notSaved = qsizetype(notSaved.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        bool targeted = false;
        int changed = 0;
        for (int date = 0; date < Dates::Count; ++date) {
            targeted |= Dates::inMask(targetMask, date) && !before[i][size_t(date)].isNull();
            changed += before[i][size_t(date)] != item->dateString(date);
        }
        // A photo whose only change is in the twins of a date it lacks counts as saved.
        const bool moved = change.newMoves.count(item->filePath()) > 0;
        if (!targeted && !moved)
            ++outcome.withoutDates;
        if ((changed == 0 && !moved) || notSaved.count(item.get())
            || !files.insert(fileIdentity(item->filePath())).second)
            continue;
        ++outcome.photos;
        outcome.dates += changed;
    }
    return outcome;
}

qsizetype ChangeCommand::offsetTagPhotos(const BatchChange& change, const QList<SaveFailure>& failures)
{
    std::set<QString> notSaved;
    for (const PhotoItem* item : notSavedItems(failures))
        notSaved.insert(item->filePath());
    return qsizetype(std::count_if(change.newOffsets.begin(), change.newOffsets.end(),
                                   [&](const auto& offset) { return notSaved.count(offset.first) == 0; }));
}

int ChangeCommand::run(const Options& options, const QStringList& paths, FILE* out, FILE* err)
{
    return run(options, paths, Planner(), out, err);
}

int ChangeCommand::run(const Options& options, const QStringList& paths, const Planner& planner, FILE* out, FILE* err)
{
    if (!options.dryRun) {
        if (const int refused = JournalGate::refusal(err))
            return refused;
    }
    bool anyFailed = false;
    const QStringList photos = collectPhotos(paths, err, &anyFailed);
    // A clock correction needs every photo at once (a camera's median error,
    // the reference photo); a shift or a set moves each photo on its own, and
    // more photos than one chunk are read in chunks.
    if (!planner && photos.size() > ChangeBatch::chunkLength())
        return runInChunks(options, photos, anyFailed, out, err);
    // One bar for the whole run: it shows once reading and saving together take a while.
    TerminalProgressBar bar(err);
    MultiFileEngine engine;
    engine.setItems(loadItems(photos, bar, err, &anyFailed));
    BatchChange change;
    if (planner) {
        const std::optional<ClockPlan> plan = planner(engine.items(), err);
        bool refused = !plan;
        if (plan)
            change = clockChange(engine, options, *plan, out, err, &refused);
        if (refused)
            return 1;
    } else {
        if (reportIllegalDates(illegalDates(engine, options), err))
            return 1;
        change = engine.batchChange(options.mode, options.fields, options.targetMask);
    }
    reportSkipped(change.skipped, err);
    reportLeftTwins(engine.items(), change, err);
    if (options.dryRun) {
        printChanges(engine.items(), change, out);
        printOffsetChanges(engine, change, out);
        if (options.verbose) {
            // In memory only: the spans are planned from the photos' pending
            // change, as a save plans them.
            engine.applyBatchChange(change);
            printSpans(engine.items(), out);
        }
        return anyFailed ? 1 : 0;
    }
    std::vector<DateStrings> before;
    for (const auto& item : engine.items())
        before.push_back(item->dateStrings());
    engine.applyBatchChange(change);
    const MultiFileEngine::ItemList toSave = engine.itemsToSave(true);
    const QList<SaveFailure> failures = SaveWorker::save(
        SavePlan::ofItems(toSave, saveOptions(options)),
        {[&](double percent, const QString& path) { bar.update(percent, QFileInfo(path).fileName()); }});
    bar.finish();
    engine.afterSaving();
    reportFailures(failures, err);
    // A photo that was not saved still holds its old dates in the file, and
    // is listed only among the failures.
    ItemList listed;
    std::vector<DateStrings> listedBefore;
    const std::set<const PhotoItem*> notSaved = notSavedItems(failures);
    for (size_t i = 0; i < engine.items().size(); ++i) {
        const auto& item = engine.items()[i];
        if (notSaved.count(item.get()) == 0) {
            listed.push_back(item);
            listedBefore.push_back(before[i]);
        }
    }
    if (options.verbose)
        printFiles(listed, listedBefore, out);
    if (!options.quiet) {
        Outcome outcome = changeOutcome(engine.items(), before, change, options.targetMask, failures);
        outcome.offsetTagPhotos = offsetTagPhotos(change, failures);
        std::fprintf(out, "%s\n", qUtf8Printable(summary(options, outcome)));
    }
    return anyFailed || !failures.isEmpty() ? 1 : 0;
}

void ChangeCommand::Outcome::add(const Outcome& other)
{
    photos += other.photos;
    dates += other.dates;
    withoutDates += other.withoutDates;
    skipped += other.skipped;
    notSaved += other.notSaved;
    unconfirmed += other.unconfirmed;
    offsetTagPhotos += other.offsetTagPhotos;
}

void ChangeCommand::forEachChunk(const ChangeBatch& batch, TerminalProgressBar& bar, const ChunkStep& step)
{
    const qsizetype total = batch.photos.size();
    for (qsizetype start = 0; start < total; start += batch.chunk) {
        const qsizetype length = std::min(batch.chunk, total - start);
        const auto progress = [&](double done) {
            bar.update(100.0 * (double(start) + done * double(length)) / double(total), QStringLiteral("reading"));
        };
        std::vector<Read> read = readPhotos(batch.photos.mid(start, length),
                                            bar.isEnabled() ? progress : std::function<void(double)>());
        step(start, read);
        read.clear();
        releaseFreedMemory();
    }
}

// The first reading: what cannot be read is named, every date out of range
// is listed, and then only the dates out of range are looked for; up to then
// the change is planned and what it would tell is held back.
void ChangeCommand::planChunk(ChangeBatch& batch, const Options& options, qsizetype start, std::vector<Read>& read,
                              FILE* err)
{
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].item)
            continue;
        reportUnread(read[i], err);
        batch.unread[size_t(start) + i] = 1;
        batch.anyFailed = true;
    }
    ItemList items;
    std::vector<size_t> index;
    batch.itemsOf(start, read, &items, &index);
    for (size_t k = 0; k < items.size(); ++k) {
        const auto key = FileNames::identity(items[k]->filePath());
        if (!key)
            continue;
        const auto [first, added] = batch.chunkOfFile.try_emplace(*key, start);
        if (!added && first->second != start) {
            batch.follower[index[k]] = 1;
            batch.followers[index[k]] = {*key, items[k]->dateStrings()};
        }
    }
    MultiFileEngine engine;
    engine.setItems(items);
    const std::vector<IllegalDate> illegal = illegalDates(engine, options);
    printIllegalDates(illegal, batch.illegalDates.file());
    batch.illegal = batch.illegal || !illegal.empty();
    if (batch.illegal)
        return;
    const BatchChange change = engine.batchChange(options.mode, options.fields, options.targetMask);
    reportSkipped(change.skipped, batch.skipped.file());
    reportLeftTwins(items, change, batch.leftTwins.file());
    if (options.dryRun) {
        printChanges(items, change, batch.changes.file());
        printOffsetChanges(engine, change, batch.offsets.file());
        if (options.verbose) {
            // In memory only: the spans are planned from the photos' pending
            // change, as a save plans them.
            engine.applyBatchChange(change);
            printSpans(items, batch.spans.file());
        }
        return;
    }
    engine.applyBatchChange(change);
    ItemList toSave;
    for (size_t k = 0; k < items.size(); ++k) {
        if (items[k]->isEdited() && !batch.follower[index[k]])
            toSave.push_back(items[k]);
    }
    // Each file's record goes into the journal's bytes.
    for (const SavePlan::Photo& photo : SavePlan::ofItems(toSave, saveOptions(options)).photos) {
        if (!photo.writes())
            continue;
        batch.recorded.push_back(ChangeBatch::digestOf(photo.records));
        batch.journal.append(photo.records);
    }
}

// The second reading writes each file whose record the journal holds as it
// is planned now; a file changed since the first reading is left alone.
void ChangeCommand::saveChunk(ChangeBatch& batch, const Options& options, qsizetype start, std::vector<Read>& read,
                              TerminalProgressBar& bar, FILE* err)
{
    for (size_t i = 0; i < read.size(); ++i) {
        if (read[i].item || batch.unread[size_t(start) + i])
            continue;
        reportUnread(read[i], err);
        batch.anyFailed = true;
    }
    ItemList items;
    std::vector<size_t> index;
    batch.itemsOf(start, read, &items, &index);
    std::vector<DateStrings> before;
    for (size_t k = 0; k < items.size(); ++k) {
        // A further name of a file written before now reads its new dates.
        const bool follower = batch.follower[index[k]];
        if (follower)
            items[k]->setEdit(false);
        before.push_back(follower ? batch.followers[index[k]].before : items[k]->dateStrings());
    }
    MultiFileEngine engine;
    engine.setItems(items);
    const BatchChange change = engine.batchChange(options.mode, options.fields, options.targetMask);
    engine.applyBatchChange(change);
    batch.callersJournal.admit = [&](const SavePlan::Photo& photo, QString* reason) {
        if (!batch.saveId) {
            *reason = batch.journalReason;
            return false;
        }
        if (std::binary_search(batch.recorded.begin(), batch.recorded.end(), ChangeBatch::digestOf(photo.records)))
            return true;
        *reason = DateWriter::changedFileReason();
        return false;
    };
    const qsizetype total = batch.photos.size();
    const auto progress = [&](double percent, const QString& path) {
        bar.update(100.0 * (double(start) + percent / 100.0 * double(read.size())) / double(total),
                   QFileInfo(path).fileName());
    };
    const SavePlan plan = SavePlan::ofItems(engine.itemsToSave(true), saveOptions(options));
    std::vector<SaveExecution::Outcome> outcomes;
    QList<SaveFailure> failures = SaveWorker::save(plan, {progress, {}, {}, &batch.callersJournal, &outcomes});
    engine.afterSaving();
    for (size_t i = 0; i < plan.photos.size(); ++i) {
        if (outcomes[i].result == DateWriter::Result::Failed)
            continue;
        QStringList others;
        for (const size_t j : plan.photos[i].items) {
            if (j != plan.photos[i].items.front())
                others << plan.items[j]->filePath();
        }
        batch.written.emplace_back(plan.items[plan.photos[i].items.front()]->filePath(), others);
    }
    addFollowerFailures(batch, items, index, &failures);
    recordSaved(batch, options, items, index, before, change, failures);
}

// A file not saved is not saved under any of its names, whichever chunk
// they fall in.
void ChangeCommand::addFollowerFailures(ChangeBatch& batch, const ItemList& items, const std::vector<size_t>& index,
                                        QList<SaveFailure>* failures)
{
    for (const SaveFailure& failure : std::as_const(*failures)) {
        if (const auto file = FileNames::identity(failure.item->filePath()); file && !failure.unconfirmed)
            batch.notSavedFiles.try_emplace(*file, failure.reason);
    }
    for (size_t k = 0; k < items.size(); ++k) {
        const auto follower = batch.followers.find(index[k]);
        if (follower == batch.followers.end())
            continue;
        const auto notSaved = batch.notSavedFiles.find(follower->second.file);
        if (notSaved != batch.notSavedFiles.end())
            failures->push_back({items[k], notSaved->second});
    }
}

// The chunk's failures, listing and counts, kept for the end of the run.
void ChangeCommand::recordSaved(ChangeBatch& batch, const Options& options, const ItemList& items,
                                const std::vector<size_t>& index, const std::vector<DateStrings>& before,
                                const BatchChange& change, const QList<SaveFailure>& failures)
{
    std::map<const PhotoItem*, const SaveFailure*> failureOf;
    for (const SaveFailure& failure : failures)
        failureOf.try_emplace(failure.item.get(), &failure);
    ItemList listed;
    std::vector<DateStrings> listedBefore;
    for (size_t k = 0; k < items.size(); ++k) {
        const auto found = failureOf.find(items[k].get());
        const SaveFailure* failed = found == failureOf.end() ? nullptr : found->second;
        if (failed)
            batch.failures.push_back({index[k], items[k]->filePath(), failed->reason, failed->unconfirmed});
        // A photo that was not saved still holds its old dates in the file, and
        // is listed only among the failures.
        if (!failed || failed->unconfirmed) {
            listed.push_back(items[k]);
            listedBefore.push_back(before[k]);
        }
    }
    if (options.verbose)
        printFiles(listed, listedBefore, batch.files.file());
    batch.outcome.add(changeOutcome(items, before, change, options.targetMask, failures, &batch.savedFiles));
}

// The one flush of each filesystem: a file whose filesystem fails it is
// written and not confirmed, under each of its names.
void ChangeCommand::confirmFlush(ChangeBatch& batch)
{
    const QHash<QString, QString> unflushed = batch.fileSystems.sync();
    if (unflushed.isEmpty())
        return;
    QHash<QString, size_t> indexOf;
    for (qsizetype i = 0; i < batch.photos.size(); ++i)
        indexOf.insert(batch.photos[i], size_t(i));
    for (const auto& [first, others] : batch.written) {
        const auto reason = unflushed.constFind(first);
        if (reason == unflushed.cend())
            continue;
        QStringList names = QStringList{first} + others;
        const auto file = FileNames::identity(first);
        for (const auto& [index, follower] : batch.followers) {
            if (file && follower.file == *file)
                names << batch.photos[qsizetype(index)];
        }
        for (const QString& path : names) {
            batch.failures.push_back({indexOf.value(path), path, *reason, true});
            ++batch.outcome.unconfirmed;
        }
    }
    std::stable_sort(batch.failures.begin(), batch.failures.end(),
                     [](const ChangeFailure& a, const ChangeFailure& b) { return a.index < b.index; });
}

int ChangeCommand::reportBatch(ChangeBatch& batch, const Options& options, FILE* out, FILE* err)
{
    reportFailures(batch.failures, err);
    if (options.verbose)
        batch.files.copyTo(out);
    if (!options.quiet)
        std::fprintf(out, "%s\n", qUtf8Printable(summary(options, batch.outcome)));
    return batch.anyFailed || !batch.failures.empty() ? 1 : 0;
}

int ChangeCommand::runInChunks(const Options& options, const QStringList& photos, bool anyFailed, FILE* out, FILE* err)
{
    ChangeBatch batch;
    if (!batch.isOpen()) {
        std::fputs("chronoscribe-cli: nothing was written: no room to hold the listing\n", err);
        return 1;
    }
    batch.start(photos);
    batch.anyFailed = anyFailed;
    releaseFreedMemory();
    // About 200 bytes a photo; only what is filled takes memory.
    if (!options.dryRun)
        batch.journal.bytes.reserve(batch.photos.size() * 512);
    // One bar for the whole run: it shows once reading and saving together take a while.
    TerminalProgressBar bar(err);
    forEachChunk(batch, bar,
                 [&](qsizetype start, std::vector<Read>& read) { planChunk(batch, options, start, read, err); });
    bar.finish();
    if (batch.illegal) {
        headIllegalDates(err);
        batch.illegalDates.copyTo(err);
        return 1;
    }
    batch.skipped.copyTo(err);
    batch.leftTwins.copyTo(err);
    if (options.dryRun) {
        batch.changes.copyTo(out);
        batch.offsets.copyTo(out);
        batch.spans.copyTo(out);
        return batch.anyFailed ? 1 : 0;
    }
    batch.chunkOfFile = {};
    std::sort(batch.recorded.begin(), batch.recorded.end());
    // Held from before the record is on disk until the save is marked
    // finished; one left unfinished is interrupted from then on.
    SaveLiveLock live;
    if (batch.journal.count > 0) {
        uint64_t unresolved = 0;
        batch.saveId = SaveJournal::standard().beginUnlessInterrupted(options.command, batch.journal, live,
                                                                      &batch.journalReason, &unresolved);
    }
    batch.journal = {};
    batch.callersJournal.fileSystems = &batch.fileSystems;
    forEachChunk(batch, bar,
                 [&](qsizetype start, std::vector<Read>& read) { saveChunk(batch, options, start, read, bar, err); });
    confirmFlush(batch);
    bar.finish();
    // Marking the save finished reads the journal through.
    batch.recorded = {};
    batch.written = {};
    batch.savedFiles = {};
    releaseFreedMemory();
    const bool unconfirmed = batch.outcome.unconfirmed > 0;
    if (batch.saveId && !batch.callersJournal.mayBeMixed && !unconfirmed)
        SaveExecution::finishJournal(*batch.saveId);
    live.release();
    return reportBatch(batch, options, out, err);
}

} // namespace chronoscribe
