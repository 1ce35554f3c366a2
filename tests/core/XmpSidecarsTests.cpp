#include "formats/FileNames.h"
#include "formats/twins/SidecarListing.h"
#include "formats/twins/XmpSidecars.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {

QStringList names(const QStringList& paths)
{
    QStringList out;
    for (const QString& path : paths)
        out << QFileInfo(path).fileName();
    return out;
}

TEST(XmpSidecars, FindsBothNamesInAnyCaseAndOnlyRegularFiles)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (const char* name :
         {"trip.jpg", "trip.XMP", "trip.jpg.xmp", "trip2.jpg.xmp", "trip.jpeg.xmp", "other.xmp", "elsewhere.xmp"})
        testWriteFile(d, name, "x");
    ASSERT_TRUE(QDir(d).mkdir("sub"));
    testWriteFile(d + "/sub", "trip.xmp", "x");
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/trip.jpg")), QStringList({"trip.XMP", "trip.jpg.xmp"}));

    // A link, even to a real sidecar, a folder and a fifo are no sidecars.
    ASSERT_TRUE(QFile::link(d + "/elsewhere.xmp", d + "/link.xmp"));
    ASSERT_TRUE(QFile::link(d + "/elsewhere.xmp", d + "/link.tif.xmp"));
    testWriteFile(d, "link.tif", "x");
    EXPECT_TRUE(XmpSidecars::sidecarsOf(d + "/link.tif").isEmpty());
    ASSERT_TRUE(QDir(d).mkdir("folder.xmp"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(d + "/folder.jpg.xmp").constData(), 0600), 0);
    EXPECT_TRUE(XmpSidecars::sidecarsOf(d + "/folder.jpg").isEmpty());

    // A photo without extension has one name for its sidecar; a photo that is
    // itself named .xmp is not its own sidecar; a hard link is found once.
    testWriteFile(d, "plain", "x");
    testWriteFile(d, "plain.xmp", "x");
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/plain")), QStringList({"plain.xmp"}));
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/other.xmp")), QStringList());
    testWriteFile(d, "hard.jpg", "x");
    testWriteFile(d, "hard.xmp", "x");
    ASSERT_EQ(
        ::link(QFile::encodeName(d + "/hard.xmp").constData(), QFile::encodeName(d + "/hard.jpg.xmp").constData()), 0);
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/hard.jpg")), QStringList({"hard.xmp"}));
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/a.b.jpg")), QStringList());
    testWriteFile(d, "a.b.xmp", "x");
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/a.b.jpg")), QStringList({"a.b.xmp"}));
    EXPECT_TRUE(XmpSidecars::sidecarsOf(QString()).isEmpty());
}
}

namespace {
// Waits until the folder's last change lies a clock tick of its file system
// in the past, so that a listing of it is kept.
void waitUntilSettled(const QString& folder)
{
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
    const bool fine = st.st_ctim.tv_nsec % 1000000 != 0;
    ::usleep(fine ? 200000 : 2200000);
}

TEST(XmpSidecars, AFolderIsListedOnceForAllItsPhotosAndLaterSidecarsAreFound)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    for (int i = 0; i < 20; ++i)
        testWriteFile(d, QStringLiteral("IMG_%1.jpg").arg(i), "x");
    testWriteFile(d, "IMG_3.xmp", "x");
    waitUntilSettled(d);

    const unsigned before = SidecarListing::listingsMade();
    for (int i = 0; i < 20; ++i) {
        const QStringList expected = i == 3 ? QStringList{"IMG_3.xmp"} : QStringList{};
        EXPECT_EQ(names(XmpSidecars::sidecarsOf(QStringLiteral("%1/IMG_%2.jpg").arg(d).arg(i))), expected);
    }
    EXPECT_EQ(SidecarListing::listingsMade() - before, 1u);

    // Made after the listing, by a save or another program: found, and a
    // removed one is gone.
    testWriteFile(d, "IMG_4.JPG.xmp", "x");
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/IMG_4.JPG")), QStringList({"IMG_4.JPG.xmp"}));
    ASSERT_TRUE(QFile::remove(d + "/IMG_3.xmp"));
    EXPECT_TRUE(XmpSidecars::sidecarsOf(d + "/IMG_3.jpg").isEmpty());
    ASSERT_TRUE(QFile::rename(d + "/IMG_4.JPG.xmp", d + "/IMG_5.xMp"));
    EXPECT_TRUE(XmpSidecars::sidecarsOf(d + "/IMG_4.JPG").isEmpty());
    EXPECT_EQ(names(XmpSidecars::sidecarsOf(d + "/IMG_5.jpg")), QStringList({"IMG_5.xMp"}));
}

TEST(XmpSidecars, NamesMatchByTheirBytesAndOnlyTheExtensionInAnyCase)
{
    QTemporaryDir dir;
    const QByteArray d = QFile::encodeName(dir.path());
    for (const QByteArray name : {QByteArray("caf\xE9-\xFF.jpg"), QByteArray("caf\xE9-\xFF.XMP"),
                                  QByteArray("caf\xE9-\xFE.jpg.xmp"), QByteArray("Trip.JPG"), QByteArray("trip.xmp")}) {
        QFile file(QString::fromLocal8Bit(d) + "/placeholder");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        ASSERT_EQ(::rename(QFile::encodeName(file.fileName()).constData(), (d + '/' + name).constData()), 0);
    }
    const QString photo = FileNames::decode(d + "/caf\xE9-\xFF.jpg");
    const QStringList found = XmpSidecars::sidecarsOf(photo);
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(FileNames::encode(found.front()), d + "/caf\xE9-\xFF.XMP");
    // One byte apart is another name.
    EXPECT_TRUE(XmpSidecars::sidecarsOf(FileNames::decode(d + "/caf\xE9-\xFE.jpg")).size() == 1);
    EXPECT_TRUE(XmpSidecars::sidecarsOf(FileNames::decode(d + "/caf\xE9-\xFD.jpg")).isEmpty());
    // The stem keeps its case, as the file system tells it: on one that tells
    // case apart, Trip.JPG has no sidecar trip.xmp.
    struct stat st {};
    if (::stat((d + "/TRIP.xmp").constData(), &st) != 0)
        EXPECT_TRUE(XmpSidecars::sidecarsOf(dir.path() + "/Trip.JPG").isEmpty());
}
}
