// Thumbnails and previews without decoding the main picture: the JPEGs a
// file embeds (Exif thumbnail, raw previews in SubIFDs, a CR3's THMB and
// PRVW), and the desktop's shared thumbnail cache, read and written.

#include "TestContainers.h"
#include "TestExiftool.h"
#include "TestPhotoBuilder.h"

#include "formats/ByteSource.h"
#include "formats/ImageFile.h"
#include "pictures/ContainerPicture.h"
#include "pictures/EmbeddedJpegs.h"
#include "pictures/PhotoThumbnail.h"
#include "pictures/PictureOrientation.h"
#include "pictures/RecentThumbnails.h"
#include "pictures/ThumbnailCache.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

namespace chronoscribe {
namespace {

QString previewFixture(const QString& name)
{
    return QStringLiteral(CHS_FIXTURES_DIR "/previews/") + name;
}

// The colour of a result tells which of a file's pictures it was made from. The cache tests also
// use green for thumbnails that another program left.
enum class Colour {
    Red,   // the small embedded JPEG
    Green, // the large one
    Blue,  // the main picture
};

// Looks at the centre pixel only, which keeps clear of bands at the edges. The limits of 200 and
// 80 leave room for what JPEG compression and scaling do to a pure colour. A pixel that fits none
// of the three records a failure and is still returned as Blue, so the calling test goes on.
Colour colourOf(const QImage& image)
{
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
        return Colour::Red;
    if (c.green() > 200 && c.red() < 80 && c.blue() < 80)
        return Colour::Green;
    EXPECT_TRUE(c.blue() > 200 && c.red() < 80 && c.green() < 80) << qPrintable(c.name());
    return Colour::Blue;
}

// Tests of the cache work on a copy, since an entry depends on the photo's path and modification
// time and one test changes that time.
QString copied(const QTemporaryDir& dir, const QString& name)
{
    return testWriteFile(dir.path(), name, testReadFile(previewFixture(name)));
}

TEST(EmbeddedPictures, RawPreviewsAreFoundAndTheSmallestThatFillsTheBoxIsShown)
{
    // Without a box the largest readable picture is expected. The red one, 150 x 100, just fills a
    // box of 150. For a box of 256 it is too small, so the green one is scaled down: 200 * 256 /
    // 300 gives 170.7, rounded to 171.
    const struct {
        const char* file;
        std::optional<QSizeF> box;
        QSize size;
        Colour colour;
    } cases[] = {
        // Beside both previews, the DNG holds a larger lossless JPEG (its
        // full-size picture) that no decoder reads.
        {"previews.dng", std::nullopt, {300, 200}, Colour::Green},
        {"previews.dng", QSizeF(150, 150), {150, 100}, Colour::Red},
        {"previews.dng", QSizeF(256, 256), {256, 171}, Colour::Green},
        {"previews.cr3", std::nullopt, {300, 200}, Colour::Green},
        {"previews.cr3", QSizeF(150, 150), {150, 100}, Colour::Red},
        {"previews.cr3", QSizeF(256, 256), {256, 171}, Colour::Green},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.box ? " in a box" : ""));
        const auto picture = ContainerPicture::read(previewFixture(c.file), c.box);
        ASSERT_TRUE(picture && !picture->isNull());
        EXPECT_EQ(picture->size(), c.size);
        EXPECT_EQ(colourOf(*picture), c.colour);
    }
}

// ExifTool reads the same bytes as THMB's and PRVW's JPEGs.
TEST(EmbeddedPictures, Cr3ThumbnailAndPreviewAreTheJpegsExiftoolReads)
{
    const QString path = previewFixture("previews.cr3");
    Error error;
    auto bytes = ByteSource::fromFile(path, &error);
    ASSERT_TRUE(bytes);
    const auto jpegs = EmbeddedJpegs::in(*bytes, FileKind::Cr3);
    // An ASSERT, because the lines below index both entries. THMB's JPEG is expected first and
    // PRVW's second.
    ASSERT_EQ(jpegs.size(), 2u);
    const QByteArray file = testReadFile(path);
    // A span is an offset and a length within the file, so cutting it out of the raw bytes gives
    // exactly what was located, without decoding anything.
    const auto bytesOf = [&file](const EmbeddedJpegs::Jpeg& jpeg) {
        return file.mid(qsizetype(jpeg.span.offset), qsizetype(jpeg.span.length));
    };
    EXPECT_EQ(bytesOf(jpegs[0]), testExiftoolBinary("ThumbnailImage", path));
    EXPECT_EQ(jpegs[0].size, QSize(150, 100));
    EXPECT_EQ(bytesOf(jpegs[1]), testExiftoolBinary("PreviewImage", path));
    EXPECT_EQ(jpegs[1].size, QSize(300, 200));
}

