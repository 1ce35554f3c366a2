#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

// `chronoscribe-cli dates PATH...`: one tab-separated line per photo with its
// path and original DateTimeOriginal, DateTimeDigitized and DateTime ("-"
// where absent). Files that cannot be opened are reported on standard error.
class DatesCommand {
public:
    static int run(const QStringList& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
