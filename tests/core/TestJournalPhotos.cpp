/*
 * Prepares photos for journal tests and works out the byte spans that shift their dates.
 * testShiftSpans is the base: it decides which samples are fit to copy and supplies the spans that
 * testShiftedPhotos hands to JournalPhoto, while testWithSpans applies such spans in memory to
 * give the bytes to expect.
 */
#include "TestJournalPhotos.h"

#include "formats/ImageFile.h"
#include "saving/DateWriter.h"
#include "TestCorpus.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace chronoscribe {

QStringList testCopySamplePhotos(const QString& folder, int count)
{
    QStringList samples;
    for (const TestCorpusPhoto& photo : testCorpusPhotos()) {
        if (photo.file.startsWith(QLatin1String("jpg/")) && !photo.file.contains(QLatin1String("/invalid/"))
            && !testShiftSpans(testCorpusDir() + '/' + photo.file).empty())
            samples << testCorpusDir() + '/' + photo.file;
    }
    QStringList copies;
    // The empty check also guards the modulo below, which would otherwise divide by zero.
    for (int i = 0; !samples.isEmpty() && i < count; ++i) {
        // The leading number keeps names apart when samples repeat: with two samples, copy 2 is
        // the first sample again.
        const QString copy =
            QStringLiteral("%1/%2-%3").arg(folder).arg(i).arg(samples[i % samples.size()].section('/', -1));
        EXPECT_TRUE(QFile::copy(samples[i % samples.size()], copy)) << qPrintable(copy);
        copies << copy;
    }
    return copies;
}

std::vector<DateSpan> testShiftSpans(const QString& path)
{
    const auto photo = ImageFile::fromPath(path);
    if (!photo)
        return {};
    DateStrings dates = {photo->originalDateTimeOriginalString(), photo->originalDateTimeDigitizedString(),
                         photo->originalDateTimeString()};
    for (QString& date : dates) {
        // Characters 0 to 9 are the date and 11 to 18 the clock. UTC has no daylight saving, so
        // adding 3600 seconds always moves the clock by exactly one hour.
        const QDateTime when(QDate::fromString(date.left(10), QStringLiteral("yyyy:MM:dd")),
                             QTime::fromString(date.mid(11, 8), QStringLiteral("HH:mm:ss")), Qt::UTC);
        date = when.isValid() ? when.addSecs(3600).toString(QStringLiteral("yyyy:MM:dd HH:mm:ss")) : QString();
    }
    return DateWriter::spansOfDates(*photo, dates);
}

std::vector<JournalPhoto> testShiftedPhotos(const QStringList& paths)
{
    std::vector<JournalPhoto> photos;
    for (const QString& path : paths) {
        QString reason;
        auto photo = JournalPhoto::describe(path, testShiftSpans(path), &reason);
        EXPECT_TRUE(photo) << qPrintable(path) << ": " << qPrintable(reason);
        if (photo)
            photos.push_back(*photo);
    }
    return photos;
}

QByteArray testWithSpans(QByteArray bytes, const std::vector<DateSpan>& spans, bool newBytes)
{
    for (const DateSpan& span : spans) {
        const QByteArray& put = newBytes ? span.newBytes : span.oldBytes;
        // As many bytes are taken out as are put in, so the length stays and the offsets of later
        // spans remain valid.
        bytes.replace(qsizetype(span.offset), put.size(), put);
    }
    return bytes;
}

void testPutFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failed ASSERT leaves only this function; the caller runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace chronoscribe