TEST(EmbeddedPictures, Cr3BoxesThatLieGiveNoPicture)
{
    QTemporaryDir dir;
    QByteArray bytes = testReadFile(previewFixture("previews.cr3"));
    // THMB's and PRVW's JPEG lengths, each made to run past its box.
    for (const char* record : {"THMB", "PRVW"}) {
        QByteArray lying = bytes;
        // The position counts from the first letter of the record's name: the JPEG length sits 12
        // bytes on in THMB and 16 bytes on in PRVW.
        const qsizetype at = lying.indexOf(record) + (QByteArray(record) == "THMB" ? 12 : 16);
        // Four bytes replace four bytes, so nothing else in the file moves and the length is the
        // only thing wrong.
        lying.replace(at, 4, testBE(0x7FFFFFF0, 4));
        const QString path = testWriteFile(dir.path(), "lying.cr3", lying);
        auto source = ByteSource::fromFile(path, nullptr);
        ASSERT_TRUE(source);
        // One JPEG is left, the other record's: a lying length costs that record alone, not the
        // whole search.
        EXPECT_EQ(EmbeddedJpegs::in(*source, FileKind::Cr3).size(), 1u) << record;
    }
}

// How the thumbnail was made shows in its colour; which shared sizes it
// serves, in the cache.
TEST(PhotoThumbnails, EmbeddedJpegsServeWhenTheyFillTheThumbnail)
{
    // Heights follow from a width of 150: a 160 x 120 picture gives 112.5, rounded to 113, and a
    // 600 x 400 one gives 100. The desktop's normal size is 128 pixels and its large size 256, so
    // a small embedded thumbnail can serve the first without serving the second. The raw files
    // come out green, though ContainerPicture picks the red picture for a box of 150, and both
    // shared sizes are written for them.
    const struct {
        const char* file;
        Colour colour;
        QSize size;
        bool normal, large; // shared sizes written
    } cases[] = {
        {"exif_thumbnail.jpg", Colour::Red, {150, 113}, true, false},
        // 160 x 120 of a 600 x 400 photo: bands at top and bottom
        {"banded_thumbnail.jpg", Colour::Blue, {150, 100}, true, true},
        {"large_thumbnail.jpg", Colour::Red, {150, 113}, true, true},
        {"previews.dng", Colour::Green, {150, 100}, true, true},
        {"previews.cr3", Colour::Green, {150, 100}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        QTemporaryDir dir;
        const QString path = copied(dir, c.file);
        // The cache gets a root inside the temporary folder, so the user's own thumbnails are
        // neither read nor changed.
        const ThumbnailCache cache(dir.filePath("thumbnails"));
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo);
        const QImage made = PhotoThumbnail::make(*photo, cache);
        EXPECT_EQ(made.size(), c.size);
        EXPECT_EQ(colourOf(made), c.colour);
        // An entry is found by the photo's URI alone. Both sizes use the same file name and differ
        // only in the folder.
        const QString name = ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(path));
        EXPECT_EQ(QFile::exists(dir.filePath("thumbnails/normal/" + name)), c.normal);
        EXPECT_EQ(QFile::exists(dir.filePath("thumbnails/large/" + name)), c.large);
        // The second time it comes from the cache, as made the first time.
        EXPECT_EQ(colourOf(PhotoThumbnail::make(*photo, cache)), c.colour);
    }
}

