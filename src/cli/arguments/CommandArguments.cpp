/*
 * Keeps given options in order as pairs of name and value, and answers questions about them by
 * searching that list.
 */
#include "cli/arguments/CommandArguments.h"

#include "cli/arguments/CommandTable.h"

#include <cstring>

namespace chronoscribe {

void CommandArguments::add(const OptionSpec& option, const QString& value)
{
    // Only the pointer to the name is kept, so the option's name must outlive this object.
    given_.append({option.name, value});
}

bool CommandArguments::has(const char* name) const
{
    return std::any_of(given_.begin(), given_.end(),
                       [&](const auto& given) { return !std::strcmp(given.first, name); });
}

QString CommandArguments::value(const char* name) const
{
    const QStringList all = values(name);
    // The last one wins: "--order name --order given" yields "given".
    return all.isEmpty() ? QString() : all.last();
}

QStringList CommandArguments::values(const char* name) const
{
    QStringList all;
    for (const auto& [option, value] : given_) {
        if (!std::strcmp(option, name))
            all << value;
    }
    return all;
}

} // namespace chronoscribe
