/*
 * Holds the command line's commands, options and help texts as data and answers lookups in them. A
 * command's forms name their options by text alone; option() turns such a name into a row of
 * options(), preferring a row that belongs to the command. optionsOf() gathers the rows of a
 * command's forms, and a name typed by the user is searched for in that list only. The tables are
 * built on first use and stay unchanged until the program ends, so pointers to their rows may be
 * kept. Texts are stored untranslated, and translated() looks them up when they are to be shown.
 */
#include "cli/arguments/CommandTable.h"

#include "cli/DatesCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/InfoCommand.h"
#include "cli/RecoverCommand.h"
#include "cli/RenameCommand.h"
#include "cli/SetCommand.h"
#include "cli/ShiftCommand.h"
#include "cli/SpreadCommand.h"
#include "cli/SyncCommand.h"
#include "cli/UndoCommand.h"
#include "cli/ZoneCommand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>

namespace chronoscribe {

namespace {
using Shown = CommandForm::Shown;

// Used for the row in options() and for the one optionsOf() appends, so the two agree.
// CommandLine::run asks for "--help" with a literal of its own, which has to change along with
// this.
constexpr const char* helpOption = "--help";

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves it as it is; the
// lookup comes later, in translated(), when a translator can be installed. The text itself is the
// key, so an edit here leaves it without its translations until they are redone.
const char* const zoneNote = QT_TRANSLATE_NOOP(
    "CommandLine", "ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo");
// Listed by zone alone. The adjacent literals join into one message, so each piece but the last
// has to end with its own space.
const char* const zoneRuleNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A zone change keeps every moment: the clock texts move by the difference of the zones, the offset tags and "
    "the offsets written in XMP and IPTC dates name the new zone, and dates in UTC stay as they are.");
// set lists this before zoneNote, which explains the ZONE named here.
const char* const setZoneNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "The date-time is the photo's local time. A movie's header times are UTC by their format: they get the same "
    "moment in UTC, the date-time read in ZONE (by default the system's zone).");
// Notes belong to a command, not to one of its forms. Only the first form of set takes --zone, so
// the text itself has to name the option it depends on.
const char* const setAddsNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A targeted date a photo lacks is added, and its XMP twin with it where the photo or its sidecar has an XMP "
    "packet. Offset tags are added only with --zone: the computer's zone would be a guess. No sub-seconds are "
    "added, since the date-time has none. A hard-linked photo is not rewritten: copy it first.");
// Goes with the [.FF] in the argument text of set's first form; a change to that syntax needs one
// here too.
const char* const setFractionNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "A fraction of a second (.FF) goes into the sub-second tag each targeted date has (SubSecTimeOriginal, "
    "SubSecTimeDigitized, SubSecTime), in the digits the tag holds: .5 into a two-digit tag is 50. A photo whose "
    "tag holds too few digits for the fraction is named and left; a photo without the tag gains none.");
// Explains -q, -v, --dry-run and --mtime, which changing() adds, so it is listed by the commands
// whose forms are built with changing(), and by notes(). The exit codes are prose only: the table
// neither stores nor checks them, and CommandLine::run passes on what the command's function
// returns, so a change there needs one here.
const char* const changeNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and new dates) "
    "and exit with 0 when everything was done, 1 when anything failed, 2 for bad arguments; with --dry-run -v they "
    "also list every span they would write (file, offset, source, old and new text). --mtime sets the modification "
    "time of a saved photo: now (the default), keep (the time it had) or original (its new DateTimeOriginal)");
// Listed by the commands that save, undo, redo or recover, and by notes(); dates, info and history
// go without it.
const char* const journalNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe) before a photo is "
    "written. While an interrupted save is not resolved, shift, set, sync, zone and undo write nothing and exit "
    "with 3; a save that is still running elsewhere is no interrupted one.");

// The per cent signs are template syntax for the reader, not format directives. CommandLine writes
// the help with fwrite, so they pass through it as they stand; used as a printf format, the same
// text would be misread.
const char* const renameNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "TEMPLATE names a photo after its DateTimeOriginal (else its DateTimeDigitized, else its DateTime): %Y (4 "
    "digits), %m, %d, %H, %M, %S (2 digits each), %f (the digits of SubSecTimeOriginal, 0 without), %c (_2, _3 "
    "... for photos that would get the same name; at the end when the template has none), %% (a %); the extension "
    "is kept. The files of the photo's name with another extension (RAW+JPEG pairs) and its XMP sidecars are "
    "renamed with it. A new name is never that of a file there is; a name that would leave the folder or is over "
    "255 bytes is refused. The rename is one save in the journal: undo puts the names back.");
