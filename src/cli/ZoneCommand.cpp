#include "cli/ZoneCommand.h"

#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "clock/ClockSync.h"

#include <algorithm>

namespace chronoscribe {

std::optional<ZoneOffset> ZoneCommand::parseZone(const QString& option, const QString& text, FILE* err)
{
    QString reason;
    std::optional<ZoneOffset> zone = ZoneOffset::fromText(text, &reason);
    if (!zone)
        std::fprintf(err, "chronoscribe-cli: %s '%s': %s\n", qUtf8Printable(option), qUtf8Printable(text),
                     qUtf8Printable(reason));
    return zone;
}

namespace {
// The zone a photo's clock ran in is named (--from), so a photo without
// offset tags gains them, for each date it holds, in the new zone at its
// moment.
void addOffsetTags(const PhotoItem& item, const ZoneOffset& from, const ZoneOffset& to, PhotoClockChange* change,
                   std::map<QString, AddedDates>* additions)
{
    const auto noTag = std::find(change->notes.begin(), change->notes.end(), ClockNote::NoOffsetTag);
    if (!change->interval || noTag == change->notes.end())
        return;
    const QString& original = item.dateString(Dates::Original);
    const QDateTime local = QDateTime::fromString(original, QStringLiteral("yyyy:MM:dd HH:mm:ss"));
    const std::optional<int> fromSeconds = local.isValid() ? from.secondsEastAtLocal(original) : std::nullopt;
    if (local.isValid() && !fromSeconds)
        return;
    const QDateTime utc(local.date(), local.time(), Qt::UTC);
    const int toSeconds = fromSeconds ? to.secondsEastAtInstant(double(utc.toSecsSinceEpoch() - *fromSeconds) * 1000.0)
                                      : to.secondsEastAtInstant(0);
    const QByteArray text = ZoneOffset::offsetText(toSeconds).toLatin1();
    AddedDates added;
    for (int date = 0; date < Dates::Count && !text.isEmpty(); ++date) {
        if (item.hasDate(date))
            added.set(AddedDates::offsetOf(date), text);
    }
    if (added.isEmpty())
        return;
    change->notes.erase(noTag);
    additions->emplace(change->path, added);
}
}

int ZoneCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeOptions::read(arguments, &options, err) || !arguments.has("--to") || options.positional.isEmpty())
        return CommandLine::refuse(arguments, err);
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
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        ChangeCommand::ClockPlan plan;
        for (const auto& item : items) {
            plan.photos.push_back(ClockSync::zoneChange(*item->imageFile(), from, *to, !options.localMovieTimes));
            if (from)
                addOffsetTags(*item, *from, *to, &plan.photos.back(), &plan.additions);
        }
        plan.actionName = QStringLiteral("zone");
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
