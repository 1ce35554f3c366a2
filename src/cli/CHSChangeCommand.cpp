/*
 * Carries out a date change from the command line, with run() as the driver. The photos are read
 * in parallel into an engine, and a shift that would push a date out of range stops the run before
 * any change is built. The engine then computes a batch of old and new date strings keyed by path.
 * A dry run prints that batch and ends; otherwise the engine applies it, the save worker writes
 * the items, and the failures go to err. Trouble with single photos is gathered in a flag that
 * sets the exit code while the rest go on.
 */
#include "CHSChangeCommand.h"

#include "CHSFileNames.h"
#include "CHSOpenErrorTexts.h"
#include "CHSPhotoCollector.h"
#include "CHSProgressBar.h"
#include "CHSReadingPool.h"
#include "CHSSaveFailureTexts.h"
#include "CHSSaveWorker.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>

namespace {
// Result of one parallel read. A null item marks a failure; the path is kept beside it because
// there is then no item to ask for it when the error is reported.
struct Loaded {
    std::shared_ptr<CHSFileItemDoc> item;
    QString path;
    CHSError error;
};

// Runs on pool threads, so it prints nothing and shares nothing: the error travels back in the
// result, and pLoad reports it in list order.
Loaded load(const QString& path)
{
    CHSError error;
    auto item = CHSFileItemDoc::initWithURL(path, &error);
    return {std::move(item), path, error};
}

// The date is used unchecked as an index into the table, so it must lie between 0 and
// CHSDate::Count - 1.
QByteArray dateName(int date)
{
    return CHSDate::targets[size_t(date)].column;
}
}

// Collects the bits with OR, so a name given twice does no harm. An empty piece, as in
// "original,", matches no name and fails the whole list; the mask may then be partly filled and
// must not be used.
bool CHSChangeCommand::pParseTargets(const QString& list, int* mask)
{
    // The order must match CHSDate::targets, because the position found here is the index there:
    // "edited" is found at 2 and takes the bit of targets[2].
    static const char* const names[CHSDate::Count] = {"original", "digitized", "edited"};
    *mask = 0;
    for (const QString& name : list.split(QLatin1Char(','))) {
        const auto* found = std::find_if(std::begin(names), std::end(names),
                                         [&](const char* n) { return name.trimmed() == QLatin1String(n); });
        if (found == std::end(names))
            return false;
        *mask |= CHSDate::targets[size_t(found - std::begin(names))].bit;
    }
    return *mask != 0;
}

