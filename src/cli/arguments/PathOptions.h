#pragma once

#include "library/PhotoCollector.h"

#include <QByteArray>
#include <QStringList>

#include <cstdio>

namespace chronoscribe {

class CommandArguments;

// What the commands that take paths read besides them: lists of paths
// (-@ FILE, one a line, or NUL-separated with -0; "-" is standard input) and
// how folders are walked (--hidden, --no-recurse, --ext LIST).
class PathOptions {
public:
    // The paths of the lists after those already in `paths`, and the walk.
    // False after a message on err for a list that cannot be read or an
    // extension of no photo.
    static bool read(const CommandArguments& arguments, QStringList* paths, PhotoCollector::Walk* walk, FILE* err);
    // The paths a list holds, each as its bytes name it; empty entries are no paths.
    static QStringList pathsOfList(const QByteArray& bytes, bool nulSeparated);
    // "jpg,.CR2": the extensions named, each one a photo may have; false for any other.
    static bool parseExtensions(const QString& list, QStringList* extensions);
};

} // namespace chronoscribe
