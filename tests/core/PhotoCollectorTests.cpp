#include "formats/Error.h"
#include "formats/FileNames.h"
#include "library/PhotoCollector.h"

#include "TestNames.h"
#include "TestQtPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
struct OrderCase {
    const char* name;
    QStringList input;
    QStringList expected;
};

const OrderCase orderCases[] = {
    {"numbers by value", {"p10.jpg", "p2.jpg", "p1.jpg"}, {"p1.jpg", "p2.jpg", "p10.jpg"}},
    {"digit runs longer than 64 bits",
     {"x123456789012345678901.jpg", "x9.jpg"},
     {"x9.jpg", "x123456789012345678901.jpg"}},
    {"case does not count, input order kept",
     {"b.jpg", "A.jpg", "a.jpg", "B.jpg"},
     {"A.jpg", "a.jpg", "b.jpg", "B.jpg"}},
    {"accents after plain letters", {"f.jpg", "\u00e9.jpg", "e.jpg"}, {"e.jpg", "\u00e9.jpg", "f.jpg"}},
    {"folders before their neighbours' names",
     {"/p/b/a.jpg", "/p/a b.jpg", "/p/a/z.jpg"},
     {"/p/a b.jpg", "/p/a/z.jpg", "/p/b/a.jpg"}},
    {"an empty path first", {"a.jpg", ""}, {"", "a.jpg"}},
};

class PhotoCollectorOrder : public testing::TestWithParam<OrderCase> {};

// The sort through sort keys must agree with the pairwise comparison, which
// is what the rest of the system (the loader's check, the error list) uses.
TEST_P(PhotoCollectorOrder, SortByPathAgreesWithThePairwiseComparison)
{
    QStringList sorted = GetParam().input;
    PhotoCollector::sortByPath(sorted);
    EXPECT_EQ(sorted, GetParam().expected);

    QStringList pairwise = GetParam().input;
    std::stable_sort(pairwise.begin(), pairwise.end(), PhotoCollector::comparePaths);
    EXPECT_EQ(sorted, pairwise);
}

INSTANTIATE_TEST_SUITE_P(Cases, PhotoCollectorOrder, testing::ValuesIn(orderCases),
                         [](const testing::TestParamInfo<OrderCase>& info) { return testNameOf(info.param.name); });

// Sort keys of long texts in scripts with long collation elements outgrow any
// first guess at their size; a list this long has its keys made in blocks on
// several threads.
TEST(PhotoCollectorOrder, LongPathsInAnyScriptSortAsComparedPairwise)
{
    QStringList paths;
    for (int i = 0; i < 600; ++i) {
        QString path = QStringLiteral("/photos/");
        for (int j = 0; j < 60; ++j)
            path += QChar(0x4E00 + (i * 7919 + j * 104729) % 20000);
        paths << path + QStringLiteral("/%1.jpg").arg(600 - i);
    }
    QStringList sorted = paths;
    PhotoCollector::sortByPath(sorted);
    QStringList pairwise = paths;
    std::stable_sort(pairwise.begin(), pairwise.end(), PhotoCollector::comparePaths);
    EXPECT_EQ(sorted, pairwise);
}
}

namespace {
QString touch(const QString& dir, const QString& name)
{
    QDir(dir).mkpath(QFileInfo(dir + '/' + name).path());
    QFile file(dir + '/' + name);
    file.open(QIODevice::WriteOnly);
    return file.fileName();
}
}

// Folders are walked to every level; extensions count in any case; links to
// folders are not followed, links to files are taken; what a folder holds
// besides photos is passed over without a word, while a file named on its
// own that is no photo is reported.
TEST(PhotoCollector, CollectsPhotosAndReportsNamedFilesThatAreNone)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    touch(d, "top/a.Jpg");
    touch(d, "top/sub/b.TIFF");
    touch(d, "top/sub/c.jpeg");
    touch(d, "top/notes.txt");
    touch(d, "elsewhere/d.jpg");
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/top/pipe.jpg").constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(d + "/elsewhere", d + "/top/folderlink"));
    ASSERT_TRUE(QFile::link(d + "/elsewhere/d.jpg", d + "/top/filelink.jpg"));
    const QString named = touch(d, "readme.md");

    const PhotoCollector::Result result = PhotoCollector::collectPhotos(
        {d + "/top", named, d + "/missing.jpg", d + "/top/a.Jpg"});
    EXPECT_EQ(result.photos,
              (QStringList{d + "/top/a.Jpg", d + "/top/filelink.jpg", d + "/top/sub/b.TIFF", d + "/top/sub/c.jpeg"}));
    ASSERT_EQ(result.leftOut.size(), 1);
    EXPECT_EQ(result.leftOut[0].path, named);
    EXPECT_EQ(result.leftOut[0].error.code(), Error::NotAPhoto);
    EXPECT_EQ(PhotoCollector::allPhotoPathsFromPaths({d + "/top"}), result.photos);
}

