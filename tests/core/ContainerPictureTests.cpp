// The pictures of files Qt's readers do not show as they stand: a raw's
// largest embedded JPEG, HEIF and AVIF through libheif, a movie's film.

#include "TestContainers.h"
#include "TestPhotoBuilder.h"

#include "pictures/ContainerPicture.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

QByteArray jpegOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

QByteArray le(uint32_t value, int width)
{
    QByteArray out = testBE(value, width);
    std::reverse(out.begin(), out.end());
    return out;
}

QByteArray entry(uint16_t tag, uint16_t type, uint32_t value)
{
    return le(tag, 2) + le(type, 2) + le(1, 4) + (type == 3 ? le(value, 2) + QByteArray(2, '\0') : le(value, 4));
}

// A little-endian raw: IFD0 a JPEG-compressed strip (as a CR2's), IFD1 a
// JPEGInterchangeFormat preview, IFD2 one whose offset lies beyond the file.
//   0 header | 8 IFD0 (3 entries) | 50 IFD1 (2 entries) | 80 IFD2 | 110 JPEGs
QByteArray rawWithPreviews(const QByteArray& strip, const QByteArray& preview)
{
    const uint32_t stripAt = 110;
    const uint32_t previewAt = stripAt + uint32_t(strip.size());
    QByteArray raw = "II" + le(42, 2) + le(8, 4);
    raw += le(3, 2) + entry(0x0103, 3, 6) + entry(0x0111, 4, stripAt) + entry(0x0117, 4, uint32_t(strip.size()))
        + le(50, 4);
    raw += le(2, 2) + entry(0x0201, 4, previewAt) + entry(0x0202, 4, uint32_t(preview.size())) + le(80, 4);
    raw += le(2, 2) + entry(0x0201, 4, 0x7FFFFF00) + entry(0x0202, 4, 1u << 30) + le(0, 4);
    return raw + strip + preview;
}

TEST(ContainerPictures, RawShowsItsLargestEmbeddedJpeg)
{
    QTemporaryDir dir;
    const struct {
        QByteArray strip, preview;
        QSize shown;
    } cases[] = {
        {jpegOfSize(8, 6), jpegOfSize(64, 48), {64, 48}},
        {jpegOfSize(64, 48), jpegOfSize(8, 6), {64, 48}},
        {QByteArray(300, 'x'), jpegOfSize(8, 6), {8, 6}}, // a strip that is no JPEG is passed over
        // a CR2's full-size picture: lossless JPEG (SOF3), which no decoder reads
        {QByteArray::fromHex("ffd8ffc3000b080010001001011100") + QByteArray(3000, '\0'), jpegOfSize(8, 6), {8, 6}},
    };
    for (const auto& c : cases) {
        const QString path = testWriteFile(dir.path(), "raw.nef", rawWithPreviews(c.strip, c.preview));
        const auto picture = ContainerPicture::read(path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), c.shown);
    }
    const auto fitted = ContainerPicture::read(
        testWriteFile(dir.path(), "raw.nef", rawWithPreviews(jpegOfSize(8, 6), jpegOfSize(64, 48))), QSizeF(32, 32));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->size(), QSize(32, 24));
}

TEST(ContainerPictures, EachKindHasItsPictureOrIsLeftToQt)
{
    const struct {
        const char* file;
        bool leftToQt;
        QSize size; // of the picture; invalid: a null picture
    } cases[] = {
        {"a.heic", false, {16, 16}},  {"a.avif", false, {16, 16}}, {"iloc64.heic", false, {}},
        {"a.mov", false, {160, 120}}, {"a.png", true, {}},         {"a.webp", true, {}},
        {"a.raf", false, {16, 16}},   {"raw_le.dng", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto picture = ContainerPicture::read(testContainerFixture(c.file));
        ASSERT_EQ(!picture, c.leftToQt);
        if (picture) {
            EXPECT_EQ(picture->isNull() ? QSize() : picture->size(), c.size);
        }
    }
}

} // namespace
} // namespace chronoscribe
