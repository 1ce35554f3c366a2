#include "CHSDatesCommand.h"

#include "CHSFileNames.h"
#include "CHSImageFile.h"
#include "CHSOneLineText.h"
#include "CHSOpenErrorTexts.h"
#include "CHSPhotoCollector.h"
#include "CHSReadingPool.h"

#include <QtConcurrent/QtConcurrentMap>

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
    CHSError error;
    const auto file = CHSImageFile::imageFileWithURL(path, &error);
    if (!file) {
        const QString line =
            CHSOpenErrorTexts::lineForFile({path, CHSError::domain(), error.code(), true, error.systemError()});
        return {CHSOneLineText::escapedPath(line) + '\n', true};
    }
    // The path as the file system holds it, so a script can use it as it
    // stands, but on one line.
    QByteArray text = CHSOneLineText::escapedPath(path);
    for (const QString* date : {&file->originalDateTimeOriginalString(), &file->originalDateTimeDigitizedString(),
                                &file->originalDateTimeString()})
        text += '\t' + orDash(*date);
    return {text + '\n', false};
}
}

int CHSDatesCommand::run(const QStringList& arguments, FILE* out, FILE* err)
{
    if (arguments.isEmpty()) {
        std::fputs("usage: chronoscribe-cli dates PATH...\n", err);
        return 2;
    }
    const CHSPhotoCollector::Result collected = CHSPhotoCollector::collectPhotos(arguments);
    const QStringList& photos = collected.photos;
    // Photos are read several at once; the lines still come out in order.
    CHSReadingPool::limitToPhotos(photos.size());
    const QList<DatesLine> lines = QtConcurrent::blockingMapped(photos, datesLine);
    bool anyFailed = false;
    for (const DatesLine& line : lines) {
        std::fwrite(line.text.constData(), 1, size_t(line.text.size()), line.failed ? err : out);
        anyFailed |= line.failed;
    }
    for (const CHSOpenErrorInfo& info : collected.leftOut) {
        std::fprintf(err, "%s\n", CHSOneLineText::escapedPath(CHSOpenErrorTexts::lineForFile(info)).constData());
        anyFailed = true;
    }
    for (const QString& path : arguments) {
        if (!CHSFileNames::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", CHSOneLineText::escapedPath(path).constData());
            anyFailed = true;
        }
    }
    return anyFailed ? 1 : 0;
}
