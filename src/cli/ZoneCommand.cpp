/*
 * Moves photo dates from one time zone to another and parses zones for other commands too. Both
 * zones are parsed before the change starts, so a bad one ends the command with code 2 and no
 * photo is planned. ChangeCommand then calls a planner that works out the change of each photo on
 * its own, since without a named source zone the shift can differ from photo to photo.
 */
#include "cli/ZoneCommand.h"

#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "clock/ClockSync.h"

namespace chronoscribe {

// The option's name is used only in the message, so the user learns which of two zones was wrong.
std::optional<ZoneOffset> ZoneCommand::parseZone(const QString& option, const QString& text, FILE* err)
{
    QString reason;
    std::optional<ZoneOffset> zone = ZoneOffset::fromText(text, &reason);
    if (!zone)
        std::fprintf(err, "chronoscribe-cli: %s '%s': %s\n", qUtf8Printable(option), qUtf8Printable(text),
                     qUtf8Printable(reason));
    return zone;
}

int ZoneCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeOptions::read(arguments, &options, err) || !arguments.has("--to") || options.positional.isEmpty())
        return CommandLine::refuse(arguments, err);
    // Stays empty without --from, which tells zoneChange to use the photo's own offset.
    std::optional<ZoneOffset> from;
    if (arguments.has("--from") && !(from = parseZone(QStringLiteral("--from"), arguments.value("--from"), err)))
        return 2;
    const std::optional<ZoneOffset> to = parseZone(QStringLiteral("--to"), arguments.value("--to"), err);
    if (!to)
        return 2;
    // The journal's words for the save, as its history shows them.
    options.command = QStringLiteral("zone %1 \u2192 %2")
                          .arg(from ? arguments.value("--from") : QStringLiteral("OffsetTimeOriginal"),
                               arguments.value("--to"));
    // Refers to the zones and options of this method, so it must not outlive the call.
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        ChangeCommand::ClockPlan plan;
        // A photo without offset tags gains them as it is saved (SavePlan).
        for (const auto& item : items) {
            // Adds one entry for each photo in the order of the items; the verbose line below
            // relies on the last entry being this photo's.
            plan.photos.push_back(ClockSync::zoneChange(*item->imageFile(), from, *to, !options.localMovieTimes));
            if (options.verbose && !plan.photos.back().zoneOfTwins.isNull())
                plan.lines << QStringLiteral("%1: zone from its XMP and IPTC dates: %2")
                                  .arg(item->filePath(), plan.photos.back().zoneOfTwins);
        }
        plan.actionName = QStringLiteral("zone");
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