TEST(PhotoThumbnails, AMovieSharesNoFilmPicture)
{
    QTemporaryDir dir;
    const QString path = testWriteFile(dir.path(), "a.mov", testReadFile(testContainerFixture("a.mov")));
    const ThumbnailCache cache(dir.filePath("thumbnails"));
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    EXPECT_FALSE(PhotoThumbnail::make(*photo, cache).isNull());
    // Even the root folder is missing, so neither constructing the cache nor making the picture
    // created anything there.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("thumbnails")));
}

// Qt's reader turns each by its Orientation entry, as file managers do.
TEST(PhotoThumbnails, OrientationTurnsAsDecodersDo)
{
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const QString path = previewFixture(QStringLiteral("orientation%1.jpg").arg(n));
        // One reader gives the pixels as stored and the other gives them turned by Qt, which
        // serves as the reference for our own turning.
        QImageReader plain(path);
        plain.setAutoTransform(false);
        // Both pictures are brought to one pixel format, so that the comparisons below depend on
        // the pixels alone.
        const QImage stored = plain.read().convertToFormat(QImage::Format_RGB32);
        QImageReader turning(path);
        turning.setAutoTransform(true);
        const QImage upright = turning.read().convertToFormat(QImage::Format_RGB32);
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo);
        const int orientation = PictureOrientation::of(photo->tiffSummary().get());
        EXPECT_EQ(orientation, n);
        // Checked in both directions: upright() has to give Qt's result, and stored() has to undo
        // it exactly. Orientations 5 to 8 also swap width and height.
        EXPECT_EQ(PictureOrientation::upright(stored, orientation), upright);
        EXPECT_EQ(PictureOrientation::stored(upright, orientation), stored);
    }
}

// The shared thumbnail and the table's stand upright, made or read again.
TEST(PhotoThumbnails, ThumbnailsStandUpright)
{
    QTemporaryDir dir;
    const QString path = copied(dir, "orientation6.jpg");
    const ThumbnailCache cache(dir.filePath("thumbnails"));
    const auto photo = ImageFile::fromPath(path);
    ASSERT_TRUE(photo);
    // Orientation 6 is a quarter turn, so the stored picture is 40 x 30. It is smaller than the
    // thumbnail's box and is not enlarged.
    EXPECT_EQ(PhotoThumbnail::make(*photo, cache).size(), QSize(30, 40));
    EXPECT_EQ(cache.read(path, 150).size(), QSize(30, 40));
    EXPECT_EQ(PhotoThumbnail::make(*photo, cache).size(), QSize(30, 40)) << "read from the cache";
}

// Gives each test its own photo and its own empty cache. The photo is the one whose banded
// embedded thumbnail is not used, so a thumbnail made from it is blue, while one planted by
// fileManagerWrites() is green: the colour tells whether the cache was used.
class ThumbnailCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = copied(m_dir, "banded_thumbnail.jpg");
        m_large = m_dir.filePath("thumbnails/large");
    }

    // Where the large thumbnail of the photo belongs. The path is worked out the way the cache
    // names its files, whether or not the file exists.
    QString entry() const { return m_large + u'/' + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(m_path)); }
    // Whole seconds, the unit in which Thumb::MTime is written.
    qint64 modified() const { return QFileInfo(m_path).lastModified().toSecsSinceEpoch(); }

    // What a file manager leaves: a PNG with the texts the standard asks for.
    void fileManagerWrites(qint64 modifiedAt, const QString& folder)
    {
        QImage image(256, 171, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.setText("Thumb::URI", QString::fromLatin1(ThumbnailCache::uriOf(m_path)));
        // The caller chooses this time: modified() gives an entry that matches the photo,
        // modified() - 3600 one that is an hour out of date.
        image.setText("Thumb::MTime", QString::number(modifiedAt));
        // A failed ASSERT leaves this helper only; the test that called it runs on.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(image.save(folder + u'/' + ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(m_path)), "PNG"));
    }

    // Loads the photo afresh on each call, so nothing kept in an earlier ImageFile can hide a
    // change on disk. If loading fails, the null image makes colourOf() record a failure.
    QImage make() const
    {
        const auto photo = ImageFile::fromPath(m_path);
        return photo ? PhotoThumbnail::make(*photo, m_cache) : QImage();
    }

    // Has to stay declared before m_cache: members are initialised in the order of their
    // declaration, and m_cache takes its path from this folder.
    QTemporaryDir m_dir;
    QString m_path;
    QString m_large;
    ThumbnailCache m_cache{m_dir.filePath("thumbnails")};
};

