#include "cli/arguments/ShellCompletion.h"

#include "cli/arguments/CommandHelp.h"
#include "cli/arguments/CommandTable.h"
#include "library/PhotoCollector.h"

#include <QStringList>

#include <cstring>

namespace chronoscribe {

namespace {
const QString heading = QStringLiteral(
    "# %1 completion for chronoscribe-cli, made from the command line's own table of "
    "commands and options: do not edit.\n");

QString latin(const char* text)
{
    return QString::fromLatin1(text);
}

bool offers(const OptionSpec& option, const char* kind)
{
    return option.offers && std::strcmp(option.offers, kind) == 0;
}

bool takesPaths(const CommandSpec& command)
{
    return command.offers && std::strcmp(command.offers, "file") == 0;
}

bool takesSave(const CommandSpec& command)
{
    return command.offers && std::strcmp(command.offers, "save") == 0;
}

// A value such as "original,digitized,edited" is a list of the words offered.
bool offersList(const OptionSpec& option)
{
    return (option.value && std::strchr(option.value, ',')) || offers(option, "extensions");
}

// The words a shell offers for an option's value, separated by spaces.
QString offeredWords(const OptionSpec& option)
{
    if (offers(option, "extensions")) {
        QStringList lower;
        for (const QString& extension : PhotoCollector::acceptedExtensions())
            lower << extension.toLower();
        lower.removeDuplicates();
        return lower.join(QLatin1Char(' '));
    }
    return latin(option.offers);
}

QStringList commandNames()
{
    QStringList names;
    for (const CommandSpec& command : CommandTable::commands())
        names << latin(command.name);
    return names;
}

QStringList optionNames(const CommandSpec& command)
{
    QStringList names;
    for (const OptionSpec* option : CommandTable::optionsOf(command)) {
        names << latin(option->name);
        if (option->shortName)
            names << latin(option->shortName);
    }
    return names;
}

QString single(QString text, const QString& quote)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), quote) + QLatin1Char('\'');
}

// A text between single quotes in bash and zsh.
QString shellQuoted(const QString& text)
{
    return single(text, QStringLiteral("'\\''"));
}

// In fish a backslash within single quotes escapes too.
QString fishQuoted(QString text)
{
    return single(text.replace(QLatin1Char('\\'), QStringLiteral("\\\\")), QStringLiteral("\\'"));
}

// What the case of an option's value does, without its ";;".
QString bashValueAction(const OptionSpec& option)
{
    if (offers(option, "file"))
        return QStringLiteral("COMPREPLY=($(compgen -P \"$prefix\" -f -- \"$cur\")); return 0");
    if (!option.offers || offers(option, "zone"))
        return QStringLiteral("COMPREPLY=(); return 0");
    if (offersList(option))
        return QStringLiteral("words=%1; [[ $cur == *,* ]] && prefix+=${cur%,*}, && cur=${cur##*,}")
            .arg(shellQuoted(offeredWords(option)));
    return QStringLiteral("words=%1").arg(shellQuoted(offeredWords(option)));
}

QString bashValueCases()
{
    QString text;
    for (const OptionSpec& option : CommandTable::options()) {
        // An option of one command shares the case of its name with the others'.
        if (!option.value || option.command)
            continue;
        QString action = bashValueAction(option);
        for (const OptionSpec& own : CommandTable::options()) {
            if (own.command && std::strcmp(own.name, option.name) == 0)
                action = QStringLiteral("if [[ $command == %1 ]]; then %2; else %3; fi")
                             .arg(latin(own.command), bashValueAction(own), action);
        }
        text += QStringLiteral("        %1) %2 ;;\n").arg(latin(option.name), action);
    }
    return text;
}

QString bashCommandCases()
{
    QString text;
    for (const CommandSpec& command : CommandTable::commands()) {
        const QString takes = takesPaths(command) ? QStringLiteral("file")
            : takesSave(command)                  ? QStringLiteral("save")
                                                  : QString();
        text += QStringLiteral("        %1) options=%2 takes=%3 ;;\n")
                    .arg(latin(command.name), shellQuoted(optionNames(command).join(QLatin1Char(' '))), takes);
    }
    return text;
}
}

QString ShellCompletion::brief(const char* help)
{
    const QString text = latin(help);
    qsizetype end = text.size();
    for (const QChar stop : {QLatin1Char(':'), QLatin1Char(';'), QLatin1Char('(')}) {
        const qsizetype at = text.indexOf(stop);
        if (at >= 0)
            end = std::min(end, at);
    }
    return text.left(end).trimmed();
}

