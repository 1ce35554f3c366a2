#include "DatesCommand.h"

#include "FileNames.h"
#include "ImageFile.h"
#include "OneLineText.h"
#include "OpenErrorTexts.h"
#include "PhotoCollector.h"
#include "ReadingPool.h"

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

// Only the line is kept, not the photo: thousands of files stay small.
DatesLine datesLine(const QString& path)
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
    QByteArray text = OneLineText::escapedPath(path);
    for (const QString* date : {&file->originalDateTimeOriginalString(), &file->originalDateTimeDigitizedString(),
                                &file->originalDateTimeString()})
        text += '\t' + orDash(*date);
    return {text + '\n', false};
}
}

int DatesCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    if (arguments.isEmpty()) {
        std::fputs("usage: chronoscribe-cli dates PATH...\n", err);
        return 2;
    }
    const PhotoCollector::Result collected = PhotoCollector::collectPhotos(arguments);
    const QStringList& photos = collected.photos;
    // Photos are read several at once; the lines still come out in order.
    ReadingPool::limitToPhotos(photos.size());
    const QList<DatesLine> lines = QtConcurrent::blockingMapped(photos, datesLine);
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
