/*
 * Checks how a photo keeps editable date texts beside the ones it was loaded with, and how the
 * table's columns order photos. Each test writes small JPEGs with chosen dates into a temporary
 * folder, loads them as PhotoItem objects, changes them through the setters and looks at the
 * texts, flags or sort order that result. An edit exists only as a difference from the loaded
 * texts, so the order of the setter calls matters.
 */
#include "PhotoItem.h"

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
class PhotoItemTest : public ::testing::Test {
protected:
    // Every test gets a new fixture and so an empty folder, which is deleted when the test ends.
    QTemporaryDir dir;

    // An empty date text makes a photo without that date. The name may contain a folder, which is
    // created first. A failed load is only recorded here and gives null, so callers assert the
    // result before using it.
    std::shared_ptr<PhotoItem> item(const QString& name, const std::string& original, const std::string& digitized,
                                    const std::string& edited)
    {
        const QString path = dir.path() + '/' + name;
        QDir().mkpath(QFileInfo(path).path());
        testWriteFile(QFileInfo(path).path(), QFileInfo(path).fileName(), testDatedJPEG(original, digitized, edited));
        Error error;
        auto loaded = PhotoItem::fromPath(path, &error);
        EXPECT_TRUE(loaded) << qPrintable(path) << " failed with " << error.code();
        return loaded;
    }

    // Takes the list by value, so each call sorts from the caller's order. The column must have a
    // comparison, since the member pointer is called unchecked.
    static QStringList namesSortedBy(std::vector<std::shared_ptr<PhotoItem>> items, const QString& column)
    {
        const auto comparison = PhotoItem::comparisonForColumn(column);
        // A negative result puts a before b. The stable sort keeps equal photos in their given
        // order, which the date columns below rely on.
        std::stable_sort(items.begin(), items.end(),
                         [&](const auto& a, const auto& b) { return ((*a).*comparison)(*b) < 0; });
        QStringList names;
        for (const auto& i : items)
            names << QDir(QFileInfo(i->filePath()).path()).dirName() + '/' + QFileInfo(i->filePath()).fileName();
        return names;
    }
};

TEST_F(PhotoItemTest, CurrentStringsStartAsTheOriginalsAndNeverGiveAPhotoADateItLacks)
{
    const auto photo = item("a.jpg", "2008:05:30 15:56:01", "", "2008:07:31 10:38:11");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->imageFile()->ownerDocument(), photo.get());
    EXPECT_EQ(photo->dateTimeOriginalString(), "2008:05:30 15:56:01");
    EXPECT_TRUE(photo->dateTimeDigitizedString().isNull());
    EXPECT_FALSE(photo->isEdited());

    photo->setDateTimeDigitizedString("2020:01:01 00:00:00");
    EXPECT_TRUE(photo->dateTimeDigitizedString().isNull());
    // A null text is ignored as well: a date can be changed but not removed.
    photo->setDateTimeOriginalString(QString());
    EXPECT_EQ(photo->dateTimeOriginalString(), "2008:05:30 15:56:01");

    photo->setDateTimeString("2020:01:01 00:00:00");
    EXPECT_TRUE(photo->isEdited());
    // Setting the loaded text again clears the edited state, so it follows from comparing texts
    // and not from a setter having been called.
    photo->setDateTimeString("2008:07:31 10:38:11");
    EXPECT_FALSE(photo->isEdited());
}

TEST_F(PhotoItemTest, ATailBeyondTheDateTimeSurvivesAChange)
{
    const auto photo = item("a.jpg", "2008:05:30 15:56:01", "", "");
    ASSERT_TRUE(photo);
    photo->setDateTimeOriginalString("2008:05:30 15:56:01.25");
    // This text ends with the seconds, so the ".25" behind them is carried over. The later
    // "2010:01:01 00:00" has no seconds for a tail to follow and replaces the whole text.
    photo->setDateTimeOriginalString("2009:01:01 00:00:00");
    EXPECT_EQ(photo->dateTimeOriginalString(), "2009:01:01 00:00:00.25");
    photo->setDateTimeOriginalString("2010:01:01 00:00");
    EXPECT_EQ(photo->dateTimeOriginalString(), "2010:01:01 00:00");
}

TEST_F(PhotoItemTest, NoDatesAtAllMeansNoEditFlag)
{
    const auto photo = item("none.jpg", "", "", "");
    ASSERT_TRUE(photo);
    EXPECT_TRUE(photo->noDateTimes());
    EXPECT_FALSE(photo->isEdit());
    EXPECT_FALSE(photo->isEdited());
}

TEST_F(PhotoItemTest, ColumnsSortAsTheTableShowsThem)
{
    const auto b = item("x/b.jpg", "2001:01:01 00:00:00", "", "2003:01:01 00:00:00");
    const auto a = item("x/A.jpg", "", "", "2002:01:01 00:00:00");
    const auto sameNameY = item("y/c.jpg", "2000:01:01 00:00:00", "", "");
    const auto sameNameX = item("x/c.jpg", "2002:06:01 00:00:00", "", "");
    ASSERT_TRUE(a && b && sameNameX && sameNameY);
    b->setDateTimeString("2004:01:01 00:00:00");
    sameNameY->setEdit(false);
    const std::vector all = {b, a, sameNameY, sameNameX};

    EXPECT_EQ(namesSortedBy(all, "FileName"), QStringList({"x/A.jpg", "x/b.jpg", "x/c.jpg", "y/c.jpg"}));
    // The edited photo comes first. The others tie and fall back to file name, then folder, so
    // x/c.jpg precedes y/c.jpg although it was given later.
    EXPECT_EQ(namesSortedBy(all, "Edited"), QStringList({"x/b.jpg", "x/A.jpg", "x/c.jpg", "y/c.jpg"}));
    EXPECT_EQ(namesSortedBy(all, "Edit"), QStringList({"x/A.jpg", "x/b.jpg", "x/c.jpg", "y/c.jpg"}));
    // Photos without the date come last, in the order they had.
    EXPECT_EQ(namesSortedBy(all, "DateTimeOriginal"), QStringList({"y/c.jpg", "x/b.jpg", "x/c.jpg", "x/A.jpg"}));
    // Both c.jpg photos lack this date and keep their given order, y before x: date columns have
    // no fallback to the name.
    EXPECT_EQ(namesSortedBy(all, "DateTime"), QStringList({"x/A.jpg", "x/b.jpg", "y/c.jpg", "x/c.jpg"}));
    // A column without a sort order gives a null pointer, which has to be tested before use.
    EXPECT_EQ(PhotoItem::comparisonForColumn("Thumbnail"), nullptr);
}
}