TEST_F(ThumbnailCacheTest, OursIsWrittenAsTheStandardAsksAndReadBack)
{
    // This call also writes the entry that the rest of the test examines, so it has to come first.
    EXPECT_EQ(colourOf(make()), Colour::Blue);
    // Opened directly, not through the cache, to see what other programs would find.
    const QImage written(entry(), "PNG");
    EXPECT_EQ(written.text("Thumb::URI").toLatin1(), ThumbnailCache::uriOf(m_path));
    EXPECT_EQ(written.text("Thumb::MTime").toLongLong(), modified());
    EXPECT_EQ(written.text("Thumb::Size").toLongLong(), QFileInfo(m_path).size());
    // The 600 x 400 photo scaled to a width of 256; 170.7 is rounded to 171.
    EXPECT_EQ(written.size(), QSize(256, 171));
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(entry()).constData(), &status), 0);
    // The mask leaves the permission bits: the owner may read and write the file, and nobody else
    // has access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // The root and the size folder were both created by the write, so both have to be closed to
    // others.
    for (const QString& folder : {m_dir.filePath("thumbnails"), m_large}) {
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0700u) << qPrintable(folder);
    }
    EXPECT_EQ(QDir(m_large).entryList(QDir::Files).size(), 1) << "no temporary file is left";
    // Asking for 150 returns the large thumbnail at its full size. Here read() does not scale down
    // to the size asked for.
    EXPECT_EQ(m_cache.read(m_path, 150).size(), QSize(256, 171));
}

TEST_F(ThumbnailCacheTest, AFileManagersThumbnailIsUsed)
{
    // Both the URI and the time match, so green has to come from this entry; a picture made from
    // the photo would be blue.
    fileManagerWrites(modified(), m_large);
    EXPECT_EQ(colourOf(make()), Colour::Green);
}

TEST_F(ThumbnailCacheTest, AStaleOrBrokenThumbnailIsIgnoredAndReplaced)
{
    // Each spoil function runs inside the loop, after the folders are emptied, so no case sees
    // what the one before it left.
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"stale", [this] { fileManagerWrites(modified() - 3600, m_large); }},
        {"garbage", [this] { testWriteFile(m_large, QFileInfo(entry()).fileName(), "\x89PNG\r\n\x1a\n garbage"); }},
        // A link to a matching thumbnail elsewhere: the write replaces the
        // link, never what it points to.
        {"a link",
         [this] {
             fileManagerWrites(modified(), m_dir.filePath("elsewhere"));
             QFile::link(m_dir.filePath("elsewhere/") + QFileInfo(entry()).fileName(), entry());
         }},
        {"another file's",
         [this] {
             // Starts from an entry that matches and then changes the URI alone. Its time is still
             // right, so checking the time would not be enough to turn it down.
             fileManagerWrites(modified(), m_large);
             QImage other(entry());
             other.setText("Thumb::URI", "file:///somewhere/else.jpg");
             other.save(entry(), "PNG");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_dir.filePath("thumbnails")).removeRecursively();
        QDir(m_dir.filePath("elsewhere")).removeRecursively();
        // The large folder has to exist before the spoiling: the link case creates only the folder
        // "elsewhere", and a link cannot be placed in a folder that is missing.
        ASSERT_TRUE(QDir().mkpath(m_large));
        c.spoil();
        // Blue shows that the photo was used, since the entries painted by fileManagerWrites() are
        // green.
        EXPECT_EQ(colourOf(make()), Colour::Blue);
        EXPECT_EQ(QImage(entry(), "PNG").text("Thumb::MTime").toLongLong(), modified()) << "replaced";
        // Matters for the link case: a write that followed the link would have left it standing.
        EXPECT_FALSE(QFileInfo(entry()).isSymLink());
    }
}

