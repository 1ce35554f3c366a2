/*
 * Splits what follows a command's name into options and other arguments, looks the options up in
 * the command table and starts the command with the result. run() leads: it calls parse(), which
 * on bad input writes its own message to err and gives nullopt, and refuse() then adds the usage
 * below that message. Nothing is kept between calls, and both streams belong to the caller.
 */
#include "cli/arguments/CommandLine.h"

#include "cli/arguments/CommandHelp.h"
#include "cli/arguments/CommandTable.h"

#include <QCoreApplication>

namespace chronoscribe {

namespace {
bool isOption(const CommandSpec& command, const QString& argument)
{
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return false;
    // "-0" begins with a digit yet is an option where the command has it; "-1:0:0" finds no row
    // and stays another argument.
    return !argument[1].isDigit() || CommandTable::option(command, argument);
}

void print(const QString& text, FILE* to)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}
}

std::optional<CommandArguments> CommandLine::parse(const CommandSpec& command, const QStringList& arguments, FILE* err)
{
    CommandArguments parsed(command);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            parsed.positional << arguments.mid(i + 1);
            break;
        }
        if (!isOption(command, argument)) {
            parsed.positional << argument;
            continue;
        }
        // Only long options split, at their first "=": "--to=+09:00" gives 4, the name "--to" and
        // the value "+09:00".
        const qsizetype equals = argument.startsWith(QLatin1String("--")) ? argument.indexOf(QLatin1Char('=')) : -1;
        const OptionSpec* option = CommandTable::option(command, equals < 0 ? argument : argument.left(equals));
        // A flag given a value, as in "--quiet=1", is refused with the same message.
        if (!option || (equals >= 0 && !option->value)) {
            std::fprintf(
                err, "chronoscribe-cli: %s\n",
                qUtf8Printable(QCoreApplication::translate("CommandLine", "unknown option '%1'").arg(argument)));
            return std::nullopt;
        }
        if (!option->value) {
            parsed.add(*option, QString());
        } else if (equals >= 0) {
            parsed.add(*option, argument.mid(equals + 1));
        } else if (i + 1 < arguments.size()) {
            parsed.add(*option, arguments[++i]);
        } else {
            const QString value = option->needs ? CommandTable::translated(option->needs)
                                                : QCoreApplication::translate("CommandLine", "a value");
            // One arg() call fills both places, so a % in the inserted texts is not read as a
            // place marker.
            std::fprintf(err, "chronoscribe-cli: %s\n",
                         qUtf8Printable(QCoreApplication::translate("CommandLine", "%1 needs %2")
                                            .arg(QString::fromUtf8(option->name), value)));
            return std::nullopt;
        }
    }
    return parsed;
}

int CommandLine::refuse(const CommandSpec& command, FILE* err)
{
    print(CommandHelp::usage(command), err);
    return 2;
}

int CommandLine::refuse(const CommandArguments& arguments, FILE* err)
{
    return refuse(arguments.command(), err);
}

int CommandLine::run(const CommandSpec& command, const QStringList& arguments, FILE* out, FILE* err)
{
    const std::optional<CommandArguments> parsed = parse(command, arguments, err);
    if (!parsed)
        return refuse(command, err);
    // Reached only when the whole line has parsed: "--help" beside an unknown option gives the
    // usage and 2.
    if (parsed->has("--help")) {
        print(CommandHelp::help(command), out);
        return 0;
    }
    return command.run(*parsed, out, err);
}

} // namespace chronoscribe