// Stands in for changeNote with rename, whose -v and --dry-run report names instead of dates and
// which takes neither --targets nor --mtime.
const char* const renameStatusNote = QT_TRANSLATE_NOOP(
    "CommandLine",
    "rename prints one summary line (-q: none; -v: also each file with its old and new name; --dry-run: each "
    "rename it would make, and renames nothing) and exits with 0 when everything was done, 1 when anything "
    "failed or was refused, 2 for bad arguments and 3 while an interrupted save is not resolved.");

// The options of every command that takes paths, after its own.
std::vector<CommandForm::Option> walking(std::vector<CommandForm::Option> own)
{
    // The order matters, as the usage line names the options in the order of the form. A short
    // name will do here, since option() matches either: "-@" finds the row of --files-from and
    // "-0" that of --null.
    own.insert(own.end(), {{"-@"}, {"-0"}, {"--hidden"}, {"--no-recurse"}, {"--ext"}});
    return own;
}

// The options of every command that saves a change, after its own.
std::vector<CommandForm::Option> changing(std::vector<CommandForm::Option> own)
{
    // -v has to come right after -q, because Alternative joins it to the option before it. The
    // walking options follow last, so shift ends up with --backward, --targets, --mtime,
    // --dry-run, -q, -v, -@, -0, --hidden, --no-recurse, --ext.
    own.insert(own.end(), {{"--targets"}, {"--mtime"}, {"--dry-run"}, {"-q"}, {"-v", Shown::Alternative}});
    return walking(own);
}

// Matches whole names with their case: for the verbose row "--verbose" and "-v" fit, "--verb" and
// "-V" do not. A row without a short name holds null there, which is tested before the comparison.
bool named(const OptionSpec& option, const QString& name)
{
    return name == QLatin1String(option.name) || (option.shortName && name == QLatin1String(option.shortName));
}
}

