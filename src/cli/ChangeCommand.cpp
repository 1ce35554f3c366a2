/*
 * Takes a change from its paths to its exit code: the journal gate comes first, then the paths
 * become a list of photos, and a ChangeFlow built from the options and the planner does the rest.
 * What failed while collecting is handed to the flow along with the photos, so one missing path
 * does not stop the others.
 */
#include "cli/ChangeCommand.h"

#include "cli/flow/ChangeFlow.h"
#include "cli/JournalGate.h"
#include "cli/output/FailureLine.h"
#include "formats/FileNames.h"
#include "library/PhotoCollector.h"

namespace chronoscribe {

// The photos at the paths, in the order of the paths; what is no photo is named on err.
QStringList ChangeCommand::collectPhotos(const QStringList& paths, const PhotoCollector::Walk& walk, FILE* err,
                                         bool* anyFailed)
{
    // The flag is set on a failure and not cleared otherwise, so the caller has to start it at
    // false.
    for (const QString& path : paths) {
        if (!FileNames::exists(path)) {
            std::fprintf(err, "%s\n", FailureLine::missing(path).constData());
            *anyFailed = true;
        }
    }
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(paths, walk);
    for (const OpenError& info : collected.leftOut) {
        std::fprintf(err, "%s\n", FailureLine::unread(info.path, info.error).constData());
        *anyFailed = true;
    }
    return collected.photos;
}

int ChangeCommand::run(const Options& options, const QStringList& paths, FILE* out, FILE* err)
{
    // An empty std::function stands for no clock correction; calling it would throw, so it has to
    // be tested before use.
    return run(options, paths, Planner(), out, err);
}

int ChangeCommand::run(const Options& options, const QStringList& paths, const Planner& planner, FILE* out, FILE* err)
{
    // A dry run passes the gate by. For a real save a nonzero refusal becomes the exit code before
    // any path is looked at.
    if (!options.dryRun) {
        if (const int refused = JournalGate::refusal(err))
            return refused;
    }
    bool anyFailed = false;
    const QStringList photos = collectPhotos(paths, options.walk, err, &anyFailed);
    return ChangeFlow(options, planner, out, err).run(photos, anyFailed);
}

void ChangeCommand::Outcome::add(const Outcome& other)
{
    // A count added to Outcome needs its line here too, or sums made with add lose it.
    photos += other.photos;
    dates += other.dates;
    withoutDates += other.withoutDates;
    unmoved += other.unmoved;
    skipped += other.skipped;
    notSaved += other.notSaved;
    unconfirmed += other.unconfirmed;
    offsetTagPhotos += other.offsetTagPhotos;
    left += other.left;
    added += other.added;
}

} // namespace chronoscribe
