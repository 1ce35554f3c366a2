#include "cli/DatesCommand.h"
#include "cli/HistoryCommand.h"
#include "cli/InfoCommand.h"
#include "cli/RecoverCommand.h"
#include "cli/SetCommand.h"
#include "cli/ShiftCommand.h"
#include "cli/SyncCommand.h"
#include "cli/UndoCommand.h"
#include "cli/ZoneCommand.h"
#include "formats/FileNames.h"
#include "presentation/Translations.h"
#include "resources/Version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace chronoscribe;

namespace {
void usage(FILE* to)
{
    std::fputs("usage: chronoscribe-cli COMMAND ...\n"
               "  dates [--all] PATH...   list the DateTimeOriginal, DateTimeDigitized and DateTime of photos\n"
               "                  (--all: every date a photo holds, one per line: source, name and text)\n"
               "  info FILE       list the metadata of a photo as the information window shows it\n"
               "  shift [--backward] [--targets original,digitized,edited] [--mtime now|keep|original] [--dry-run]\n"
               "        [-q|-v] Y:M:D H:M:S PATH...\n"
               "                  shift the dates of photos by an interval and save them in place\n"
               "  set \"YYYY:MM:DD HH:MM:SS\" [--targets original,digitized,edited] [--mtime now|keep|original]\n"
               "        [--dry-run] [-q|-v] PATH...\n"
               "                  set the dates of photos to one date-time and save them in place\n"
               "  sync --reference PHOTO \"YYYY:MM:DD HH:MM:SS\" [--camera] [--targets ...] [--mtime ...] [--dry-run]\n"
               "        [-q|-v] PATH...\n"
               "                  move the photos by the interval that takes PHOTO's DateTimeOriginal to the\n"
               "                  moment given (--camera: only the photos of PHOTO's camera)\n"
               "  sync --gps [--zone ZONE] [--targets ...] [--mtime ...] [--dry-run] [-q|-v] PATH...\n"
               "                  move each camera's photos by its median clock error against their GPS time\n"
               "                  (the clock read in each photo's offset tag, else in ZONE)\n"
               "  zone [--from ZONE] --to ZONE [--targets ...] [--mtime ...] [--dry-run] [-q|-v] PATH...\n"
               "                  move the dates from the zone the clock was set for (by default each photo's\n"
               "                  OffsetTimeOriginal) to the zone of the photos, and rewrite their offset tags\n"
               "  ZONE is an offset such as +09:00 or -05:30, or a zone name such as Asia/Tokyo\n"
               "  shift, set, sync and zone print one summary line (-q: none; -v: also each photo with its old and\n"
               "  new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for\n"
               "  bad arguments; with --dry-run -v they also list every span they would write (file, offset,\n"
               "  source, old and new text). --mtime sets the modification time of a saved photo: now (the\n"
               "  default), keep (the time it had) or original (its new DateTimeOriginal)\n"
               "  history         list the saves in the journal, newest first: id, when, command, photos\n"
               "  undo [ID]       put back the dates of the most recent save, or of the one named; a photo\n"
               "                  changed since is named and left as it is\n"
               "  recover [--complete | --roll-back]\n"
               "                  describe a save that was interrupted, finish it, or put every photo of it\n"
               "                  back as it was; a save still in progress in another process is named and\n"
               "                  left alone, and the exit status is then 4\n"
               "  Every save is recorded in $XDG_STATE_HOME/chronoscribe (~/.local/state/chronoscribe)\n"
               "  before a photo is written. While an interrupted save is not resolved, shift, set, sync, zone\n"
               "  and undo write nothing and exit with 3; a save that is still running elsewhere is no\n"
               "  interrupted one.\n"
               "  --help          print this list\n"
               "  --version       print the version\n",
               to);
}
}

int main(int argc, char** argv)
{
    QCoreApplication::setOrganizationName("Chronoscribe");
    QCoreApplication::setApplicationName("Chronoscribe");
    QCoreApplication app(argc, argv);
    Translations::install();
    // Paths keep their bytes: QCoreApplication::arguments() would turn a
    // file name that is not UTF-8 into one that names no file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FileNames::decode(QByteArray(argv[i]));
    if (arguments.isEmpty()) {
        usage(stderr);
        return 2;
    }
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("dates"))
        return DatesCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("info"))
        return InfoCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("shift"))
        return ShiftCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("set"))
        return SetCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("sync"))
        return SyncCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("zone"))
        return ZoneCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("history"))
        return HistoryCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("undo"))
        return UndoCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("recover"))
        return RecoverCommand::run(arguments, stdout, stderr);
    if (command == QLatin1String("--version")) {
        std::printf("chronoscribe-cli %s\n", versionText);
        return 0;
    }
    if (command == QLatin1String("--help") || command == QLatin1String("help")) {
        usage(stdout);
        return 0;
    }
    std::fprintf(stderr, "chronoscribe-cli: unknown command '%s'\n", qUtf8Printable(command));
    usage(stderr);
    return 2;
}