// A photo saved since: its modification time no longer matches.
TEST_F(ThumbnailCacheTest, AChangedPhotoMakesTheThumbnailStale)
{
    // Written while the times still agree. Only the change of the photo's time below makes the
    // entry stale.
    fileManagerWrites(modified(), m_large);
    // Access time and modification time, in that order. Both move a minute ahead, well clear of
    // the whole seconds that are compared.
    const struct utimbuf later {
        modified() + 60, modified() + 60
    };
    ASSERT_EQ(::utime(QFile::encodeName(m_path).constData(), &later), 0);
    EXPECT_EQ(colourOf(make()), Colour::Blue);
}

// Folders that are links are neither read nor written: a write through them
// would land wherever the link points.
TEST(ThumbnailCacheLinks, ALinkedCacheFolderIsRefused)
{
    // First the cache's root is the link, then only the folder of one size inside a real root.
    for (const char* linked : {"thumbnails", "thumbnails/large"}) {
        SCOPED_TRACE(linked);
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString path = copied(dir, "banded_thumbnail.jpg");
        const QString target = elsewhere.filePath(QString(linked) == "thumbnails" ? "" : "large");
        ASSERT_TRUE(QDir().mkpath(elsewhere.filePath("large")));
        // Creates the folder that will hold the link. For "thumbnails/large" this is a real
        // "thumbnails" folder.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(linked)).path()));
        ASSERT_TRUE(QFile::link(QDir::cleanPath(target), dir.filePath(linked)));
        // A matching thumbnail where the link points.
        QImage green(256, 171, QImage::Format_RGB32);
        green.fill(Qt::green);
        green.setText("Thumb::URI", QString::fromLatin1(ThumbnailCache::uriOf(path)));
        green.setText("Thumb::MTime", QString::number(QFileInfo(path).lastModified().toSecsSinceEpoch()));
        const QString name = ThumbnailCache::fileNameOf(ThumbnailCache::uriOf(path));
        // Name, URI and time all fit the photo, so this thumbnail would be used if links were
        // followed, and the result would be green.
        ASSERT_TRUE(green.save(elsewhere.filePath("large/" + name), "PNG"));

        const ThumbnailCache cache(dir.filePath("thumbnails"));
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo);
        EXPECT_EQ(colourOf(PhotoThumbnail::make(*photo, cache)), Colour::Blue) << "not read through the link";
        EXPECT_EQ(QDir(elsewhere.filePath("large")).entryList(QDir::Files), QStringList{name}) << "nothing written";
        // The list of names alone would not show an overwritten file. Still green means its
        // content was left alone too.
        EXPECT_EQ(colourOf(QImage(elsewhere.filePath("large/" + name))), Colour::Green);
        // With the root linked, the normal size could have been written through it as well.
        EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("normal")));
    }
}

TEST_F(ThumbnailCacheTest, AWriteThatCannotBeMadeLeavesNothing)
{
    ASSERT_TRUE(QDir().mkpath(m_dir.filePath("thumbnails")));
    // A plain file takes the place of the size folder, so that folder can be neither created nor
    // entered.
    testWriteFile(m_dir.filePath("thumbnails"), "large", "not a folder");
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    EXPECT_FALSE(m_cache.write(m_path, picture, ThumbnailCache::Size::Large));
    EXPECT_EQ(QDir(m_dir.filePath("thumbnails")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"large"});
    // The file in the way keeps its content: the write fails instead of clearing a place for
    // itself.
    EXPECT_EQ(testReadFile(m_dir.filePath("thumbnails/large")), "not a folder");
}

