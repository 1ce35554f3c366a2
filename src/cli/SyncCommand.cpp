#include "cli/SyncCommand.h"

#include "changes/ElapsedInterval.h"
#include "cli/ChangeCommand.h"
#include "cli/OneLineText.h"
#include "cli/ZoneCommand.h"
#include "clock/ClockSync.h"
#include "clock/GpsClockError.h"
#include "engines/ClockBatch.h"
#include "presentation/OpenErrorTexts.h"

namespace chronoscribe {

namespace {
constexpr const char* usage =
    "usage: chronoscribe-cli sync --reference PHOTO \"YYYY:MM:DD HH:MM:SS\" [--camera] "
    "[--targets original,digitized,edited] [--dry-run] [-q|-v] PATH...\n"
    "       chronoscribe-cli sync --gps [--zone ZONE] [--targets original,digitized,edited] [--dry-run] [-q|-v] "
    "PATH...\n";

QString cameraName(const CameraIdentity& camera)
{
    return camera.isUnknown() ? QStringLiteral("unknown camera") : camera.displayName();
}

// "Canon EOS 40D: clock error +0:03:12 (from 3 of its 4 photos)": the
// photos that count are those with a GPS time and a zone to read the clock in.
QString cameraLine(const CameraClockReport& report)
{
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

int SyncCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    QStringList rest = arguments;
    bool reference = false, camera = false, gps = false, zone = false;
    QString referencePath, zoneText, unused;
    if (!ChangeCommand::takeOption(&rest, QStringLiteral("--reference"), true, &reference, &referencePath, err)
        || !ChangeCommand::takeOption(&rest, QStringLiteral("--camera"), false, &camera, &unused, err)
        || !ChangeCommand::takeOption(&rest, QStringLiteral("--gps"), false, &gps, &unused, err)
        || !ChangeCommand::takeOption(&rest, QStringLiteral("--zone"), true, &zone, &zoneText, err) || reference == gps
        || (gps && camera) || (reference && zone)) {
        std::fputs(usage, err);
        return 2;
    }
    if (reference)
        return runReference(rest, referencePath, camera, out, err);
    return runGps(rest, zone ? zoneText : QString(), out, err);
}

int SyncCommand::runReference(QStringList arguments, const QString& referencePath, bool sameCameraOnly, FILE* out,
                              FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeCommand::parseOptions(arguments, false, &options, err) || options.positional.size() < 2) {
        std::fputs(usage, err);
        return 2;
    }
    const QString rightMoment = options.positional.front();
    Error error;
    const auto referencePhoto = ImageFile::fromPath(referencePath, &error);
    if (!referencePhoto) {
        std::fprintf(err, "%s\n",
                     OneLineText::escapedPath(OpenErrorTexts::lineForFile({referencePath, error})).constData());
        return 1;
    }
    const PhotoClockFacts reference = PhotoClockFacts::ofPhoto(*referencePhoto);
    QString reason;
    const std::optional<DateValues> interval = ClockSync::referenceInterval(reference.dateTimeOriginal, rightMoment,
                                                                            &reason);
    if (!interval) {
        std::fprintf(err, "chronoscribe-cli: %s\n", qUtf8Printable(reason));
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
    return ChangeCommand::run(options, options.positional.mid(1), planner, out, err);
}

int SyncCommand::runGps(QStringList arguments, const QString& zoneText, FILE* out, FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeCommand::parseOptions(arguments, false, &options, err) || options.positional.isEmpty()) {
        std::fputs(usage, err);
        return 2;
    }
    std::optional<ZoneOffset> zone;
    if (!zoneText.isNull() && !(zone = ZoneCommand::parseZone(QStringLiteral("--zone"), zoneText, err)))
        return 2;
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        GpsClockSync sync = GpsClockError::synchronise(ClockBatch::factsOf(items), zone);
        ChangeCommand::ClockPlan plan;
        for (const CameraClockReport& camera : sync.cameras)
            plan.lines << cameraLine(camera);
        plan.photos = std::move(sync.photos);
        plan.actionName = QStringLiteral("sync");
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
