/*
 * Turns the path arguments of a command line into a list of paths and the settings of a folder
 * walk. PathOptions::read first takes in each list file through contents and pathsOfList,
 * appending to the caller's paths, and then fills in the walk, checking the extensions last. A
 * failure stops it with one message on err, and what was already appended or set stays there, so
 * callers must drop both results on false.
 */
#include "cli/arguments/PathOptions.h"

#include "cli/arguments/CommandArguments.h"
#include "formats/FileNames.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace chronoscribe {

namespace {
// The whole of a list, which may be a pipe (standard input, or a shell's
// <(find ...)); nullopt with errno set when it cannot be read.
std::optional<QByteArray> contents(const QString& path)
{
    const bool standardInput = path == QLatin1String("-");
    FILE* file = standardInput ? stdin : std::fopen(FileNames::encode(path).constData(), "rb");
    if (!file)
        return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    size_t got = 0;
    // A pipe has no size to ask for beforehand, so blocks are read until fread gives 0, which
    // means the end or an error; ferror tells them apart.
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, qsizetype(got));
    const bool failed = std::ferror(file);
    // Kept across fclose, which may set errno itself; read passes the value to strerror.
    const int error = errno;
    if (!standardInput)
        std::fclose(file);
    errno = error;
    return failed ? std::nullopt : std::optional(bytes);
}
}

QStringList PathOptions::pathsOfList(const QByteArray& bytes, bool nulSeparated)
{
    QStringList paths;
    // A list ending in its separator splits into one more, empty entry: "a\nb\n" gives "a", "b"
    // and "".
    for (const QByteArray& entry : bytes.split(nulSeparated ? '\0' : '\n')) {
        if (!entry.isEmpty())
            paths << FileNames::decode(entry);
    }
    return paths;
}

bool PathOptions::parseExtensions(const QString& list, QStringList* extensions)
{
    extensions->clear();
    for (QString extension : list.split(QLatin1Char(','))) {
        extension = extension.trimmed();
        // One leading dot goes, so ".CR2" is looked up as "CR2"; case is ignored in the lookup but
        // kept in the result.
        if (extension.startsWith(QLatin1Char('.')))
            extension.remove(0, 1);
        if (!PhotoCollector::acceptedExtensions().contains(extension, Qt::CaseInsensitive))
            return false;
        *extensions << extension;
    }
    return true;
}

bool PathOptions::read(const CommandArguments& arguments, QStringList* paths, PhotoCollector::Walk* walk, FILE* err)
{
    for (const QString& list : arguments.values("--files-from")) {
        const std::optional<QByteArray> bytes = contents(list);
        if (!bytes) {
            std::fprintf(err, "chronoscribe-cli: %s: %s\n", qUtf8Printable(list), std::strerror(errno));
            return false;
        }
        *paths << pathsOfList(*bytes, arguments.has("--null"));
    }
    walk->hidden = arguments.has("--hidden");
    walk->recurse = !arguments.has("--no-recurse");
    // Without --ext the walk's extensions stay as the caller set them.
    if (arguments.has("--ext") && !parseExtensions(arguments.value("--ext"), &walk->extensions)) {
        std::fprintf(
            err, "chronoscribe-cli: %s\n",
            qUtf8Printable(
                QCoreApplication::translate("CommandLine", "'%1' is no list of the extensions of photos: %2")
                    .arg(arguments.value("--ext"), PhotoCollector::acceptedExtensions().join(QLatin1Char(',')))));
        return false;
    }
    return true;
}

} // namespace chronoscribe
