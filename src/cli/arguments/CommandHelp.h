#pragma once

#include <QString>

namespace chronoscribe {

struct CommandSpec;

// The usage lines and help texts, made from the command table: the
// syntax as the table has it, the descriptions translated and wrapped.
class CommandHelp {
public:
    // "usage: chronoscribe-cli zone [--from ZONE] --to ZONE ... PATH...", one
    // line (wrapped) per form of the command.
    static QString usage(const CommandSpec& command);
    // The usage, what the command does, each of its options and its notes.
    static QString help(const CommandSpec& command);
    // Every command with what it does, the notes, --help and --version.
    static QString overview();

    static constexpr qsizetype width = 100;
};

} // namespace chronoscribe
