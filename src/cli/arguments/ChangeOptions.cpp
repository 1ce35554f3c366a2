/*
 * Reads the options shared by the changing commands from the parsed arguments into one options
 * structure. A bad value stops the reading with false, so the structure is then only partly filled
 * and must not be used. The direction, file time mode and targets are written only when their
 * options are given and otherwise keep what the caller's structure held.
 */
#include "cli/arguments/ChangeOptions.h"

#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/PathOptions.h"
#include "settings/AppSettings.h"

#include <QCoreApplication>

namespace chronoscribe {

bool ChangeOptions::parseTargets(const QString& list, int* mask)
{
    // The order must match Dates::targets, because a name's index here picks the bit there.
    static const char* const names[Dates::Count] = {"original", "digitized", "edited"};
    *mask = 0;
    // Spaces around a name are ignored and a repeated name changes nothing. "original, edited"
    // joins the bits at 0 and 2. An empty piece matches no name, so "original," fails as a whole.
    for (const QString& name : list.split(QLatin1Char(','))) {
        const auto* found = std::find_if(std::begin(names), std::end(names),
                                         [&](const char* n) { return name.trimmed() == QLatin1String(n); });
        if (found == std::end(names))
            return false;
        *mask |= Dates::targets[size_t(found - std::begin(names))].bit;
    }
    return *mask != 0;
}

bool ChangeOptions::read(const CommandArguments& arguments, ChangeCommand::Options* options, FILE* err)
{
    options->quiet = arguments.has("--quiet");
    options->verbose = arguments.has("--verbose");
    options->dryRun = arguments.has("--dry-run");
    if (arguments.has("--backward"))
        options->mode = ActionMode::Backward;
    if (arguments.has("--mtime")) {
        const auto mode = ModificationTime::fromName(arguments.value("--mtime"));
        if (!mode) {
            std::fprintf(
                err, "chronoscribe-cli: %s\n",
                qUtf8Printable(QCoreApplication::translate("CommandLine", "--mtime needs now, keep or original")));
            return false;
        }
        options->mtime = *mode;
    }
    if (arguments.has("--targets")) {
        const QString list = arguments.value("--targets");
        if (!parseTargets(list, &options->targetMask)) {
            std::fprintf(err, "chronoscribe-cli: %s\n",
                         qUtf8Printable(QCoreApplication::translate("CommandLine",
                                                                    "'%1' is no list of original, digitized and edited")
                                            .arg(list)));
            return false;
        }
    }
    // The option can only turn this on; without it the saved setting decides.
    options->localMovieTimes = arguments.has("--local-movie-times") || AppSettings().localMovieTimes();
    // Must come before the path options are read, as they add the paths of list files to these
    // arguments.
    options->positional = arguments.positional;
    return PathOptions::read(arguments, &options->positional, &options->walk, err);
}

} // namespace chronoscribe