// Fills options in place as it goes, so after a false return they may hold part of the arguments.
// Defaults set by the caller, such as the mode, stay unless an option replaces them.
bool CHSChangeCommand::parseOptions(const QStringList& arguments, bool allowBackward, Options* options, FILE* err)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            options->positional << argument;
        } else if (argument == QLatin1String("--")) {
            // From here on everything is positional, which lets a photo whose name begins with
            // "--" be passed.
            optionsEnded = true;
        } else if (argument == QLatin1String("--dry-run")) {
            options->dryRun = true;
        } else if (allowBackward && argument == QLatin1String("--backward")) {
            options->mode = CHSActionMode::Backward;
        } else if (argument == QLatin1String("--targets") || argument.startsWith(QLatin1String("--targets="))) {
            const bool inline_ = argument.contains(QLatin1Char('='));
            if (!inline_ && i + 1 >= arguments.size()) {
                std::fputs("chronoscribe-cli: --targets needs a list such as original,digitized,edited\n", err);
                return false;
            }
            // The inline form keeps all text after the first '='. The two-word form moves i on, so
            // that the loop does not take the list for a path as well.
            const QString list = inline_ ? argument.section(QLatin1Char('='), 1) : arguments[++i];
            if (!pParseTargets(list, &options->targetMask)) {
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

// Photos are read several at once; the list keeps the order of the paths.
CHSChangeCommand::ItemList CHSChangeCommand::pLoad(const QStringList& paths, CHSProgressBar& bar, FILE* err,
                                                   bool* anyFailed)
{
    // A path that does not exist is named and marks the run as failed, but the other paths are
    // still processed.
    for (const QString& path : paths) {
        if (!CHSFileNames::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", qUtf8Printable(path));
            *anyFailed = true;
        }
    }
    const CHSPhotoCollector::Result collected = CHSPhotoCollector::collectPhotos(paths);
    for (const CHSOpenErrorInfo& info : collected.leftOut) {
        std::fprintf(err, "%s\n", qUtf8Printable(CHSOpenErrorTexts::lineForFile(info)));
        *anyFailed = true;
    }
    const QStringList& photos = collected.photos;
    // The engine's checks later run on the same pool, over these photos.
    CHSReadingPool::limitToPhotos(photos.size());
    // The results of mapped() come in the order of its input, whichever read ends first.
    QFuture<Loaded> future = QtConcurrent::mapped(photos, load);
    if (bar.isEnabled()) {
        // Each wait lasts at most 50 ms and returns false while work remains, which gives the bar
        // its redraw rhythm. The maximum is raised to at least 1 to avoid a division by zero.
        while (!QThreadPool::globalInstance()->waitForDone(50)) {
            const double percent = 100.0 * future.progressValue() / std::max(1, future.progressMaximum());
            bar.update(percent, QStringLiteral("reading"));
        }
    }
    // Blocks until every photo is read, so this is the real wait when the bar is disabled.
    const QList<Loaded> loaded = future.results();
    bar.finish();
    ItemList items;
    for (const Loaded& result : loaded) {
        if (result.item) {
            items.push_back(result.item);
            continue;
        }
        std::fprintf(err, "%s\n",
                     qUtf8Printable(CHSOpenErrorTexts::lineForFile(
                         {result.path, CHSError::domain(), result.error.code(), true, result.error.systemError()})));
        *anyFailed = true;
    }
    return items;
}

// The whole batch is checked before anything is written: a shift that would
// take any date out of the range changes no file at all.
bool CHSChangeCommand::pReportIllegalDates(const CHSMultiFileEngine& engine, const Options& options, FILE* err)
{
    // Here the fields are one fixed date-time and not amounts, so there is no shift to check.
    if (options.mode == CHSActionMode::SetTime)
        return false;
    // The check takes signed amounts: one day backward is tested as -1 day. The engine's
    // batchChange gets the mode and the plain fields instead.
    const CHSDateValues values = options.mode == CHSActionMode::Backward ? options.fields.negated() : options.fields;
    const std::vector<CHSIllegalDate> illegal = engine.illegalDates(values, options.targetMask);
    if (illegal.empty())
        return false;
    std::fputs("chronoscribe-cli: nothing was written: these dates would leave the range "
               "0001:01:01 00:00:00 to 9999:12:31 23:59:59:\n", err);
    for (const CHSIllegalDate& date : illegal)
        std::fprintf(err, "%s: %s %s\n", qUtf8Printable(date.item->fileURL()), dateName(date.date).constData(),
                     qUtf8Printable(date.item->dateString(date.date)));
    return true;
}

// One line per date: path, date name, old and new value, in list order.
void CHSChangeCommand::pPrintChanges(const ItemList& items, const CHSBatchChange& change, FILE* out)
{
    for (const auto& item : items) {
        const QString& path = item->fileURL();
        // An item without an entry in the old set is not part of the change and prints nothing.
        const auto changed = change.oldSet.find(path);
        if (changed == change.oldSet.end())
            continue;
        const CHSDateStrings& oldStrings = changed->second;
        const auto found = change.newSet.find(path);
        for (int date = 0; date < CHSDate::Count; ++date) {
            const QString& old = oldStrings[size_t(date)];
            if (old.isNull())
                continue;
            // A date with an old value but no new one stays as it is, so its old value is printed
            // in both columns.
            const QString now = found == change.newSet.end() ? QString() : found->second[size_t(date)];
            std::fprintf(out, "%s\t%s\t%s\t%s\n", qUtf8Printable(path), dateName(date).constData(),
                         qUtf8Printable(old), qUtf8Printable(now.isNull() ? old : now));
        }
    }
}

void CHSChangeCommand::pReportFailures(int count, const QList<CHSSaveFailure>& failures, FILE* err)
{
    if (failures.isEmpty())
        return;
    // The second text takes the number of items without a failure: 10 items with 2 failures pass
    // 8.
    std::fprintf(err, "%s\n%s\n", qUtf8Printable(CHSSaveFailureTexts::messageText(failures)),
                 qUtf8Printable(CHSSaveFailureTexts::informativeText(count - int(failures.size()), failures)));
}

int CHSChangeCommand::run(const Options& options, const QStringList& paths, FILE* out, FILE* err)
{
    bool anyFailed = false;
    // One bar for the whole run: it shows once reading and saving together take a while.
    CHSProgressBar bar(err);
    CHSMultiFileEngine engine;
    engine.setItems(pLoad(paths, bar, err, &anyFailed));
    if (pReportIllegalDates(engine, options, err))
        return 1;
    const CHSBatchChange change = engine.batchChange(options.mode, options.fields, options.targetMask);
    if (options.dryRun) {
        pPrintChanges(engine.items(), change, out);
        return anyFailed ? 1 : 0;
    }
    // Must come before itemsToSave(), which gathers what this change leaves to be saved.
    engine.changeDateWithNewDateTimeSet(change.newSet, change.oldSet, change.actionName);
    const CHSMultiFileEngine::ItemList toSave = engine.itemsToSave(true);
    const QList<CHSSaveFailure> failures = CHSSaveWorker::doSave(
        toSave, CHSDateWriter::Flush::ByCaller,
        [&](double percent, const QString& path) { bar.update(percent, QFileInfo(path).fileName()); });
    bar.finish();
    engine.afterSaving();
    pReportFailures(int(toSave.size()), failures, err);
    return anyFailed || !failures.isEmpty() ? 1 : 0;
}
