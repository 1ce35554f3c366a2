#include "cli/ChangeCommand.h"

#include "cli/ChangeFlow.h"
#include "cli/JournalGate.h"
#include "cli/OneLineText.h"
#include "formats/FileNames.h"
#include "library/PhotoCollector.h"
#include "presentation/OpenErrorTexts.h"

namespace chronoscribe {

bool ChangeCommand::parseTargets(const QString& list, int* mask)
{
    static const char* const names[Dates::Count] = {"original", "digitized", "edited"};
    *mask = 0;
    for (const QString& name : list.split(QLatin1Char(','))) {
        const auto* found = std::find_if(std::begin(names), std::end(names),
                                         [&](const char* n) { return name.trimmed() == QLatin1String(n); });
        if (found == std::end(names))
            return false;
        *mask |= Dates::targets[size_t(found - std::begin(names))].bit;
    }
    return *mask != 0;
}

bool ChangeCommand::takeOption(QStringList* arguments, const QString& name, bool needsValue, bool* found,
                               QString* value, FILE* err)
{
    const QString inlinePrefix = name + QLatin1Char('=');
    for (qsizetype i = 0; i < arguments->size(); ++i) {
        const QString argument = arguments->at(i);
        if (argument == QLatin1String("--"))
            return true;
        const bool inline_ = needsValue && argument.startsWith(inlinePrefix);
        if (argument != name && !inline_)
            continue;
        *found = true;
        arguments->removeAt(i);
        if (!needsValue)
            return true;
        if (inline_) {
            *value = argument.mid(inlinePrefix.size());
            return true;
        }
        if (i >= arguments->size()) {
            std::fprintf(err, "chronoscribe-cli: %s needs a value\n", qUtf8Printable(name));
            return false;
        }
        *value = arguments->takeAt(i);
        return true;
    }
    return true;
}

bool ChangeCommand::parseOptions(const QStringList& arguments, bool allowBackward, Options* options, FILE* err)
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool shortOption = argument == QLatin1String("-q") || argument == QLatin1String("-v");
        if (optionsEnded || (!argument.startsWith(QLatin1String("--")) && !shortOption)) {
            options->positional << argument;
        } else if (argument == QLatin1String("-q") || argument == QLatin1String("--quiet")) {
            options->quiet = true;
        } else if (argument == QLatin1String("-v") || argument == QLatin1String("--verbose")) {
            options->verbose = true;
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--dry-run")) {
            options->dryRun = true;
        } else if (allowBackward && argument == QLatin1String("--backward")) {
            options->mode = ActionMode::Backward;
        } else if (argument == QLatin1String("--mtime") || argument.startsWith(QLatin1String("--mtime="))) {
            const bool inline_ = argument.contains(QLatin1Char('='));
            const QString name = inline_   ? argument.section(QLatin1Char('='), 1)
                : i + 1 < arguments.size() ? arguments[++i]
                                           : QString();
            const auto mode = ModificationTime::fromName(name);
            if (!mode) {
                std::fputs("chronoscribe-cli: --mtime needs now, keep or original\n", err);
                return false;
            }
            options->mtime = *mode;
        } else if (argument == QLatin1String("--targets") || argument.startsWith(QLatin1String("--targets="))) {
            const bool inline_ = argument.contains(QLatin1Char('='));
            if (!inline_ && i + 1 >= arguments.size()) {
                std::fputs("chronoscribe-cli: --targets needs a list such as original,digitized,edited\n", err);
                return false;
            }
            const QString list = inline_ ? argument.section(QLatin1Char('='), 1) : arguments[++i];
            if (!parseTargets(list, &options->targetMask)) {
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

// The photos at the paths, in the order of the paths; what is no photo is named on err.
QStringList ChangeCommand::collectPhotos(const QStringList& paths, FILE* err, bool* anyFailed)
{
    for (const QString& path : paths) {
        if (!FileNames::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", OneLineText::escapedPath(path).constData());
            *anyFailed = true;
        }
    }
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(paths);
    for (const OpenError& info : collected.leftOut) {
        std::fprintf(err, "%s\n", OneLineText::escapedPath(OpenErrorTexts::lineForFile(info)).constData());
        *anyFailed = true;
    }
    return collected.photos;
}

int ChangeCommand::run(const Options& options, const QStringList& paths, FILE* out, FILE* err)
{
    return run(options, paths, Planner(), out, err);
}

int ChangeCommand::run(const Options& options, const QStringList& paths, const Planner& planner, FILE* out, FILE* err)
{
    if (!options.dryRun) {
        if (const int refused = JournalGate::refusal(err))
            return refused;
    }
    bool anyFailed = false;
    const QStringList photos = collectPhotos(paths, err, &anyFailed);
    return ChangeFlow(options, planner, out, err).run(photos, anyFailed);
}

void ChangeCommand::Outcome::add(const Outcome& other)
{
    photos += other.photos;
    dates += other.dates;
    withoutDates += other.withoutDates;
    skipped += other.skipped;
    notSaved += other.notSaved;
    unconfirmed += other.unconfirmed;
    offsetTagPhotos += other.offsetTagPhotos;
}

} // namespace chronoscribe
