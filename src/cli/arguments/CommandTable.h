#pragma once

#include <QString>

#include <cstdio>
#include <vector>

namespace chronoscribe {

class CommandArguments;

// An option as every command that takes it knows it. The texts marked for
// translation are looked up in the context "CommandLine".
struct OptionSpec {
    const char* name;                // "--targets"
    const char* shortName = nullptr; // "-q"
    const char* value = nullptr;     // the value as the usage names it ("ZONE"); null for a flag
    const char* needs = nullptr;     // what a missing value is told to need, after "--to needs "
    const char* help = nullptr;      // what the option does, for the command's --help
    // What a shell offers for the value: a space-separated list, or one of
    // the kinds "file", "zone" (nothing, as yet) and "extensions" (those of
    // the photos read); null for none.
    const char* offers = nullptr;
    // The one command that takes it, when another command's option has the
    // same name (set --from, zone --from); null for an option of every command.
    const char* command = nullptr;
};

// One way of calling a command: the options its usage line names, in order,
// then its other arguments.
struct CommandForm {
    enum class Shown {
        Optional,    // [--camera]
        Required,    // --to ZONE
        Alternative, // [--complete|--roll-back]: joined to the option before it
    };
    struct Option {
        const char* name;
        Shown shown = Shown::Optional;
    };
    std::vector<Option> options;
    const char* arguments; // "Y:M:D H:M:S PATH..."
    const char* summary;   // what this form does, to be translated
};

struct CommandSpec {
    const char* name;
    std::vector<CommandForm> forms;
    std::vector<const char*> notes; // paragraphs of its help after the options, to be translated
    int (*run)(const CommandArguments& arguments, FILE* out, FILE* err);
    // What a shell offers for the other arguments: "file", "save" (the ids
    // the journal holds), or null for nothing.
    const char* offers = "file";
};

// The one table of the command line's commands and options, from which its
// parsing, usage lines, help and shell completions are all made.
class CommandTable {
public:
    static const std::vector<CommandSpec>& commands();
    static const std::vector<OptionSpec>& options();
    // The paragraphs the list of all commands ends with, to be translated.
    static const std::vector<const char*>& notes();
    static const CommandSpec* command(const QString& name);
    // The option a command takes by its long or short name (-h and --help
    // included), or null.
    static const OptionSpec* option(const CommandSpec& command, const QString& name);
    // The options of a command, in the order of its usage lines, --help last.
    static std::vector<const OptionSpec*> optionsOf(const CommandSpec& command);
    // By name, that of the command given when it has one of its own.
    static const OptionSpec& option(const char* name, const char* command = nullptr);
    static QString translated(const char* text);
};

} // namespace chronoscribe