QString ShellCompletion::bash()
{
    const QString commands = commandNames().join(QLatin1Char(' '));
    return heading.arg(QStringLiteral("bash"))
        + QStringLiteral(R"sh(
# The values of OPTION that begin with CUR, after PREFIX (the items of a list
# before CUR's); 1 for an option that takes none.
_chronoscribe_cli_value()
{
    local option=$1 prefix=$2 cur=$3 words=
    case $option in
%1        *) return 1 ;;
    esac
    COMPREPLY=($(compgen -P "$prefix" -W "$words" -- "$cur"))
}

_chronoscribe_cli()
{
    local cur prev words cword
    _init_completion -n =: || return
    local command= ended= i
    for ((i = 1; i < cword; i++)); do
        if [[ -z $command ]]; then
            [[ ${words[i]} != -* ]] && command=${words[i]}
        elif [[ ${words[i]} == -- ]]; then
            ended=1
        fi
    done
    if [[ -z $command ]]; then
        COMPREPLY=($(compgen -W '%2 help --help -h --version' -- "$cur"))
        return
    fi
    local options= takes=
    case $command in
%3        help) COMPREPLY=($(compgen -W '%2' -- "$cur")); return ;;
        *) return ;;
    esac
    if [[ -z $ended ]]; then
        if [[ $prev == -* && $prev != *=* && " $options " == *" $prev "* ]]; then
            _chronoscribe_cli_value "$prev" '' "$cur" && return
        fi
        # The shell replaces what follows the "=" only.
        if [[ $cur == --*=* ]]; then
            _chronoscribe_cli_value "${cur%%=*}" '' "${cur#*=}"
            return
        fi
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W "$options" -- "$cur"))
            return
        fi
    fi
    case $takes in
        file) COMPREPLY=($(compgen -f -- "$cur")) ;;
        save) COMPREPLY=($(compgen -W "$(chronoscribe-cli history 2>/dev/null | cut -f1)" -- "$cur")) ;;
    esac
}
complete -o filenames -F _chronoscribe_cli chronoscribe-cli
)sh")
              .arg(bashValueCases(), commands, bashCommandCases());
}

namespace {
// ":zone: " after an option's explanation: what its value is, and how it is completed.
QString zshValue(const OptionSpec& option)
{
    // "photo" for PHOTO, else the option's name: "targets".
    const QString value = latin(option.value);
    const QString message = value == value.toUpper() ? value.toLower() : latin(option.name).mid(2);
    QString action = QStringLiteral(" ");
    if (offers(option, "file"))
        action = QStringLiteral("_files");
    else if (offersList(option))
        action = QStringLiteral("_sequence compadd - ") + offeredWords(option);
    else if (option.offers && !offers(option, "zone"))
        action = QLatin1Char('(') + offeredWords(option) + QLatin1Char(')');
    return QLatin1Char(':') + message + QLatin1Char(':') + action;
}

QString zshOption(const OptionSpec& option)
{
    const QString explanation = QLatin1Char('[') + ShellCompletion::brief(option.help) + QLatin1Char(']');
    // "=" takes the value in the same argument or the next.
    const QString spec = option.value ? QLatin1Char('=') + explanation + zshValue(option) : explanation;
    const QString name = latin(option.name);
    if (!option.shortName)
        return shellQuoted(name + spec);
    // Help stands alone; -q and --quiet are one option.
    const QString excluded = std::strcmp(option.name, "--help") == 0
        ? QStringLiteral("(- *)")
        : QStringLiteral("(%1 %2)").arg(latin(option.shortName), name);
    if (!option.value)
        return shellQuoted(excluded) + QStringLiteral("{%1,%2}").arg(latin(option.shortName), name) + shellQuoted(spec);
    // A short option's value follows it directly or as the next argument.
    const QString shortSpec = QLatin1Char('+') + explanation + zshValue(option);
    return shellQuoted(excluded + latin(option.shortName) + shortSpec) + QStringLiteral(" \\\n        ")
        + shellQuoted(excluded + name + spec);
}

QString zshCommandCases()
{
    QString text;
    for (const CommandSpec& command : CommandTable::commands()) {
        text += QStringLiteral("    (%1)\n      _arguments -s -S").arg(latin(command.name));
        for (const OptionSpec* option : CommandTable::optionsOf(command))
            text += QStringLiteral(" \\\n        ") + zshOption(*option);
        if (takesPaths(command))
            text += QStringLiteral(" \\\n        '*:path:_files'");
        else if (takesSave(command))
            text += QStringLiteral(" \\\n        '::save id:_chronoscribe-cli_saves'");
        text += QStringLiteral("\n      ;;\n");
    }
    return text;
}

QString zshCommandList()
{
    QString text;
    for (const CommandSpec& command : CommandTable::commands())
        text += QStringLiteral("    ")
            + shellQuoted(latin(command.name) + QLatin1Char(':')
                          + ShellCompletion::brief(command.forms.front().summary))
            + QLatin1Char('\n');
    return text;
}
}

