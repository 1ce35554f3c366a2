/*
 * Renames photos after their dates in three stages: the files are read in parallel, a plan is made
 * from the readable ones, and the plan is printed or carried out as one journaled save. Problems
 * met while reading and planning are named on err and remembered in a flag, but they do not stop
 * the other photos. The journal gate comes before the reading and is passed over in a dry run. The
 * final counts come from the plan for a dry run and from the journal writer's outcome for a real
 * one.
 */
#include "cli/RenameCommand.h"

#include "cli/ChangeCommand.h"
#include "cli/JournalGate.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/arguments/PathOptions.h"
#include "cli/flow/ChangeReport.h"
#include "cli/flow/ReadingPool.h"
#include "cli/output/FailureLine.h"
#include "cli/output/OneLineText.h"
#include "engines/DateRenames.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "journal/SaveJournal.h"
#include "library/PhotoCollector.h"
#include "saving/RenameExecution.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>
#include <QHash>
#include <QtConcurrent/QtConcurrentMap>

#include <set>

namespace chronoscribe {

namespace {
// What came of one path. The photo's path is filled in even when the reading failed, since
// printUnread looks it up among the planned renames; an empty failure is what marks the file as
// read.
struct Read {
    DateRenames::Photo photo;
    QByteArray failure; // the line for a file that cannot be read
};

Read readPhoto(const QString& path, bool localMovieTimes)
{
    Error error;
    const auto file = ImageFile::fromPath(path, &error);
    if (!file)
        return {{path, std::nullopt, {}}, FailureLine::unread(path, error)};
    return {DateRenames::ofPhoto(path, *file, localMovieTimes), {}};
}

// The photos read, several at once, in the order of their paths.
QList<Read> readPhotos(const QStringList& paths, bool localMovieTimes)
{
    const auto read = [localMovieTimes](const QString& path) { return readPhoto(path, localMovieTimes); };
    // The pool is limited before the mapping starts its work. A single photo is read on the
    // calling thread, more than one on the pool's threads, so readPhoto must keep clear of
    // unguarded shared state. The mapped results keep the order of the paths.
    ReadingPool::limitToPhotos(paths.size());
    return paths.size() == 1 ? QList<Read>{read(paths.front())} : QtConcurrent::blockingMapped(paths, read);
}

// Leaves out the files that could not be read, so that the plan is made only from photos whose
// dates were looked at.
std::vector<DateRenames::Photo> readOnes(const QList<Read>& read)
{
    std::vector<DateRenames::Photo> photos;
    for (const Read& one : read) {
        if (one.failure.isEmpty())
            photos.push_back(one.photo);
    }
    return photos;
}

// Each file that cannot be read is named, unless it goes with a photo that
// can as its companion (a raw this program cannot read beside its JPEG).
bool printUnread(const QList<Read>& read, const DateRenames::Plan& plan, FILE* err)
{
    std::set<QString> moved;
    // The plan's renames include companions, so an unreadable raw that moves with its JPEG has its
    // path in this set and is neither named nor counted as failed.
    for (const DateRenames::Rename& rename : plan.renames)
        moved.insert(rename.from);
    bool failed = false;
    for (const Read& one : read) {
        if (!one.failure.isEmpty() && !moved.count(one.photo.path)) {
            std::fprintf(err, "%s\n", one.failure.constData());
            failed = true;
        }
    }
    return failed;
}

// The line feed is part of the line, which is why the callers write it with fputs.
QByteArray renameLine(const QString& from, const QString& to)
{
    return OneLineText::escapedPath(from) + " \xE2\x86\x92 " + OneLineText::escapedPath(to) + '\n';
}

// The files renamed: every one of the plan but those the failures name.
int printRenamed(const DateRenames::Plan& plan, const JournalWriter::Result& result, bool verbose, FILE* out)
{
    // Failures carry the path as raw bytes, so they are matched against the record's own fromPath
    // and not against the decoded name shown to the user.
    std::set<QByteArray> failed;
    for (const JournalWriter::Failure& failure : result.failures)
        failed.insert(failure.path);
    int files = 0;
    for (const DateRenames::Rename& rename : plan.renames) {
        if (failed.count(rename.record.fromPath()))
            continue;
        // Counted whether or not the line is printed, because the summary needs the number without
        // --verbose too. Five renames with one failure give 4.
        ++files;
        if (verbose)
            std::fputs(renameLine(rename.from, rename.to).constData(), out);
    }
    return files;
}

// Each failure, its file named as the paths given name it.
void printFailures(const DateRenames::Plan& plan, const JournalWriter::Result& result, FILE* err)
{
    if (result.failures.empty())
        return;
    // Maps the raw source path of each rename to the name the user knows it by. A failure at a
    // path that is no rename's source falls back to its decoded path.
    QHash<QByteArray, QString> shown;
    for (const DateRenames::Rename& rename : plan.renames)
        shown.insert(rename.record.fromPath(), rename.from);
    for (const JournalWriter::Failure& failure : result.failures)
        std::fprintf(
            err, "%s%s\n",
            FailureLine::of(shown.value(failure.path, FileNames::decode(failure.path)), failure.reason).constData(),
            failure.partlyWritten ? " (the save is left unfinished: see chronoscribe-cli recover)" : "");
}

// Photos and files are counted apart because companions and sidecars move with a photo: one photo
// with one companion reads as 1 photo and 2 files. The part about photos already named so is left
// out at zero.
void printSummary(bool dryRun, int photos, int files, int alreadyNamed, FILE* out)
{
    using ChangeReport::counted;
    QString line = dryRun ? counted(QT_TRANSLATE_N_NOOP("CommandLine", "would rename %Ln photo(s)"), photos)
                          : counted(QT_TRANSLATE_N_NOOP("CommandLine", "renamed %Ln photo(s)"), photos);
    line += QLatin1Char(' ') + counted(QT_TRANSLATE_N_NOOP("CommandLine", "(%Ln file(s))"), files);
    if (alreadyNamed > 0)
        line += QLatin1String("; ")
            + counted(QT_TRANSLATE_N_NOOP("CommandLine", "%Ln photo(s) already named so"), alreadyNamed);
    std::fprintf(out, "%s\n", qUtf8Printable(line));
}

// Counts photos from the source paths of the plan. A dry run needs this because it has no outcome
// whose photosWritten it could print.
int photoCountOf(const DateRenames::Plan& plan)
{
    std::vector<QByteArray> paths;
    for (const DateRenames::Rename& rename : plan.renames)
        paths.push_back(rename.record.fromPath());
    return JournalPhoto::photoCount(paths);
}
}

namespace {
// The photos at the paths read and planned; what cannot be read or renamed
// is named on err.
DateRenames::Plan planOf(const CommandArguments& arguments, const QStringList& paths, const PhotoCollector::Walk& walk,
                         const RenameTemplate& nameTemplate, FILE* err, bool* failed)
{
    // Either the option or the setting is enough; the command line can turn local movie times on
    // but not off.
    const bool localMovieTimes = arguments.has("--local-movie-times") || AppSettings().localMovieTimes();
    const QList<Read> read = readPhotos(ChangeCommand::collectPhotos(paths, walk, err, failed), localMovieTimes);
    // The plan has to exist before the unread files are named, because its renames tell which of
    // those move along as companions. In the line that follows, printUnread stands before the ||
    // so that it runs even when collecting the photos has already failed.
    const DateRenames::Plan plan = DateRenames::plan(readOnes(read), nameTemplate);
    *failed = printUnread(read, plan, err) || *failed;
    // A refused photo is named and makes the exit code 1, while the renames that were planned
    // still go ahead.
    for (const DateRenames::Refusal& refusal : plan.refused)
        std::fprintf(err, "%s\n", FailureLine::of(refusal.path, refusal.reason).constData());
    *failed = *failed || !plan.refused.empty();
    return plan;
}

// Renames as one save; false when anything failed.
bool renameAll(const DateRenames::Plan& plan, const QString& nameTemplate, bool quiet, bool verbose, FILE* out,
               FILE* err)
{
    // With nothing to rename this stays as constructed: no journal is opened and no save is
    // recorded, yet the summary is still printed.
    JournalWriter::Outcome outcome;
    if (!plan.renames.empty()) {
        SaveJournal journal = SaveJournal::standard();
        outcome = RenameExecution::run(journal, QStringLiteral("rename --template %1").arg(nameTemplate),
                                       plan.records(), true);
    }
    printFailures(plan, outcome.result, err);
    // A journal that failed after the renames failed only to mark them finished.
    if (!outcome.journalReason.isEmpty()) {
        // Whether the save got an id tells the two cases apart. Without one nothing was renamed
        // and the message says so; with one the reason is printed alone, since the renames have
        // been made.
        const QString reason = outcome.saveId
            ? outcome.journalReason
            : QCoreApplication::translate("CommandLine", "nothing was written: %1").arg(outcome.journalReason);
        std::fprintf(err, "chronoscribe-cli: %s\n", OneLineText::escapedUtf8(reason).constData());
    }
    // A save that got no id may have an empty list of failures, and printRenamed would then take
    // every planned file as renamed. The count is therefore 0 in that case and no lines are
    // printed.
    const bool journaled = plan.renames.empty() || outcome.saveId.has_value();
    const int files = journaled ? printRenamed(plan, outcome.result, verbose, out) : 0;
    if (!quiet)
        printSummary(false, outcome.result.photosWritten, files, plan.alreadyNamed, out);
    return outcome.result.failures.empty() && outcome.journalReason.isEmpty();
}
}

int RenameCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    QStringList paths = arguments.positional;
    PhotoCollector::Walk walk;
    // PathOptions::read is handed the paths to fill or change, so whether there are any is asked
    // only after it.
    if (!arguments.has("--template") || !PathOptions::read(arguments, &paths, &walk, err) || paths.isEmpty())
        return CommandLine::refuse(arguments, err);
    QString error;
    const QString templateText = arguments.value("--template");
    const std::optional<RenameTemplate> nameTemplate = RenameTemplate::parse(templateText, &error);
    if (!nameTemplate) {
        std::fprintf(err, "chronoscribe-cli: --template %s: %s\n", OneLineText::escapedUtf8(templateText).constData(),
                     OneLineText::escapedUtf8(error).constData());
        return 2;
    }
    const bool dryRun = arguments.has("--dry-run"), quiet = arguments.has("--quiet");
    // Nothing is read while the journal could not record the save.
    if (!dryRun) {
        // The gate's code, 1 or 3, becomes the command's own. A dry run writes nothing and so
        // works even while an interrupted save is unresolved.
        if (const int refused = JournalGate::refusal(err))
            return refused;
    }
    bool failed = false;
    const DateRenames::Plan plan = planOf(arguments, paths, walk, *nameTemplate, err, &failed);
    if (dryRun) {
        // The planned renames are the result of a dry run, so they are printed without --verbose
        // and even with --quiet, which drops only the summary.
        for (const DateRenames::Rename& rename : plan.renames)
            std::fputs(renameLine(rename.from, rename.to).constData(), out);
        if (!quiet)
            printSummary(true, photoCountOf(plan), int(plan.renames.size()), plan.alreadyNamed, out);
        return failed ? 1 : 0;
    }
    // Runs even when failed is already set: the photos that could be read and planned are renamed,
    // and the exit code is 1 all the same.
    const bool renamed = renameAll(plan, templateText, quiet, arguments.has("--verbose"), out, err);
    return failed || !renamed ? 1 : 0;
}

} // namespace chronoscribe
