#include "DatesCommand.h"
#include "FileNames.h"
#include "InfoCommand.h"
#include "SetCommand.h"
#include "ShiftCommand.h"
#include "Translations.h"
#include "Version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace chronoscribe;

namespace {
void usage(FILE* to)
{
    std::fputs("usage: chronoscribe-cli COMMAND ...\n"
               "  dates PATH...   list the DateTimeOriginal, DateTimeDigitized and DateTime of photos\n"
               "  info FILE       list the metadata of a photo as the information window shows it\n"
               "  shift [--backward] [--targets original,digitized,edited] [--dry-run] [-q|-v] Y:M:D H:M:S PATH...\n"
               "                  shift the dates of photos by an interval and save them in place\n"
               "  set \"YYYY:MM:DD HH:MM:SS\" [--targets original,digitized,edited] [--dry-run] [-q|-v] PATH...\n"
               "                  set the dates of photos to one date-time and save them in place\n"
               "  shift and set print one summary line (-q: none; -v: also each photo with its old and\n"
               "  new dates) and exit with 0 when everything was done, 1 when anything failed, 2 for\n"
               "  bad arguments\n"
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
