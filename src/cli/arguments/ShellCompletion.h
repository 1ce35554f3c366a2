#pragma once

#include <QString>

namespace chronoscribe {

// The completion scripts of bash, zsh and fish for chronoscribe-cli, made
// from the command table: its commands, each command's options, the values
// an option offers and whether a command takes paths.
class ShellCompletion {
public:
    static QString bash();
    static QString zsh();
    static QString fish();
    // The start of a help text, for a shell's list of choices: up to its first
    // ":", ";" or "(" ("the zone the photos were taken in").
    static QString brief(const char* help);
};

} // namespace chronoscribe
