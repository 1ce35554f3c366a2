/*
 * Lists the dates of photos as text, CSV or JSON. Each photo is turned into a finished piece of
 * output, on several threads when there is more than one, and the pieces are printed afterwards on
 * the calling thread. Errors go to err and listings to out, so out can be piped on; a failure of
 * one photo or path shows in the exit code without holding back the rest.
 */
#include "cli/DatesCommand.h"

#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "cli/arguments/PathOptions.h"
#include "cli/flow/ReadingPool.h"
#include "cli/output/DateListing.h"
#include "cli/output/FailureLine.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "library/PhotoCollector.h"

#include <QtConcurrent/QtConcurrentMap>

namespace chronoscribe {

namespace {
// The result of one photo: its listing, or with failed set the error message meant for err.
struct DatesLine {
    QByteArray text;
    bool failed = false;
};

// Only the line is kept, not the photo: thousands of files stay small.
DatesLine datesLine(const QString& path, bool all, DateListing::Format format)
{
    Error error;
    const auto file = ImageFile::fromPath(path, &error);
    if (!file) {
        return {FailureLine::unread(path, error) + '\n', true};
    }
    return {DateListing::of(path, *file, all, format), false};
}

// The lines of the photos read, in their order; JSON makes them the elements of one array.
void printListing(const QList<DatesLine>& lines, bool all, DateListing::Format format, FILE* out)
{
    const bool json = format == DateListing::Format::Json;
    QByteArray text = json                   ? QByteArrayLiteral("[")
        : format == DateListing::Format::Csv ? DateListing::csvHeader(all)
                                             : QByteArray();
    for (const DatesLine& line : lines) {
        // Already written to err by run; here it would break the listing.
        if (line.failed)
            continue;
        if (json)
            text += text.size() > 1 ? ",\n" : "\n";
        // Text and CSV get nothing between two photos, so each piece has to bring its own line
        // ends.
        text += line.text;
        if (text.size() > (1 << 20)) {
            std::fwrite(text.constData(), 1, size_t(text.size()), out);
            text.clear();
        }
    }
    // Closes the array even when no photo was read.
    if (json)
        text += "\n]\n";
    std::fwrite(text.constData(), 1, size_t(text.size()), out);
}
}

int DatesCommand::run(const CommandArguments& given, FILE* out, FILE* err)
{
    const bool all = given.has("--all");
    const DateListing::Format format = given.has("--json") ? DateListing::Format::Json
        : given.has("--csv")                               ? DateListing::Format::Csv
                                                           : DateListing::Format::Text;
    QStringList arguments = given.positional;
    PhotoCollector::Walk walk;
    // The order counts: PathOptions::read gets the arguments by pointer and may change them, so
    // whether paths are left is tested after it. Giving both --json and --csv is refused before
    // that.
    if ((given.has("--json") && given.has("--csv")) || !PathOptions::read(given, &arguments, &walk, err)
        || arguments.isEmpty())
        return CommandLine::refuse(given, err);
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(arguments, walk);
    const QStringList& photos = collected.photos;
    // Photos are read several at once; the lines still come out in order.
    // One photo is read here: starting a thread for it costs more than
    // reading it.
    const auto line = [all, format](const QString& path) { return datesLine(path, all, format); };
    QList<DatesLine> lines;
    if (photos.size() == 1) {
        lines << line(photos.front());
    } else {
        // The limit has to be set before the mapping starts its work. blockingMapped returns when
        // all photos are done, with results in the order of the paths.
        ReadingPool::limitToPhotos(photos.size());
        lines = QtConcurrent::blockingMapped(photos, line);
    }
    bool anyFailed = false;
    // Failures are written before the listing, and one is enough to make the exit code 1.
    for (const DatesLine& line : lines) {
        if (line.failed)
            std::fwrite(line.text.constData(), 1, size_t(line.text.size()), err);
        anyFailed |= line.failed;
    }
    printListing(lines, all, format, out);
    for (const OpenError& info : collected.leftOut) {
        std::fprintf(err, "%s\n", FailureLine::unread(info.path, info.error).constData());
        anyFailed = true;
    }
    // Looks at the arguments as PathOptions::read left them, not at the photos collected from
    // them.
    for (const QString& path : arguments) {
        if (!FileNames::exists(path)) {
            std::fprintf(err, "%s\n", FailureLine::missing(path).constData());
            anyFailed = true;
        }
    }
    return anyFailed ? 1 : 0;
}

} // namespace chronoscribe
