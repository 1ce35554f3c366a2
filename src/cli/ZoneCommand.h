#pragma once

#include "datetime/ZoneOffset.h"

#include <QStringList>

#include <cstdio>
#include <optional>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli zone [--from ZONE] --to ZONE PATH...`: the camera's clock
// was set for zone FROM (by default each photo's OffsetTimeOriginal) and the
// photos were taken in zone TO; every date moves by TO - FROM and the offset
// tags the photo has are rewritten to TO. A zone is an offset (+09:00) or an
// IANA name (Asia/Tokyo).
class ZoneCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
    // A zone as an option names it; nullopt after a message on err.
    static std::optional<ZoneOffset> parseZone(const QString& option, const QString& text, FILE* err);
};

} // namespace chronoscribe
