/*
 * Writes a window's save as one line of text for the journal, and reads such a line back to show
 * it in the user's language. make() and parse() mirror each other through the same separators.
 * shown() tries parse() first and translates the steps one by one; a command that parse() refuses
 * is looked up whole, as a single step. The stored text stays untranslated, so a journal reads the
 * same whatever language is set.
 */
#include "journal/WindowSaveCommand.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace chronoscribe {

namespace {
// These four texts are a stored format: with one changed, parse() no longer understands the
// commands already in a journal.
const QString prefix = QStringLiteral("window save: ");
const QString partSeparator = QStringLiteral(" | ");
const QString listSeparator = QStringLiteral("; ");
const QString range = QStringLiteral(" \u2026 ");


// The words of a step, longest first where one begins another, and how the
// windows say them: words that end in a space take what follows as %1, the
// others are the whole step.
struct StepWords {
    const char* words;
    // QT_TRANSLATE_NOOP just marks this text for the translation tools; shownStep() translates it
    // at each call, in the language set by then.
    const char* shown;
};
// The first match wins. Were "set " above "set --from ", the step "set --from X" would be shown as
// "set to --from X".
constexpr StepWords stepWords[] = {
    {"shift --backward ", QT_TRANSLATE_NOOP("SaveJournal", "shift back by %1")},
    {"shift ", QT_TRANSLATE_NOOP("SaveJournal", "shift by %1")},
    {"set --from-name --pattern ", QT_TRANSLATE_NOOP("SaveJournal", "dates from the file names, pattern %1")},
    {"set --from-name", QT_TRANSLATE_NOOP("SaveJournal", "dates from the file names")},
    {"set --from-mtime", QT_TRANSLATE_NOOP("SaveJournal", "dates from the modification times")},
    {"set --from ", QT_TRANSLATE_NOOP("SaveJournal", "dates from another date: %1")},
    {"set ", QT_TRANSLATE_NOOP("SaveJournal", "set to %1")},
    {"spread ", QT_TRANSLATE_NOOP("SaveJournal", "times spread: %1")},
    {"zone ", QT_TRANSLATE_NOOP("SaveJournal", "time zone %1")},
    {"sync to reference ", QT_TRANSLATE_NOOP("SaveJournal", "synchronized with reference photo %1")},
    {"sync to GPS time, zone ", QT_TRANSLATE_NOOP("SaveJournal", "synchronized with GPS time, zone %1")},
    {"sync to GPS time", QT_TRANSLATE_NOOP("SaveJournal", "synchronized with GPS time")},
    {"paste", QT_TRANSLATE_NOOP("SaveJournal", "pasted dates")},
    {"revert", QT_TRANSLATE_NOOP("SaveJournal", "back to the saved dates")},
    // The journal's own saves, as the command line and the windows make them.
    {"undo ", QT_TRANSLATE_NOOP("SaveJournal", "undo of save %1")},
    {"redo ", QT_TRANSLATE_NOOP("SaveJournal", "redo of save %1")},
    {"recover --complete ", QT_TRANSLATE_NOOP("SaveJournal", "completion of interrupted save %1")},
    {"recover --roll-back ", QT_TRANSLATE_NOOP("SaveJournal", "roll-back of interrupted save %1")},
};
}

namespace {
QString withPhotos(const QString& what, const QString& first, const QString& last)
{
    if (first.isEmpty())
        return what;
    // arg() with two arguments fills both places in one pass, so a "%2" within the first file name
    // is left as it is.
    const QString photos = first == last ? first : QCoreApplication::translate("SaveJournal", "%1 to %2").arg(first, last);
    return what + QStringLiteral(" (") + photos + QLatin1Char(')');
}
}

QString WindowSaveCommand::make(const QStringList& steps, const QStringList& paths)
{
    // With one of the two present the full form is written, its empty parts included: the step
    // "paste" without photos gives "window save: paste |  | ", which parse() still splits into
    // three.
    if (steps.isEmpty() && paths.isEmpty())
        return QStringLiteral("window save");
    QStringList folders;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).path();
        // Each folder is named once, in the order the photos first reach it.
        if (!folders.contains(folder))
            folders << folder;
    }
    const QString first = paths.isEmpty() ? QString() : QFileInfo(paths.front()).fileName();
    const QString last = paths.size() > 1 ? QFileInfo(paths.back()).fileName() : first;
    return prefix + steps.join(listSeparator) + partSeparator + placesText(first, last, folders);
}

// a.jpg from /x and a.jpg from /y give "a.jpg … a.jpg | /x; /y"; a.jpg alone gives "a.jpg | /x".
QString WindowSaveCommand::placesText(const QString& first, const QString& last, const QStringList& folders)
{
    // Two photos of one name are in two folders.
    const QString photos = first == last && folders.size() <= 1 ? first : first + range + last;
    return photos + partSeparator + folders.join(listSeparator);
}

std::optional<WindowSaveCommand::Parts> WindowSaveCommand::parse(const QString& command)
{
    if (!command.startsWith(prefix))
        return std::nullopt;
    const QStringList pieces = command.mid(prefix.size()).split(partSeparator);
    // Steps, photos and folders make three pieces. A step, name or folder that holds " | " makes
    // more, and the command is refused rather than split in the wrong place.
    if (pieces.size() != 3)
        return std::nullopt;
    Parts parts;
    // Splitting an empty text gives a list of one empty string, not an empty list, hence the case
    // of its own here and for the folders.
    parts.steps = pieces[0].isEmpty() ? QStringList() : pieces[0].split(listSeparator);
    const QStringList names = pieces[1].split(range);
    if (names.size() > 2)
        return std::nullopt;
    // split() returns at least one piece, so front() and back() exist; with a single name they are
    // the same piece, and last equals first.
    parts.first = names.front();
    parts.last = names.back();
    parts.folders = pieces[2].isEmpty() ? QStringList() : pieces[2].split(listSeparator);
    return parts;
}

QString WindowSaveCommand::shownStep(const QString& step)
{
    for (const StepWords& words : stepWords) {
        const QLatin1String start(words.words);
        const QString shown = QCoreApplication::translate("SaveJournal", words.shown);
        // The closing space decides how an entry matches: "zone " takes the start of a step and
        // passes on the rest, while "paste" must be the whole step.
        if (start.endsWith(' ') && step.startsWith(start))
            return shown.arg(step.mid(start.size()));
        if (step == start)
            return shown;
    }
    // A step the table does not know is shown as it was recorded.
    return step;
}

QString WindowSaveCommand::shown(const QString& command)
{
    const std::optional<Parts> parts = parse(command);
    if (!parts)
        return shownStep(command);
    QStringList steps;
    for (const QString& step : parts->steps)
        steps << shownStep(step);
    // A save with photos but no steps still needs words before its photos.
    const QString what = steps.isEmpty() ? QCoreApplication::translate("SaveJournal", "saved from a window") : steps.join(listSeparator);
    return withPhotos(what, parts->first, parts->last);
}

QString WindowSaveCommand::shown(const QString& command, const QString& first, const QString& last)
{
    // The names passed in serve commands that hold none: "undo 12" with a.jpg and c.jpg becomes
    // "undo of save 12 (a.jpg to c.jpg)" in English. A window's save keeps the names in its own
    // text.
    return parse(command) ? shown(command) : withPhotos(shownStep(command), first, last);
}

} // namespace chronoscribe
