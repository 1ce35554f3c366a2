/*
 * Checks how a picture is fitted into a box, first on bitmaps in memory and then through the
 * thumbnails made from files. The box cases fix the rounding, the limits on enlarging and when the
 * bitmap is handed back unchanged. The file tests write a small picture, open it as a photo and
 * compare the thumbnail with the size the same arithmetic gives. A photo needs an owner document
 * before a thumbnail is made, so one test sets it and another leaves it out.
 */
#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "pictures/BitmapScaling.h"
#include "pictures/ImageFileThumbnail.h"
#include "TestNames.h"
#include "TestPhotoBuilder.h"

#include <QFile>
#include <QImageWriter>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

using namespace chronoscribe;

namespace {
struct ScalingCase {
    QSize bitmap;
    QSizeF box;
    bool upSizing;
    QSize expected;
};

class ResizedBitmapTest : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(ResizedBitmapTest, FitsTheBoxKeepingTheAspectRatio)
{
    const ScalingCase& c = GetParam();
    QImage bitmap(c.bitmap, QImage::Format_RGB32);
    bitmap.fill(Qt::darkCyan);
    const auto scaled = resizedBitmap(bitmap, c.box.width(), c.box.height(), c.upSizing);
    ASSERT_TRUE(scaled.has_value());
    EXPECT_EQ(scaled->size(), c.expected);
    // Equal cache keys mean that both images share the same pixels, so no copy was made.
    if (c.expected == c.bitmap)
        EXPECT_EQ(scaled->cacheKey(), bitmap.cacheKey()) << "a bitmap that fits is given back itself";
    else
        EXPECT_TRUE(scaled->hasAlphaChannel());
}

// The smaller of the two ratios decides. 4000x3000 in 150x150 scales by 0.0375, and the height
// 112.5 rounds to 113. 50x50 in 100x200 may grow by 2, not 4, giving 100x100; in 100x50 the ratio
// is 1, so it stays. 20000x10 would be 0.075 high and is kept at 1 pixel.
INSTANTIATE_TEST_SUITE_P(Cases, ResizedBitmapTest,
                         ::testing::Values(ScalingCase{{4000, 3000}, {150, 150}, false, {150, 113}},
                                           ScalingCase{{3000, 4000}, {150, 150}, false, {113, 150}},
                                           ScalingCase{{120, 90}, {150, 150}, false, {120, 90}},
                                           ScalingCase{{100, 300}, {150, 150}, false, {50, 150}},
                                           ScalingCase{{50, 50}, {100, 200}, true, {100, 100}},
                                           ScalingCase{{50, 50}, {100, 50}, true, {50, 50}},
                                           ScalingCase{{50, 50}, {100, 200}, false, {50, 50}},
                                           ScalingCase{{150, 150}, {150, 150}, false, {150, 150}},
                                           ScalingCase{{20000, 10}, {150, 150}, false, {150, 1}}),
                         [](const ::testing::TestParamInfo<ScalingCase>& info) {
                             const ScalingCase& c = info.param;
                             // Googletest needs a different name for each case; the word "up"
                             // tells apart the two that put 50x50 into 100x200.
                             return testNameOf(QStringLiteral("%1x%2 in %3x%4 %5")
                                                   .arg(c.bitmap.width())
                                                   .arg(c.bitmap.height())
                                                   .arg(c.box.width())
                                                   .arg(c.box.height())
                                                   .arg(c.upSizing ? "up" : "")
                                                   .toStdString());
                         });

TEST(ResizedBitmap, OneBitBitmapIsScaledThroughAnEightBitCopy)
{
    QImage mono(300, 200, QImage::Format_Mono);
    mono.fill(1);
    const auto scaled = resizedBitmap(mono, 150, 150, false);
    ASSERT_TRUE(scaled.has_value());
    // Half the size in both directions: 300 to 150 and 200 to 100.
    EXPECT_EQ(scaled->size(), QSize(150, 100));
}

TEST(ResizedBitmap, NullBitmapGivesNone)
{
    EXPECT_FALSE(resizedBitmap(QImage(), 150, 150, false).has_value());
}

// The thumbnail that the reader makes at a reduced scale has exactly the size
// that scaling the whole picture gives.
TEST(MakeThumbnail, JPEGAndTIFFFilesGetTheirFittedThumbnail)
{
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::yellow);
    // The last is moved to a name that is not UTF-8, which Qt cannot open by itself.
    struct {
        const char* name;
        const char* format;
        // A lone byte E9 is not valid UTF-8. The name begins with a slash because it is appended
        // to the folder's bytes.
        QByteArray movedTo;
    } files[] = {{"wide.jpg", "jpeg", {}}, {"wide.tif", "tiff", {}}, {"latin.jpg", "jpeg", "/wid\xE9.jpg"}};
    for (const auto& f : files) {
        QString path = dir.filePath(f.name);
        QImageWriter writer(path, f.format);
        // A format that cannot be written is recorded as a failure, and the loop goes on to the
        // other files.
        if (!writer.write(picture)) {
            ADD_FAILURE() << "cannot write " << f.name << ": " << qPrintable(writer.errorString());
            continue;
        }
        if (!f.movedTo.isEmpty()) {
            const QByteArray moved = QFile::encodeName(dir.path()) + f.movedTo;
            // Renamed through the C library, which takes the bytes as they are; decode() then
            // gives the path in the form openPath() is handed.
            ASSERT_EQ(::rename(QFile::encodeName(path).constData(), moved.constData()), 0);
            path = FileNames::decode(moved);
        }
        ImageFile photo;
        // Only the picture matters here; a file without Exif still has a path.
        photo.openPath(path);
        QObject owner;
        photo.setOwnerDocument(&owner);
        makeThumbnail(photo);
        // 400x300 scales by 0.375, and the height 112.5 rounds to 113, as in the bitmap cases.
        EXPECT_EQ(thumbnail(photo).size(), QSize(150, 113)) << f.name;
    }
}

TEST(MakeThumbnail, PhotoWithoutOwnerGetsNone)
{
    QTemporaryDir dir;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = dir.filePath("small.jpg");
    // The file must really exist; otherwise a missing picture, not the missing owner, could
    // explain the null thumbnail.
    ASSERT_TRUE(picture.save(path, "jpeg"));
    ImageFile photo;
    photo.openPath(path);
    makeThumbnail(photo);
    EXPECT_TRUE(thumbnail(photo).isNull());
}
} // namespace
