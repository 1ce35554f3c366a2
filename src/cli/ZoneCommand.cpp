#include "cli/ZoneCommand.h"

#include "cli/ChangeCommand.h"
#include "clock/ClockSync.h"

namespace chronoscribe {

namespace {
constexpr const char* usage = "usage: chronoscribe-cli zone [--from ZONE] --to ZONE "
                              "[--targets original,digitized,edited] [--dry-run] [-q|-v] PATH...\n"
                              "  ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo\n";
}

std::optional<ZoneOffset> ZoneCommand::parseZone(const QString& option, const QString& text, FILE* err)
{
    QString reason;
    std::optional<ZoneOffset> zone = ZoneOffset::fromText(text, &reason);
    if (!zone)
        std::fprintf(err, "chronoscribe-cli: %s '%s': %s\n", qUtf8Printable(option), qUtf8Printable(text),
                     qUtf8Printable(reason));
    return zone;
}

int ZoneCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    QStringList rest = arguments;
    bool hasFrom = false, hasTo = false;
    QString fromText, toText;
    ChangeCommand::Options options;
    if (!ChangeCommand::takeOption(&rest, QStringLiteral("--from"), true, &hasFrom, &fromText, err)
        || !ChangeCommand::takeOption(&rest, QStringLiteral("--to"), true, &hasTo, &toText, err)
        || !ChangeCommand::parseOptions(rest, false, &options, err) || !hasTo || options.positional.isEmpty()) {
        std::fputs(usage, err);
        return 2;
    }
    std::optional<ZoneOffset> from;
    if (hasFrom && !(from = parseZone(QStringLiteral("--from"), fromText, err)))
        return 2;
    const std::optional<ZoneOffset> to = parseZone(QStringLiteral("--to"), toText, err);
    if (!to)
        return 2;
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE*) {
        ChangeCommand::ClockPlan plan;
        for (const auto& item : items)
            plan.photos.push_back(ClockSync::zoneChange(*item->imageFile(), from, *to));
        plan.actionName = QStringLiteral("zone");
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
