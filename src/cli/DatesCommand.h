#pragma once

#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// `chronoscribe-cli dates PATH...`: one tab-separated line per photo with its
// path and original DateTimeOriginal, DateTimeDigitized and DateTime ("-"
// where absent). Files that cannot be opened are reported on standard error.
// `dates --all PATH...`: every date each photo holds, one per line: the path
// of the file that holds it, the source (Exif, XMP, IPTC, sidecar), the name
// and the text.
class DatesCommand {
public:
    static int run(const CommandArguments& arguments, FILE* out, FILE* err);
};

} // namespace chronoscribe
