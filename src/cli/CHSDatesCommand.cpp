#include "CHSDatesCommand.h"

#include "CHSImageFile.h"
#include "CHSOneLineText.h"
#include "CHSOpenErrorTexts.h"
#include "CHSPhotoCollector.h"
#include "CHSReadingPool.h"

#include <QFileInfo>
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
        const QString line = CHSOpenErrorTexts::messageForFile(path) + QLatin1Char(' ')
            + CHSOpenErrorTexts::informativeText(error.code()) + QLatin1Char('\n');
        return {line.toUtf8(), true};
    }
    QByteArray text = CHSOneLineText::escapedUtf8(path);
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
    const QStringList photos = CHSPhotoCollector::pAllPhotoURLsFromURLs(arguments);
    // Photos are read several at once; the lines still come out in order.
    CHSReadingPool::limitToPhotos(photos.size());
    const QList<DatesLine> lines = QtConcurrent::blockingMapped(photos, datesLine);
    bool anyFailed = false;
    for (const DatesLine& line : lines) {
        std::fwrite(line.text.constData(), 1, size_t(line.text.size()), line.failed ? err : out);
        anyFailed |= line.failed;
    }
    for (const QString& path : arguments) {
        if (!QFileInfo::exists(path)) {
            std::fprintf(err, "%s: No such file or folder.\n", qUtf8Printable(path));
            anyFailed = true;
        }
    }
    return anyFailed ? 1 : 0;
}
