/*
 * Turns the arguments into one run: the first names a command from the table, which gets the rest,
 * and only if there is none are the version and help words tried. Whatever matches nothing ends
 * with an error and the overview on stderr and status 2. Translations are installed before the
 * arguments are looked at, so that later messages can use them.
 */
#include "cli/arguments/CommandHelp.h"
#include "cli/arguments/CommandLine.h"
#include "cli/arguments/CommandTable.h"
#include "formats/FileNames.h"
#include "presentation/Translations.h"
#include "resources/Version.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

using namespace chronoscribe;

namespace {
int printOverview(FILE* to, int status)
{
    std::fputs(qUtf8Printable(CommandHelp::overview()), to);
    return status;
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
    // A call without arguments counts as a mistake, so the overview goes to stderr with status 2;
    // asked for by `help`, it goes to stdout with 0.
    if (arguments.isEmpty())
        return printOverview(stderr, 2);
    QString name = arguments.takeFirst();
    if (const CommandSpec* command = CommandTable::command(name))
        return CommandLine::run(*command, arguments, stdout, stderr);
    if (name == QLatin1String("--version")) {
        std::printf("chronoscribe-cli %s\n", versionText);
        return 0;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h") || name == QLatin1String("help")) {
        // "help shift" is "shift --help".
        if (const CommandSpec* command = CommandTable::command(arguments.value(0)); command && arguments.size() == 1)
            return CommandLine::run(*command, {QStringLiteral("--help")}, stdout, stderr);
        if (arguments.isEmpty())
            return printOverview(stdout, 0);
        // For `help nosuch` the error names `nosuch`; with more words behind it, the name stays
        // the help word itself.
        if (arguments.size() == 1)
            name = arguments.front();
    }
    std::fprintf(stderr, "chronoscribe-cli: %s\n",
                 qUtf8Printable(QCoreApplication::translate("CommandLine", "unknown command '%1'").arg(name)));
    return printOverview(stderr, 2);
}
