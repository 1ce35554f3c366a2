#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli set "YYYY:MM:DD HH:MM:SS" [--targets original,digitized,edited]
// [--dry-run] PATH...`: sets the dates of photos to one date-time and saves
// them in place.
class SetCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    // Only a real date-time of the years 1 to 9999 in the TIFF form: 30
    // February is refused rather than carried into March.
    static bool parseDateTime(const QString& text, struct DateValues* fields);
};

} // namespace chronoscribe