QString ShellCompletion::zsh()
{
    return QStringLiteral("#compdef chronoscribe-cli\n") + heading.arg(QStringLiteral("zsh"))
        + QStringLiteral(R"sh(
_chronoscribe-cli_saves() {
  local -a ids
  ids=(${${(f)"$(_call_program saves chronoscribe-cli history 2>/dev/null)"}%%$'\t'*})
  compadd -a ids
}

_chronoscribe-cli() {
  local -a commands
  commands=(
%1  )
  if (( CURRENT == 2 )); then
    if [[ $PREFIX == -* ]]; then
      compadd -- --help -h --version
    else
      _describe -t commands 'chronoscribe-cli command' commands
      compadd -- help
    fi
    return
  fi
  local command=$words[2]
  shift words
  (( CURRENT-- ))
  curcontext="${curcontext%:*:*}:chronoscribe-cli-$command:"
  case $command in
%2    (help)
      _describe -t commands 'chronoscribe-cli command' commands
      ;;
  esac
}

_chronoscribe-cli "$@"
)sh")
              .arg(zshCommandList(), zshCommandCases());
}

QString ShellCompletion::fish()
{
    const QString commands = commandNames().join(QLatin1Char(' '));
    const QString start = QStringLiteral("complete -c chronoscribe-cli -n %1")
                              .arg(QStringLiteral("\"not __fish_seen_subcommand_from $commands help\""));
    QString text = heading.arg(QStringLiteral("fish"))
        + QStringLiteral("\nset -l commands %1\ncomplete -c chronoscribe-cli -f\n").arg(commands);
    for (const CommandSpec& command : CommandTable::commands())
        text += start
            + QStringLiteral(" -a %1 -d %2\n")
                  .arg(latin(command.name), fishQuoted(brief(command.forms.front().summary)));
    text += start
        + QStringLiteral(" -a help -d %1\n")
              .arg(fishQuoted(QStringLiteral("print the usage and the options of one command")));
    text += start + QStringLiteral(" -s h -l help -d %1\n").arg(fishQuoted(QStringLiteral("print this list")));
    text += start + QStringLiteral(" -l version -d %1\n").arg(fishQuoted(QStringLiteral("print the version")));
    text += QStringLiteral(
        "complete -c chronoscribe-cli -n \"__fish_seen_subcommand_from help\" -x -a \"$commands\"\n");
    for (const CommandSpec& command : CommandTable::commands()) {
        const QString seen = QStringLiteral("complete -c chronoscribe-cli -n \"__fish_seen_subcommand_from %1\"")
                                 .arg(latin(command.name));
        text += QLatin1Char('\n');
        for (const OptionSpec* option : CommandTable::optionsOf(command)) {
            text += seen;
            if (option->shortName)
                text += QStringLiteral(" -s ") + latin(option->shortName).mid(1);
            text += QStringLiteral(" -l ") + latin(option->name).mid(2);
            if (offers(*option, "file"))
                text += QStringLiteral(" -r -F");
            else if (option->value)
                text += option->offers && !offers(*option, "zone")
                    ? QStringLiteral(" -x -a ") + fishQuoted(offeredWords(*option))
                    : QStringLiteral(" -x");
            text += QStringLiteral(" -d ") + fishQuoted(brief(option->help)) + QLatin1Char('\n');
        }
        if (takesPaths(command))
            text += seen + QStringLiteral(" -F\n");
        else if (takesSave(command))
            text += seen
                + QStringLiteral(" -x -a \"(chronoscribe-cli history 2>/dev/null | string replace -r '\\t.*' '')\"\n");
    }
    return text;
}

} // namespace chronoscribe