// Hidden files and folders are left out of a walk unless asked for, a walk
// may stop at the folder named or keep only some extensions, and a path named
// is taken whatever the walk leaves out.
TEST(PhotoCollector, AWalkLeavesOutWhatItIsToldToAndNeverAPathNamed)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name : {"top/a.jpg", "top/b.JPEG", "top/.hidden.jpg", "top/.cache/c.jpg", "top/sub/d.jpg",
                             "top/sub/.e.jpg", "named/.f.jpg"})
        touch(d, name);
    using Walk = PhotoCollector::Walk;
    const struct {
        Walk walk;
        QStringList photos;
    } cases[] = {
        {{}, {"named/.f.jpg", "top/a.jpg", "top/b.JPEG", "top/sub/d.jpg"}},
        {{true, true, {}},
         {"named/.f.jpg", "top/.cache/c.jpg", "top/.hidden.jpg", "top/a.jpg", "top/b.JPEG", "top/sub/.e.jpg",
          "top/sub/d.jpg"}},
        {{false, false, {}}, {"named/.f.jpg", "top/a.jpg", "top/b.JPEG"}},
        {{false, true, {"jpeg"}}, {"named/.f.jpg", "top/b.JPEG"}},
        {{true, false, {"JPG"}}, {"named/.f.jpg", "top/.hidden.jpg", "top/a.jpg"}},
    };
    for (const auto& c : cases) {
        QStringList expected;
        for (const QString& photo : c.photos)
            expected << d + '/' + photo;
        EXPECT_EQ(PhotoCollector::collectPhotos({d + "/top", d + "/named/.f.jpg"}, c.walk).photos, expected)
            << c.walk.hidden << c.walk.recurse << qPrintable(c.walk.extensions.join(','));
    }
    // A hidden folder named is walked as any other.
    EXPECT_EQ(PhotoCollector::collectPhotos({d + "/top/.cache"}).photos, QStringList{d + "/top/.cache/c.jpg"});
}

// Qt's own folder walk leaves out names that are not UTF-8; here they are
// listed, and their text turns back into the very bytes.
TEST(PhotoCollector, NamesThatAreNotUTF8AreListedWithTheirBytes)
{
    QTemporaryDir dir;
    const QByteArray folder = QFile::encodeName(dir.path());
    const QByteArray name = folder + "/caf\xE9 \xFF\xFE.jpg";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QStringList photos = PhotoCollector::allPhotoPathsFromPaths({dir.path()});
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(FileNames::encode(photos[0]), name);
    EXPECT_TRUE(FileNames::exists(photos[0]));
}

TEST(FileNames, EveryNameTurnsBackIntoItsBytes)
{
    const std::pair<QByteArray, QString> cases[] = {
        {"plain.jpg", "plain.jpg"},
        {"caf\xC3\xA9 \xE2\x98\x80 \xF0\x9F\x93\xB7.jpg", QString::fromUtf8("caf\u00e9 \u2600 \U0001F4F7.jpg")},
        // Latin-1, a lone continuation byte, a cut sequence, an overlong form
        // and an encoded surrogate are no UTF-8: each byte is escaped alone.
        {"caf\xE9.jpg", QStringLiteral("caf") + QChar(0xDCE9) + QStringLiteral(".jpg")},
        {"\x80", QString(QChar(0xDC80))},
        {"\xE2\x98", QString(QChar(0xDCE2)) + QChar(0xDC98)},
        {"\xC0\xAF", QString(QChar(0xDCC0)) + QChar(0xDCAF)},
        {"\xED\xA0\x80", QString(QChar(0xDCED)) + QChar(0xDCA0) + QChar(0xDC80)},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(FileNames::decode(bytes), text) << bytes.toHex().constData();
        EXPECT_EQ(FileNames::encode(text), bytes) << bytes.toHex().constData();
        // Valid UTF-8 meets Qt's own decoding, so paths from either compare equal.
        if (!QFile::decodeName(bytes).contains(QChar::ReplacementCharacter)) {
            EXPECT_EQ(QFile::decodeName(bytes), text) << bytes.toHex().constData();
        }
    }
}
