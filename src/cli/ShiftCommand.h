#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli shift [--backward] [--targets original,digitized,edited]
// [--dry-run] Y:M:D H:M:S PATH...`: shifts the dates of photos by an interval
// (forward unless --backward) and saves them in place.
class ShiftCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    // The interval "Y:M:D" "H:M:S" of whole amounts within their formats' limits.
    static bool parseInterval(const QString& ymd, const QString& hms, struct DateValues* values);
};

} // namespace chronoscribe
