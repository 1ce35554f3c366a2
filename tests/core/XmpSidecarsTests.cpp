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
