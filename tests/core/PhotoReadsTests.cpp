// How many reads a photo costs. Each read of a photo may be a round trip to
// a file server, so a reader asks for what it needs in windows and stays
// within them: every photo of the samples, of each format, is read in a few.
#include "formats/ByteSource.h"
#include "formats/Error.h"
#include "formats/FileKind.h"
#include "formats/ImageFile.h"

#include <QDirIterator>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <map>

using namespace chronoscribe;

namespace {

constexpr unsigned maxReadsPerPhoto = 4;

QStringList samplePhotos()
{
    QStringList photos;
    for (const QString& root : {QStringLiteral(CHS_CORPUS_DIR), QStringLiteral(CHS_FIXTURES_DIR)}) {
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (FileKind::hasKnownExtension(path))
                photos << path;
        }
    }
    photos.sort();
    return photos;
}

TEST(PhotoReads, EveryFormatIsReadInAFewWindows)
{
    const QStringList photos = samplePhotos();
    ASSERT_GT(photos.size(), 40);
    std::map<QString, unsigned> mostPerFormat;
    for (const QString& path : photos) {
        SCOPED_TRACE(path.toStdString());
        Error error;
        auto bytes = ByteSource::fromFile(path, &error);
        ASSERT_TRUE(bytes);
        ImageFile file;
        file.searchImageDataAndMakeExifObject(*bytes, &error);
        EXPECT_LE(bytes->reads(), maxReadsPerPhoto);
        unsigned& most = mostPerFormat[QFileInfo(path).suffix().toLower()];
        most = std::max(most, bytes->reads());
    }
    for (const auto& [format, reads] : mostPerFormat)
        std::printf("  %s: at most %u reads\n", qUtf8Printable(format), reads);
}

}
