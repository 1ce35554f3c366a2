// A phone's shoot in the multi-photo window: a HEIC and a MOV listed with
// their dates and pictures, shifted together and saved in place.

#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "library/PhotoItem.h"
#include "pictures/ImageFileThumbnail.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace chronoscribe;

namespace {
class ContainerWindowTest : public UITest {
protected:
    // The save rewrites files in place, so the tests work on a copy and leave the fixture as it
    // is. QFile::copy does not overwrite, so a name can be copied once per directory. The check is
    // an EXPECT because a fatal assertion cannot be used in a function that returns a value.
    QString copyFixture(const char* name)
    {
        const QString path = dir() + QLatin1Char('/') + QLatin1String(name);
        EXPECT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/containers/") + QLatin1String(name), path));
        return path;
    }
};

TEST_F(ContainerWindowTest, HeicAndMovieAreListedShiftedAndSavedTogether)
{
    const QString heic = copyFixture("a.heic");
    const QString movie = copyFixture("a.mov");
    // Kept for the last check: changing the dates must leave the movie's length as it was.
    const qint64 movieSize = QFileInfo(movie).size();
    MultiPhotoWindow* document = openAndWait({heic, movie});
    ASSERT_NE(document, nullptr);
    const auto heicItem = itemAt(document, heic);
    const auto movieItem = itemAt(document, movie);
    ASSERT_TRUE(heicItem && movieItem);
    EXPECT_EQ(heicItem->dateTimeOriginalString(), "2021:07:04 09:30:05");
    EXPECT_EQ(movieItem->dateTimeOriginalString(), "2021:07:04 09:30:05");
    EXPECT_TRUE(movieItem->dateTimeDigitizedString().isNull()) << "a movie has no digitized date";

    // The HEIC decoded at its own 16x16, the movie as a film picture: neither
    // is the error picture.
    ASSERT_TRUE(waitUntil([&] {
        // The pictures arrive after the window has opened, so both are awaited before their sizes
        // are compared.
        return !heicItem->imageFile()->thumbnailBytes().isEmpty()
            && !movieItem->imageFile()->thumbnailBytes().isEmpty();
    }));
    EXPECT_EQ(thumbnail(*heicItem->imageFile()).size(), QSize(16, 16));
    const QImage film = thumbnail(*movieItem->imageFile());
    EXPECT_FALSE(film.isNull());
    EXPECT_NE(film.size(), errorImage().size());

    // A shift of one hour, which takes 09:30:05 to 10:30:05 in both files.
    typeInto(control<QLineEdit>(document, "hourField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    QSignalSpy finished(document, &MultiPhotoWindow::didFinishSaving);
    document->saveFileAll({.all = true});
    ASSERT_TRUE(waitUntil([&] { return !finished.isEmpty(); }));
    const auto heicOnDisk = ImageFile::fromPath(heic);
    const auto movieOnDisk = ImageFile::fromPath(movie);
    ASSERT_TRUE(heicOnDisk && movieOnDisk);
    EXPECT_EQ(heicOnDisk->originalDateTimeOriginalString(), "2021:07:04 10:30:05");
    // One second later than the original date: each field is shifted from its own value and not
    // copied from another.
    EXPECT_EQ(heicOnDisk->originalDateTimeDigitizedString(), "2021:07:04 10:30:06");
    EXPECT_EQ(movieOnDisk->originalDateTimeOriginalString(), "2021:07:04 10:30:05");
    // This date lies on another day than the movie's original date and keeps that day, moved by
    // the same hour.
    EXPECT_EQ(movieOnDisk->originalDateTimeString(), "2022:01:02 04:04:05");
    EXPECT_EQ(QFileInfo(movie).size(), movieSize);
}
} // namespace
