/*
 * Corrects camera clocks in one of two ways: by the interval between a reference photo's date and
 * the moment it should show, or by the error found against GPS times. The entry point sorts out
 * which way the options ask for and refuses mixtures. Each way then prepares what it can from the
 * arguments and passes ChangeCommand a planner, which turns the photos into a plan of new dates
 * and lines to print. Both planners refer to local variables, so they may be called only while the
 * method that made them is still running.
 */
#include "cli/SyncCommand.h"

#include "changes/ElapsedInterval.h"
#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/FailureLine.h"
#include "cli/ZoneCommand.h"
#include "clock/ClockSync.h"
#include "clock/GpsClockError.h"
#include "engines/ClockBatch.h"

#include <QFileInfo>

namespace chronoscribe {

namespace {
QString cameraName(const CameraIdentity& camera)
{
    return camera.isUnknown() ? QStringLiteral("unknown camera") : camera.displayName();
}

// "Canon EOS 40D: clock error +0:03:12 (from 3 of its 4 photos)": the
// photos that count are those with a GPS time and a zone to read the clock in.
QString cameraLine(const CameraClockReport& report)
{
    // Both groups make up the total: 3 photos with GPS and 1 without give "3 of its 4 photos".
    const int photos = report.photosWithGps + report.photosWithoutGps;
    if (!report.errorSeconds)
        return QStringLiteral("%1: clock error unknown (none of its %2 photos has a GPS time and a zone)")
            .arg(cameraName(report.camera))
            .arg(photos);
    return QStringLiteral("%1: clock error %2 (from %3 of its %4 photos)")
        .arg(cameraName(report.camera), elapsedText(*report.errorSeconds))
        .arg(report.photosWithGps)
        .arg(photos);
}
}

int SyncCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    const bool reference = arguments.has("--reference"), camera = arguments.has("--camera");
    const bool gps = arguments.has("--gps"), zone = arguments.has("--zone");
    ChangeCommand::Options options;
    // Exactly one of --reference and --gps must be there, so equal flags mean none or both.
    // --camera goes only with --reference and --zone only with --gps. These come before the shared
    // options are read, so a wrong mixture is refused without a message about some option's value.
    if (reference == gps || (gps && camera) || (reference && zone) || !ChangeOptions::read(arguments, &options, err))
        return CommandLine::refuse(arguments, err);
    if (reference) {
        // The right moment takes the first place, so at least one path must follow it; the GPS way
        // needs paths alone.
        if (options.positional.size() < 2)
            return CommandLine::refuse(arguments, err);
        // The journal's words for the save, as its history shows them.
        const QString referencePath = arguments.value("--reference");
        options.command = QStringLiteral("sync to reference %1 at %2%3")
                              .arg(QFileInfo(referencePath).fileName(), options.positional.front(),
                                   camera ? QStringLiteral(", its camera only") : QString());
        return runReference(options, referencePath, camera, out, err);
    }
    if (options.positional.isEmpty())
        return CommandLine::refuse(arguments, err);
    options.command = zone ? QStringLiteral("sync to GPS time, zone %1").arg(arguments.value("--zone"))
                           : QStringLiteral("sync to GPS time");
    // Without --zone the value is a null text, which runGps takes to mean that no zone was named.
    return runGps(options, arguments.value("--zone"), out, err);
}

int SyncCommand::runReference(const ChangeCommand::Options& options, const QString& referencePath, bool sameCameraOnly,
                              FILE* out, FILE* err)
{
    const QString rightMoment = options.positional.front();
    Error error;
    const auto referencePhoto = ImageFile::fromPath(referencePath, &error);
    if (!referencePhoto) {
        std::fprintf(err, "%s\n", FailureLine::unread(referencePath, error).constData());
        return 1;
    }
    const PhotoClockFacts reference = PhotoClockFacts::ofPhoto(*referencePhoto);
    QString reason;
    // Worked out before the change starts, so an unusable date or moment ends the command before
    // the planner is ever called.
    const std::optional<DateValues> interval = ClockSync::referenceInterval(reference.dateTimeOriginal, rightMoment,
                                                                            &reason);
    if (!interval) {
        std::fprintf(err, "chronoscribe-cli: %s\n", qUtf8Printable(reason));
        // The exit code tells the causes apart: 2 when the moment's text is itself no date, which
        // is a bad argument, and 1 when the text reads well and the interval failed for another
        // reason.
        return Date::fromTiffText(rightMoment) ? 1 : 2;
    }
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        ChangeCommand::ClockPlan plan;
        plan.photos = ClockSync::referenceSync(reference, rightMoment, ClockBatch::ClockBatch::factsOf(items),
                                               sameCameraOnly);
        plan.lines << QStringLiteral("interval %1").arg(elapsedText(*secondsOfInterval(*interval)));
        plan.actionName = QStringLiteral("sync");
        return std::optional(plan);
    };
    // The first positional argument is the moment, not a photo, so it is left out of the paths.
    return ChangeCommand::run(options, options.positional.mid(1), planner, out, err);
}

int SyncCommand::runGps(const ChangeCommand::Options& options, const QString& zoneText, FILE* out, FILE* err)
{
    std::optional<ZoneOffset> zone;
    // Tests for null, not empty: a zone that is empty but not null still goes to parseZone. The
    // assignment inside the condition keeps the parsed zone, and parseZone has already written the
    // message when it fails.
    if (!zoneText.isNull() && !(zone = ZoneCommand::parseZone(QStringLiteral("--zone"), zoneText, err)))
        return 2;
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        GpsClockSync sync = GpsClockError::synchronise(ClockBatch::factsOf(items), zone);
        ChangeCommand::ClockPlan plan;
        // One line for each camera, including those whose error is unknown, so that the user sees
        // why their photos got no correction.
        for (const CameraClockReport& camera : sync.cameras)
            plan.lines << cameraLine(camera);
        plan.photos = std::move(sync.photos);
        plan.actionName = QStringLiteral("sync");
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
