#pragma once

#include <QList>
#include <QStringList>

#include <utility>

namespace chronoscribe {

struct CommandSpec;
struct OptionSpec;

// A command's arguments as the command line gave them: the options by their
// long names, with their values in the order given, and every other argument.
class CommandArguments {
public:
    explicit CommandArguments(const CommandSpec& command) : command_(&command) {}

    const CommandSpec& command() const { return *command_; }
    void add(const OptionSpec& option, const QString& value);
    bool has(const char* name) const;
    // The value given last, or a null text.
    QString value(const char* name) const;
    // Every value given, in order.
    QStringList values(const char* name) const;

    QStringList positional;

private:
    const CommandSpec* command_;
    QList<std::pair<const char*, QString>> given_;
};

} // namespace chronoscribe
