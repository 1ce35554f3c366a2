/*
 * Gives each photo a date of its own, taken from its name, its modification time or another of its
 * dates. The arguments are first boiled down to one function, the dating, which maps a list of
 * photos to their dates. runDated then wraps that function in a planner, which ChangeCommand::run
 * is given along with the paths. The planner names the photos that get no date and turns the
 * others into changes and added dates.
 */
#include "cli/SetFromCommand.h"

#include "changes/FileNameDates.h"
#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/output/OneLineText.h"

#include <QCoreApplication>

namespace chronoscribe {

namespace {
std::optional<int> sourceDate(const QString& name)
{
    // The names stand in the order of the date indexes, since the position is what is returned:
    // digitized gives 1. A name that is not listed gives nothing, which run reports as a bad
    // argument.
    static const char* const names[Dates::Count] = {"original", "digitized", "edited"};
    for (int date = 0; date < Dates::Count; ++date) {
        if (name == QLatin1String(names[date]))
            return date;
    }
    return std::nullopt;
}

// What -v tells of a photo besides its dates.
QString noteOf(const ElsewhereDates::Dated& dated)
{
    // At most one note is given, and that of the day alone comes first. No note is a null string,
    // which runDated tests for.
    if (dated.dayOnly)
        return QCoreApplication::translate("CommandLine",
                                           "the name gives the day alone: each date keeps its time, else 00:00:00");
    if (!dated.utcReadIn.isNull())
        return QCoreApplication::translate("CommandLine", "the name's clock is UTC: read at %1").arg(dated.utcReadIn);
    return {};
}
}

// --pattern counts although it is no source by itself. Given alone it thus reaches run, which
// refuses it, instead of being taken for a set to a typed date-time.
bool SetFromCommand::takes(const CommandArguments& arguments)
{
    return arguments.has("--from-name") || arguments.has("--from-mtime") || arguments.has("--from")
        || arguments.has("--pattern");
}

int SetFromCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    const int sources = int(arguments.has("--from-name")) + int(arguments.has("--from-mtime"))
        + int(arguments.has("--from"));
    ChangeCommand::Options options;
    // Exactly one source is allowed, and a pattern only with --from-name: --from-name with
    // --from-mtime makes 2 and is refused before the other options are read.
    if (sources != 1 || (arguments.has("--pattern") && !arguments.has("--from-name"))
        || !ChangeOptions::read(arguments, &options, err) || options.positional.isEmpty())
        return CommandLine::refuse(arguments, err);
    // Taken out into a plain value so that each dating below can hold a copy of it.
    const int mask = options.targetMask;
    Dating dating;
    if (arguments.has("--from-name")) {
        const QString pattern = arguments.value("--pattern");
        QString error;
        // The pattern is checked here once, before any photo is dated, so that a bad one ends the
        // command with 2 and a single message.
        if (arguments.has("--pattern") && !FileNameDates::isValidPattern(pattern, &error)) {
            std::fprintf(err, "chronoscribe-cli: %s\n",
                         qUtf8Printable(QCoreApplication::translate("CommandLine", "'%1' is no pattern of a name: %2")
                                            .arg(QString::fromUtf8(OneLineText::escapedUtf8(pattern)), error)));
            return 2;
        }
        options.command = arguments.has("--pattern") ? QStringLiteral("set --from-name --pattern ") + pattern
                                                     : QStringLiteral("set --from-name");
        // The outer lambda copies pattern and mask because it is called from runDated, when the
        // pattern of this block is gone. The inner one refers to those copies while ofEach runs.
        dating = [=](const MultiFileEngine::ItemList& items) {
            return ElsewhereDates::ofEach(
                items, [&](const PhotoItem& item) { return ElsewhereDates::fromName(item, pattern, mask); });
        };
    } else if (arguments.has("--from-mtime")) {
        options.command = QStringLiteral("set --from-mtime");
        dating = [=](const MultiFileEngine::ItemList& items) {
            return ElsewhereDates::ofEach(
                items, [&](const PhotoItem& item) { return ElsewhereDates::fromModificationTime(item, mask); });
        };
    } else {
        const QString name = arguments.value("--from");
        const std::optional<int> source = sourceDate(name);
        // The dating below dereferences source without asking again, so an unknown name has to end
        // here.
        if (!source) {
            std::fprintf(err, "chronoscribe-cli: %s\n",
                         qUtf8Printable(QCoreApplication::translate(
                                            "CommandLine", "--from needs original, digitized or edited, not '%1'")
                                            .arg(QString::fromUtf8(OneLineText::escapedUtf8(name)))));
            return 2;
        }
        options.command = QStringLiteral("set --from ") + name;
        dating = [=](const MultiFileEngine::ItemList& items) {
            return ElsewhereDates::ofEach(
                items, [&](const PhotoItem& item) { return ElsewhereDates::fromDate(item, *source, mask); });
        };
    }
    return runDated(options, dating, out, err);
}

int SetFromCommand::runDated(const ChangeCommand::Options& given, const Dating& dating, FILE* out, FILE* err)
{
    // A copy, because the mode is set on it while the caller's options stay as they are.
    ChangeCommand::Options options = given;
    options.mode = ActionMode::SetTime; // each photo is set, not shifted
    // Captures by reference, which holds because ChangeCommand::run is called while the locals of
    // this method are alive. Reasons go to the stream the planner is handed, notes to out.
    const auto planner = [&](const MultiFileEngine::ItemList& items, FILE* errors) {
        const std::vector<ElsewhereDates::Dated> dated = dating(items);
        for (const ElsewhereDates::Dated& photo : dated) {
            // A photo without the dates to set is counted among those holding none.
            if (photo.reason != ElsewhereDates::Reason::None && photo.reason != ElsewhereDates::Reason::NoTargetedDates)
                std::fprintf(errors, "%s: %s\n", OneLineText::escapedPath(photo.change.path).constData(),
                             ElsewhereDates::reasonText(photo.reason));
            const QString note = noteOf(photo);
            // --quiet wins over --verbose when both are given, and a photo that got no date has
            // its reason printed but not its note.
            if (photo.isDated() && options.verbose && !options.quiet && !note.isNull())
                std::fprintf(out, "%s: %s\n", OneLineText::escapedPath(photo.change.path).constData(),
                             OneLineText::escapedUtf8(note).constData());
        }
        ChangeCommand::ClockPlan plan;
        plan.photos = ElsewhereDates::changesOf(dated);
        for (const ElsewhereDates::Dated& photo : dated) {
            // Collects the dates this photo lacks and is to be given. A null entry in missing adds
            // nothing, and a photo without a single addition gets no entry in the plan.
            AddedDates added;
            for (int date = 0; date < Dates::Count; ++date) {
                if (!photo.missing[size_t(date)].isNull())
                    added.set(AddedDates::dateTimeOf(date), photo.missing[size_t(date)].toLatin1());
            }
            if (!added.isEmpty())
                plan.additions.emplace(photo.change.path, added);
        }
        plan.actionName = options.command;
        // A plan is returned in every case, even when no photo got a date.
        return std::optional(plan);
    };
    return ChangeCommand::run(options, options.positional, planner, out, err);
}

} // namespace chronoscribe