TEST(ThumbnailCacheNames, UrisAreEscapedAsTheDesktopWritesThem)
{
    // The file name is derived from the URI, so a single character escaped differently would miss
    // the thumbnails other programs made. Letters outside ASCII are escaped byte by byte in UTF-8,
    // as ü becomes %C3%BC, and the path is cleaned of ".." and double slashes first.
    const struct {
        QString path;
        QByteArray uri;
    } cases[] = {
        {"/home/jens/photos/me.png", "file:///home/jens/photos/me.png"},
        {"/tmp/a b.jpg", "file:///tmp/a%20b.jpg"},
        {"/tmp/Zürich.jpg", "file:///tmp/Z%C3%BCrich.jpg"},
        {"/tmp/a#b;c?d%e\"f[g].jpg", "file:///tmp/a%23b%3Bc%3Fd%25e%22f%5Bg%5D.jpg"},
        {"/tmp/x!$&'()*+,=:@~-_.jpg", "file:///tmp/x!$&'()*+,=:@~-_.jpg"},
        {"/tmp/../tmp//a.jpg", "file:///tmp/a.jpg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ThumbnailCache::uriOf(c.path), c.uri) << qPrintable(c.path);
    // The standard's own example.
    EXPECT_EQ(ThumbnailCache::fileNameOf("file:///home/jens/photos/me.png"), "c6ee772d9e49320e97ec29a7eb5b1697.png");
}

// How many different colours the picture shows, coarsely: one for a blank.
int coarseColours(const QImage& picture)
{
    QSet<QRgb> colours;
    const QImage small = picture.convertToFormat(QImage::Format_RGB32);
    // Every second pixel in both directions is enough. The mask keeps the upper four bits of each
    // channel, so 0x12 and 0x1F count as one colour and slight compression noise adds few.
    for (int y = 0; y < small.height(); y += 2)
        for (int x = 0; x < small.width(); x += 2)
            colours.insert(small.pixel(x, y) & 0xF0F0F0);
    return int(colours.size());
}

// A RAF whose embedded JPEG is smaller than the 160 x 120 thumbnail of its
// Exif shows that thumbnail, not a blank tile.
TEST(PhotoThumbnails, ARafShowsItsExifThumbnailWhereItsJpegIsSmaller)
{
    for (const char* name : {"Fujifilm_FinePix_S5Pro.raf"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/devices/") + name, path));
        const ThumbnailCache cache(dir.filePath("thumbnails"));
        const auto photo = ImageFile::fromPath(path);
        ASSERT_TRUE(photo) << name;
        const QImage made = PhotoThumbnail::make(*photo, cache);
        ASSERT_FALSE(made.isNull()) << name;
        EXPECT_GT(coarseColours(made), 4) << name << " " << made.width() << "x" << made.height();
    }
}
// The thumbnails a window keeps: beyond the limit the oldest made is
// dropped, unless it was made again since; a photo closed meanwhile is
// passed over.
TEST(RecentThumbnails, TheOldestBeyondTheLimitIsDroppedUnlessMadeAgainSince)
{
    std::vector<std::shared_ptr<ImageFile>> photos;
    for (int i = 0; i < 4; ++i) {
        // All four come from the same file but are separate objects, so the list has to tell
        // photos apart by object, not by path.
        photos.push_back(ImageFile::fromPath(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg")));
        ASSERT_NE(photos.back(), nullptr);
        // Any bytes will do, since nothing decodes them: whether they are still there shows if the
        // photo was dropped.
        photos.back()->setThumbnailBytes(QByteArray("thumbnail ") + char('0' + i));
    }
    RecentThumbnails recent(2);
    // With room for two: 0 and 1 fill the list, making 0 again leaves 1 as the oldest, and 2 then
    // pushes out 1.
    for (const int i : {0, 1, 0, 2})
        recent.made(photos[size_t(i)]);
    EXPECT_FALSE(photos[0]->thumbnailBytes().isEmpty()) << "made again after the second";
    EXPECT_TRUE(photos[1]->thumbnailBytes().isEmpty());
    EXPECT_FALSE(photos[2]->thumbnailBytes().isEmpty());
    photos[2].reset();
    // Photo 0 is now the oldest and loses its thumbnail. The closed photo 2 still takes up one of
    // the two places, or 0 would have stayed.
    recent.made(photos[3]);
    EXPECT_TRUE(photos[0]->thumbnailBytes().isEmpty());
    // The oldest entry is now the closed photo 2. It goes without harm, and photos 3 and 1 are the
    // two that remain.
    recent.made(photos[1]);
    EXPECT_FALSE(photos[3]->thumbnailBytes().isEmpty());
    EXPECT_EQ(recent.size(), 2u);
}
} // namespace
} // namespace chronoscribe