// The rows are filled by position (name, short name, value, needs, help, offers, command), so a
// field left out in the middle needs its nullptr. The value decides how CommandLine::parse reads
// the option: null makes it a flag that takes nothing, anything else makes it use the text after
// "=" or the next argument. With --mtime as the last argument the message reads "--mtime needs
// now, keep or original"; --to has no such text and gets "--to needs a value".
const std::vector<OptionSpec>& CommandTable::options()
{
    // A name may occur twice when one of the rows names its command at the end: --from has a
    // general row, which zone uses, and one for set; --dry-run and --verbose have one each for
    // rename. Of two general rows with the same name, the lookup would find only the first.
    static const std::vector<OptionSpec> table = {
        {"--all", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "every date a photo holds, one per line: source, name and text")},
        {"--backward", nullptr, nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "shift to earlier times")},
        {"--targets", nullptr, "original,digitized,edited",
         QT_TRANSLATE_NOOP("CommandLine", "a list such as original,digitized,edited"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "change only the dates named, separated by commas: original (DateTimeOriginal), digitized "
                           "(DateTimeDigitized) and edited (DateTime); without it, all three"),
         "original digitized edited"},
        {"--mtime", nullptr, "now|keep|original", QT_TRANSLATE_NOOP("CommandLine", "now, keep or original"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "the modification time of a saved photo: now (the default), keep (the time it had) or "
                           "original (its new DateTimeOriginal)"),
         "now keep original"},
        {"--dry-run", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "check and report what would change, and write nothing; with -v also every span it would "
                           "write (file, offset, source, old and new text)")},
        {"--quiet", "-q", nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "print no summary line")},
        {"--verbose", "-v", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "also print each photo with its old and new dates")},
        {"--reference", nullptr, "PHOTO", nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "the photo whose DateTimeOriginal is to become the moment given"), "file"},
        {"--camera", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "only the photos of PHOTO's camera (Make, Model and serial number)")},
        {"--gps", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "each camera's median clock error against the GPS time of its photos")},
        {"--zone", nullptr, "ZONE", nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "the zone of the clock of a photo without an offset tag"), "zone"},
        {"--local-movie-times", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "the movies' header times are the camera's local clock, as some cameras write them, not "
                           "UTC (also the setting MovieTimesAreLocal)")},
        {"--from", nullptr, "ZONE", nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "the zone the camera's clock was set for (by default each photo's OffsetTimeOriginal)"),
         "zone"},
        {"--to", nullptr, "ZONE", nullptr, QT_TRANSLATE_NOOP("CommandLine", "the zone the photos were taken in"),
         "zone"},
        {"--files-from", "-@", "FILE", nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "also the paths FILE lists, one a line; - reads them from the standard input"),
         "file"},
        {"--null", "-0", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "the paths of the lists are separated by NUL bytes, not by lines")},
        {"--hidden", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP(
             "CommandLine",
             "also the files and folders whose names begin with a dot, which a folder's walk leaves out")},
        {"--no-recurse", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "only the photos in a folder named, none of the folders below it")},
        {"--ext", nullptr, "LIST", nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "only the files of these extensions in the folders, separated by commas (jpg,cr2); a "
                           "file named is always taken"),
         "extensions"},
        {"--json", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "print JSON: one object for each photo or save, each date with its source, text and zone "
                           "where known, and plain numbers")},
        {"--csv", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "print comma-separated values under a line of column names")},
        {"--complete", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "finish the interrupted save: every photo gets all of its new dates")},
        {"--roll-back", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "put every photo of the interrupted save back as it was")},
        {"--from-name", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "each photo gets the date and time its file name gives, as cameras, phones and messengers "
                           "name their files (IMG_20230714_150200.jpg); a name that gives the day alone keeps each "
                           "date's time, else 00:00:00")},
        {"--pattern", nullptr, "PATTERN", nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "read the names by this pattern instead: %Y (4 digits), %m, %d, %H, %M, %S (2 digits "
                           "each), %f (fractions of a second), * (anything), %% (a %); it matches the whole name or "
                           "the name without its extension")},
        {"--from-mtime", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "each photo gets the modification time of its file")},
        {"--from", nullptr, "original|digitized|edited",
         QT_TRANSLATE_NOOP("CommandLine", "original, digitized or edited"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "each photo's other dates get this date of its own (with --targets: the dates named)"),
         "original digitized edited", "set"},
        {"--order", nullptr, "name|given", QT_TRANSLATE_NOOP("CommandLine", "name or given"),
         QT_TRANSLATE_NOOP("CommandLine",
                           "the order of the photos: name (the default: as names count, IMG_2 before IMG_10) or "
                           "given (the order of the paths)"),
         "name given"},
        {"--template", nullptr, "TEMPLATE", "a template such as %Y%m%d_%H%M%S",
         QT_TRANSLATE_NOOP("CommandLine", "the new name of each photo, made of its date (see below)")},
        {"--dry-run", nullptr, nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "list every rename it would make (old and new path), and rename nothing"),
         nullptr, "rename"},
        {"--verbose", "-v", nullptr, nullptr,
         QT_TRANSLATE_NOOP("CommandLine", "also print each file renamed with its old and new path"), nullptr,
         "rename"},
        {"--forget", nullptr, "ID", nullptr,
         QT_TRANSLATE_NOOP("CommandLine",
                           "let a damaged record that reads as this save go, once its photos are checked")},
        {helpOption, "-h", nullptr, nullptr, QT_TRANSLATE_NOOP("CommandLine", "print this help")},
    };
    // The same object on each call, which optionsOf() relies on when it tells rows apart by their
    // addresses.
    return table;
}

