// The window's table and the desktop's shared thumbnails: one the file
// manager made is shown, and the one the table makes is left for it.

#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "pictures/ImageFileThumbnail.h"
#include "pictures/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QImage>

using namespace chronoscribe;

namespace {
// Adds nothing to UITest; the alias gives this test a suite name of its own.
class SharedThumbnailTest : public UITest {};

QString fixture(const char* name)
{
    return QStringLiteral(CHS_FIXTURES_DIR "/previews/") + QLatin1String(name);
}

// Takes one pixel, (128, 85) for a 256 by 171 image. A null image has no such pixel, so the test
// waits for both thumbnails before it asks.
QColor middle(const QImage& image)
{
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

TEST_F(SharedThumbnailTest, TheTableShowsTheFileManagersThumbnailAndLeavesItsOwn)
{
    const QString known = dir() + "/known.jpg";
    const QString unknown = dir() + "/unknown.jpg";
    ASSERT_TRUE(QFile::copy(fixture("banded_thumbnail.jpg"), known)); // blue
    ASSERT_TRUE(QFile::copy(fixture("exif_thumbnail.jpg"), unknown)); // blue, a red Exif thumbnail
    // The file manager's: green, with the texts the standard asks for.
    const ThumbnailCache shared = ThumbnailCache::standard();
    const QString large = QFile::decodeName(qgetenv("XDG_CACHE_HOME")) + "/thumbnails/large";
    ASSERT_TRUE(QDir().mkpath(large));
    QImage green(256, 171, QImage::Format_RGB32);
    green.fill(Qt::green);
    green.setText("Thumb::URI", QString::fromLatin1(ThumbnailCache::uriOf(known)));
    // The time is read from the copy, so this has to come after QFile::copy: a thumbnail whose
    // MTime differs from the photo's counts as out of date under the standard.
    green.setText("Thumb::MTime", QString::number(QFileInfo(known).lastModified().toSecsSinceEpoch()));
    ASSERT_TRUE(green.save(large + u'/' + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(known)), "PNG"));

    MultiPhotoWindow* document = openAndWait({known, unknown});
    ASSERT_NE(document, nullptr);
    document->window()->repaint();
    std::shared_ptr<ImageFile> photos[2];
    // Sorted by path, so the checks below don't depend on the order of the table's rows: known.jpg
    // goes to 0, unknown.jpg to 1.
    for (const auto& item : document->itemDocuments())
        photos[item->filePath() == known ? 0 : 1] = item->imageFile();
    ASSERT_TRUE(photos[0] && photos[1]);
    ASSERT_TRUE(waitUntil([&] { return !thumbnail(*photos[0]).isNull() && !thumbnail(*photos[1]).isNull(); }));
    // Bounds instead of exact colours leave room for scaling and lossy JPEG. Little blue as well
    // as much green rules out known.jpg's own picture, which is blue.
    EXPECT_GT(middle(thumbnail(*photos[0])).green(), 200) << "the file manager's";
    EXPECT_LT(middle(thumbnail(*photos[0])).blue(), 80);
    EXPECT_GT(middle(thumbnail(*photos[1])).red(), 200) << "the photo's Exif thumbnail";
    EXPECT_TRUE(shared.holds(unknown, ThumbnailCache::Size::Normal)) << "left for the file manager";
}
} // namespace
