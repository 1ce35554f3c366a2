#include "cli/DatesCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandLine.h"
#include "cli/OneLineText.h"
#include "cli/PathOptions.h"
#include "cli/ReadingPool.h"
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "library/PhotoCollector.h"
#include "metadata/DateTarget.h"
#include "presentation/OpenErrorTexts.h"

#include <QtConcurrent/QtConcurrentMap>

namespace chronoscribe {

namespace {
struct DatesLine {
    QByteArray text;
    bool failed = false;
};

QByteArray orDash(const QString& s)
{
    return s.isNull() ? QByteArrayLiteral("-") : s.toUtf8();
}

QByteArray dateLine(const QString& path, const QString& source, const QString& name, const QString& text)
{
    return OneLineText::escapedPath(path) + '\t' + source.toUtf8() + '\t' + OneLineText::escapedUtf8(name) + '\t'
        + OneLineText::escapedUtf8(text) + '\n';
}

// With --all: every date the photo holds, the Exif dates first, then its
// XMP and IPTC twins, then those of its sidecars under the sidecar's path.
QByteArray allDatesLines(const QString& path, const ImageFile& file)
{
    QByteArray text;
    const QString exif[] = {file.originalDateTimeOriginalString(), file.originalDateTimeDigitizedString(),
                            file.originalDateTimeString()};
    for (int date = 0; date < Dates::Count; ++date) {
        if (!exif[date].isNull())
            text += dateLine(path, QStringLiteral("Exif"), QLatin1String(Dates::targets[size_t(date)].column),
                             exif[date]);
    }
    const auto twins = file.twins();
    for (const DateTwin& twin : twins->twins)
        text += dateLine(path, DateTwin::sourceName(twin.source), twin.name, twin.value);
    for (const PhotoTwins::Sidecar& sidecar : twins->sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            text += dateLine(sidecar.path, DateTwin::sourceName(twin.source), twin.name, twin.value);
    }
    return text;
}

// Only the line is kept, not the photo: thousands of files stay small.
DatesLine datesLine(const QString& path, bool all)
{
    Error error;
    const auto file = ImageFile::fromPath(path, &error);
    if (!file) {
        const QString line = OpenErrorTexts::lineForFile(
            {path, Error::domain(), error.code(), true, error.systemError()});
        return {OneLineText::escapedPath(line) + '\n', true};
    }
    // The path as the file system holds it, so a script can use it as it
    // stands, but on one line.
    if (all)
        return {allDatesLines(path, *file), false};
    QByteArray text = OneLineText::escapedPath(path);
    for (const QString* date : {&file->originalDateTimeOriginalString(), &file->originalDateTimeDigitizedString(),
                                &file->originalDateTimeString()})
        text += '\t' + orDash(*date);
    return {text + '\n', false};
}
}

int DatesCommand::run(const CommandArguments& given, FILE* out, FILE* err)
{
    const bool all = given.has("--all");
    QStringList arguments = given.positional;
    PhotoCollector::Walk walk;
    if (!PathOptions::read(given, &arguments, &walk, err) || arguments.isEmpty())
        return CommandLine::refuse(given, err);
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(arguments, walk);
    const QStringList& photos = collected.photos;
    // Photos are read several at once; the lines still come out in order.
    ReadingPool::limitToPhotos(photos.size());
    const QList<DatesLine> lines = QtConcurrent::blockingMapped(
        photos, [all](const QString& path) { return datesLine(path, all); });
    bool anyFailed = false;
    for (const DatesLine& line : lines) {
        std::fwrite(line.text.constData(), 1, size_t(line.text.size()), line.failed ? err : out);
        anyFailed |= line.failed;
    }
    for (const OpenError& info : collected.leftOut) {
        std::fprintf(err, "%s\n", OneLineText::escapedPath(OpenErrorTexts::lineForFile(info)).constData());
        anyFailed = true;
    }
    for (const QString& path : arguments) {
        if (!FileNames::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", OneLineText::escapedPath(path).constData());
            anyFailed = true;
        }
    }
    return anyFailed ? 1 : 0;
}

} // namespace chronoscribe