// The forms describe a command for its usage and decide which options it takes, but they are not
// enforced one by one. The parser accepts an option that stands in any form of the command, so
// "set --zone ZONE --from-name" parses although no single form has both, and a missing Required
// option goes unnoticed there. Such checks are left to the command's function, which gets the
// parsed arguments.
const std::vector<CommandSpec>& CommandTable::commands()
{
    // The last field, what a shell offers, is "file" when left out, which suits the commands that
    // take paths or a file. history, redo and recover take no other arguments and have to say
    // nullptr; undo takes the id of a save. undo and redo share a class but have a function each.
    static const std::vector<CommandSpec> table = {
        {"dates",
         {{walking({{"--all"}, {"--json"}, {"--csv", Shown::Alternative}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "list the DateTimeOriginal, DateTimeDigitized and DateTime of photos (--all: every date "
                             "a photo holds, one per line: source, name and text)")}},
         {},
         DatesCommand::run},
        {"info",
         {{{{"--json"}},
           "FILE",
           QT_TRANSLATE_NOOP("CommandLine", "list the metadata of a photo as the information window shows it")}},
         {},
         InfoCommand::run},
        {"shift",
         {{changing({{"--backward"}}), "Y:M:D H:M:S PATH...",
           QT_TRANSLATE_NOOP("CommandLine", "shift the dates of photos by an interval and save them in place")}},
         {changeNote, journalNote},
         ShiftCommand::run},
        {"set",
         {{changing({{"--zone"}, {"--local-movie-times"}}), "\"YYYY:MM:DD HH:MM:SS[.FF]\" PATH...",
           QT_TRANSLATE_NOOP("CommandLine", "set the dates of photos to one date-time and save them in place")},
          {changing({{"--from-name", Shown::Required}, {"--pattern"}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "set the dates of each photo to the date its file name gives; a photo whose name gives "
                             "none is named and left")},
          {changing({{"--from-mtime", Shown::Required}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine", "set the dates of each photo to the modification time of its file")},
          {changing({{"--from", Shown::Required}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "copy one date of each photo to its other dates; a photo without that date is named and "
                             "left")}},
         {setZoneNote, setAddsNote, setFractionNote, zoneNote, changeNote, journalNote},
         SetCommand::run},
        {"spread",
         {{changing({{"--order"}}), "\"START\" \"END\" PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "give the photos times spread evenly from START to END (YYYY:MM:DD HH:MM:SS), the first "
                             "START and the last END, and save them in place")}},
         {changeNote, journalNote},
         SpreadCommand::run},
        {"sync",
         {{changing({{"--reference", Shown::Required}, {"--camera"}}), "\"YYYY:MM:DD HH:MM:SS\" PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "move the photos by the interval that takes PHOTO's DateTimeOriginal to the moment "
                             "given (--camera: only the photos of PHOTO's camera)")},
          {changing({{"--gps", Shown::Required}, {"--zone"}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "move each camera's photos by its median clock error against their GPS time (the clock "
                             "read in each photo's offset tag, else in ZONE)")}},
         {zoneNote, changeNote, journalNote},
         SyncCommand::run},
        {"zone",
         {{changing({{"--from"}, {"--to", Shown::Required}, {"--local-movie-times"}}), "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "move the dates from the zone the clock was set for (by default each photo's "
                             "OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags")}},
         {zoneNote, zoneRuleNote, changeNote, journalNote},
         ZoneCommand::run},
        {"rename",
         {{walking({{"--template", Shown::Required},
                    {"--local-movie-times"},
                    {"--dry-run"},
                    {"-q"},
                    {"-v", Shown::Alternative}}),
           "PATH...",
           QT_TRANSLATE_NOOP("CommandLine",
                             "rename photos after their dates, with their companions and sidecars, as one save")}},
         {renameNote, renameStatusNote, journalNote},
         RenameCommand::run},
        {"history",
         {{{{"--json"}},
           "",
           QT_TRANSLATE_NOOP("CommandLine", "list the saves in the journal, newest first: id, when, command, photos")}},
         {},
         HistoryCommand::run,
         nullptr},
        {"undo",
         {{{},
           "[ID]",
           QT_TRANSLATE_NOOP("CommandLine",
                             "put back the dates of the most recent save not undone yet, or of the one named; a photo "
                             "changed since "
                             "is named and left as it is")}},
         {journalNote},
         UndoCommand::run,
         "save"},
        {"redo",
         {{{},
           "",
           QT_TRANSLATE_NOOP("CommandLine",
                             "write again the dates of the save undone last, unless a save came after that undo")}},
         {journalNote},
         UndoCommand::redo,
         nullptr},
        {"recover",
         {{{{"--complete"}, {"--roll-back", Shown::Alternative}},
           "",
           QT_TRANSLATE_NOOP("CommandLine",
                             "describe a save that was interrupted, finish it, or put every photo of it back as it "
                             "was; a save still in progress in another process is named and left alone, and the "
                             "exit status is then 4")},
          {{{"--forget", Shown::Required}},
           "",
           QT_TRANSLATE_NOOP("CommandLine",
                             "let a damaged record of the journal go, which otherwise stops every save; check the "
                             "photos it may have written first")}},
         {journalNote},
         RecoverCommand::run,
         nullptr},
    };
    // Lookups hand out addresses of these rows, so the table must stay const and static.
    return table;
}

const std::vector<const char*>& CommandTable::notes()
{
    // The same constants the commands list, so a paragraph is edited in one place for both the
    // command's own help and the list of commands.
    static const std::vector<const char*> paragraphs = {zoneNote, changeNote, journalNote};
    return paragraphs;
}

// Finds a command by its exact name; an abbreviation such as "ren" or an unknown name gives null,
// which the caller has to test before using the result.
const CommandSpec* CommandTable::command(const QString& name)
{
    const auto& table = commands();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const CommandSpec& command) { return name == QLatin1String(command.name); });
    // The end iterator must not be dereferenced, so it becomes null here; a match becomes a plain
    // pointer into the static table.
    return found == table.end() ? nullptr : &*found;
}

// Resolves a name the table's own code uses, long or short, in two passes: first the rows of the
// given command, then the general ones. For "--from", set gets the row with
// original|digitized|edited, while zone has no row of its own and gets the one with ZONE. The
// order of the two rows in the table makes no difference.
const OptionSpec& CommandTable::option(const char* name, const char* command)
{
    const auto& table = options();
    const auto find = [&](bool own) {
        return std::find_if(table.begin(), table.end(), [&](const OptionSpec& option) {
            // The contents are compared, as equal literals need not share an address. Both
            // pointers are tested first because strcmp must not get null; without a command the
            // first pass therefore matches nothing. The second pass skips rows that belong to some
            // command, so one command's special option is never handed to another.
            const bool forCommand = own ? command && option.command && std::strcmp(option.command, command) == 0
                                        : !option.command;
            return forCommand
                && (std::strcmp(option.name, name) == 0
                    || (option.shortName && std::strcmp(option.shortName, name) == 0));
        });
    };
    const auto own = find(true);
    // The general search is dereferenced without a test, so the name must have a general row or
    // one of this command's own. A new option in a form therefore needs its row in options()
    // first. Names typed by the user go through the other overload, which can answer null.
    return own != table.end() ? *own : *find(false);
}

// Merges the options of a command's forms, each row once, at the place where it first appears. For
// set the first form brings 12 (two of its own, five from changing(), five from walking()), the
// second adds --from-name and --pattern, the third --from-mtime and the fourth --from; with --help
// that makes 17.
std::vector<const OptionSpec*> CommandTable::optionsOf(const CommandSpec& command)
{
    std::vector<const OptionSpec*> taken;
    for (const CommandForm& form : command.forms) {
        for (const CommandForm::Option& named : form.options) {
            // The command's name goes along so that its own row wins: "-v" in rename's form leads
            // to the row that speaks of files renamed. The address is that of a row in the static
            // table, so it outlives this call.
            const OptionSpec* spec = &option(named.name, command.name);
            // Comparing addresses is enough, as a repeated name resolves to the same row. It also
            // catches an option named "-q" in one form and "--quiet" in another.
            if (std::find(taken.begin(), taken.end(), spec) == taken.end())
                taken.push_back(spec);
        }
    }
    // No form names --help, so it is added here, once and last, which makes it an option of each
    // command, even of redo, whose only form has none.
    taken.push_back(&option(helpOption));
    return taken;
}

// Looks only among the command's own options, so one that exists for other commands is still
// unknown here: "--json" is found for dates but gives null for shift. The parser turns that null
// into its "unknown option" message.
const OptionSpec* CommandTable::option(const CommandSpec& command, const QString& name)
{
    // The list is made anew for each lookup and lives until the loop is left; the pointer returned
    // leads to the table's row, not into the list.
    for (const OptionSpec* spec : optionsOf(command)) {
        if (named(*spec, name))
            return spec;
    }
    return nullptr;
}

// The context has to be the one given to QT_TRANSLATE_NOOP above, or the lookup finds nothing. A
// text without a translation comes back as it was written.
QString CommandTable::translated(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

} // namespace chronoscribe
