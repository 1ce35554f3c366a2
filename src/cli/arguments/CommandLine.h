#pragma once

#include "cli/arguments/CommandArguments.h"

#include <QStringList>

#include <cstdio>
#include <optional>

namespace chronoscribe {

struct CommandSpec;

// The arguments after the command's name, read by the command table.
// Options may stand anywhere until "--", which makes every argument after it
// another argument; a value is the next argument, whatever it begins with,
// or follows "=" in the same one. A lone "-" and a negative number such as
// "-1:0:0" are no options unless the command names them.
class CommandLine {
public:
    // nullopt after a message on err, for an unknown option or a missing value.
    static std::optional<CommandArguments> parse(const CommandSpec& command, const QStringList& arguments, FILE* err);
    // Runs the command: its help on out (0) when asked for, its usage on
    // err (2) when the arguments are bad, else what the command returns.
    static int run(const CommandSpec& command, const QStringList& arguments, FILE* out, FILE* err);
    // The command's usage on err, for arguments it refuses; 2.
    static int refuse(const CommandSpec& command, FILE* err);
    static int refuse(const CommandArguments& arguments, FILE* err);
};

} // namespace chronoscribe
