/*
 * Checks how a photo's three date strings are changed, compared with the originals and restored,
 * how photos sort by a table column, and whether folded name keys order names as Qt's
 * case-insensitive comparison does. The fixture writes a JPEG with chosen dates into a temporary
 * folder and loads it back, so the tests start from dates read from a real file. Sorting goes
 * through the comparison that a column's name selects. The name key test needs no photo and works
 * on a fixed list of names.
 */
#include "library/PhotoItem.h"

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
class PhotoItemTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // The tests pass an empty string for a date the photo is to lack. A failed load is recorded
    // with EXPECT, since ASSERT cannot be used in a function that returns a value; the caller gets
    // null and has to stop by its own ASSERT_TRUE.
    std::shared_ptr<PhotoItem> item(const QString& name, const std::string& original, const std::string& digitized,
                                    const std::string& edited)
    {
        const QString path = dir.path() + '/' + name;
        // A name may carry a folder, as "x/b.jpg" does, and that folder has to exist before the
        // file is written.
        QDir().mkpath(QFileInfo(path).path());
        testWriteFile(QFileInfo(path).path(), QFileInfo(path).fileName(), testDatedJPEG(original, digitized, edited));
        Error error;
        auto loaded = PhotoItem::fromPath(path, &error);
        EXPECT_TRUE(loaded) << qPrintable(path) << " failed with " << error.code();
        return loaded;
    }

    // Takes the items by value and sorts the copy, so one input list can be sorted by several
    // columns, each time from the same starting order.
    static QStringList namesSortedBy(std::vector<std::shared_ptr<PhotoItem>> items, const QString& column)
    {
        const auto comparison = PhotoItem::comparisonForColumn(column);
        // A stable sort leaves items that compare equal in their input order, which makes it
        // visible whether a column breaks ties itself.
        std::stable_sort(items.begin(), items.end(),
                         [&](const auto& a, const auto& b) { return ((*a).*comparison)(*b) < 0; });
        QStringList names;
        // The folder's name goes in front because two of the sorted files are both called c.jpg.
        for (const auto& i : items)
            names << QDir(QFileInfo(i->filePath()).path()).dirName() + '/' + QFileInfo(i->filePath()).fileName();
        return names;
    }
};

TEST_F(PhotoItemTest, CurrentStringsStartAsTheOriginalsAndADateThePhotoLacksIsGivenAndTakenBack)
{
    const auto photo = item("a.jpg", "2008:05:30 15:56:01", "", "2008:07:31 10:38:11");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->imageFile()->ownerDocument(), photo.get());
    EXPECT_EQ(photo->dateTimeOriginalString(), "2008:05:30 15:56:01");
    EXPECT_TRUE(photo->dateTimeDigitizedString().isNull());
    EXPECT_FALSE(photo->isEdited());

    // A date the photo lacks holds a set one, which the save adds, and
    // noDate() takes it back; a null string keeps every date as it is.
    photo->setDateTimeDigitizedString("2020:01:01 00:00:00");
    EXPECT_EQ(photo->dateTimeDigitizedString(), "2020:01:01 00:00:00");
    EXPECT_TRUE(photo->isEdited());
    // The photo was loaded without a digitized date, so its place in the result holds noDate()
    // instead of null. Null would mean "leave as it is", and the date set above would survive the
    // restore.
    const DateStrings back = photo->restoring(photo->originalStrings());
    EXPECT_EQ(back, (DateStrings{"2008:05:30 15:56:01", PhotoItem::noDate(), "2008:07:31 10:38:11"}));
    EXPECT_FALSE(back[1].isNull());
    photo->setDateTimeDigitizedString(QString());
    EXPECT_EQ(photo->dateTimeDigitizedString(), "2020:01:01 00:00:00");
    photo->setDateStrings(back);
    EXPECT_TRUE(photo->dateTimeDigitizedString().isNull());
    EXPECT_FALSE(photo->isEdited());
    photo->setDateTimeOriginalString(QString());
    EXPECT_EQ(photo->dateTimeOriginalString(), "2008:05:30 15:56:01");
    photo->setDateTimeOriginalString("2021:01:01 00:00:00");
    photo->setDateTimeOriginalString(PhotoItem::noDate());
    EXPECT_EQ(photo->dateTimeOriginalString(), "2008:05:30 15:56:01") << "a date the photo has never becomes absent";

    // Edited is judged by comparing with the originals, not by whether a setter was called: going
    // back to the loaded value clears it.
    photo->setDateTimeString("2020:01:01 00:00:00");
    EXPECT_TRUE(photo->isEdited());
    photo->setDateTimeString("2008:07:31 10:38:11");
    EXPECT_FALSE(photo->isEdited());
}

TEST_F(PhotoItemTest, ATailBeyondTheDateTimeSurvivesAChange)
{
    const auto photo = item("a.jpg", "2008:05:30 15:56:01", "", "");
    ASSERT_TRUE(photo);
    photo->setDateTimeOriginalString("2008:05:30 15:56:01.25");
    // The new value ends at the seconds, so the ".25" set before is kept behind it.
    photo->setDateTimeOriginalString("2009:01:01 00:00:00");
    EXPECT_EQ(photo->dateTimeOriginalString(), "2009:01:01 00:00:00.25");
    // This value stops at the minutes. The tail is not put behind it, and the string is taken as
    // given.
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
    // Makes b the one edited photo; the next line makes y/c.jpg the one with its edit flag off.
    // The Edited and Edit columns each get one item that differs from the rest.
    b->setDateTimeString("2004:01:01 00:00:00");
    sameNameY->setEdit(false);
    // y/c.jpg stands before x/c.jpg on purpose: a result with x first shows that the column orders
    // equal names itself, and one with y first that it left them alone.
    const std::vector all = {b, a, sameNameY, sameNameX};

    EXPECT_EQ(namesSortedBy(all, "FileName"), QStringList({"x/A.jpg", "x/b.jpg", "x/c.jpg", "y/c.jpg"}));
    // The edited photo comes first. The other three are equal here and follow in file name order,
    // not in the order of the input.
    EXPECT_EQ(namesSortedBy(all, "Edited"), QStringList({"x/b.jpg", "x/A.jpg", "x/c.jpg", "y/c.jpg"}));
    EXPECT_EQ(namesSortedBy(all, "Edit"), QStringList({"x/A.jpg", "x/b.jpg", "x/c.jpg", "y/c.jpg"}));
    // Photos without the date come last, in the order they had.
    EXPECT_EQ(namesSortedBy(all, "DateTimeOriginal"), QStringList({"y/c.jpg", "x/b.jpg", "x/c.jpg", "x/A.jpg"}));
    // A.jpg has 2002 and b.jpg the edited 2004. Both c.jpg files lack this date and keep their
    // input order, y before x.
    EXPECT_EQ(namesSortedBy(all, "DateTime"), QStringList({"x/A.jpg", "x/b.jpg", "y/c.jpg", "x/c.jpg"}));
    EXPECT_EQ(PhotoItem::comparisonForColumn("Thumbnail"), nullptr);
}
}

// The file name order compares keys folded once; it must order every pair as
// the case-insensitive comparison of the names does, down to the sign: case,
// accents, digits, a longer name after its own start, letters outside the
// Basic Multilingual Plane with case (Deseret) and without (an emoji), a lone
// surrogate, and texts whose case folding differs from lowering (ß, İ, Σ).
TEST(PhotoItemNameKeyTest, FoldedKeysOrderAsTheCaseInsensitiveComparison)
{
    // U+FFFD and the emoji are a telling pair: by 16-bit units the emoji's leading surrogate
    // 0xD83D sorts before 0xFFFD, by whole code points the emoji sorts after it.
    const QStringList names = {QStringLiteral("img_0001.jpg"),
                               QStringLiteral("IMG_0001.JPG"),
                               QStringLiteral("IMG_0002.jpg"),
                               QStringLiteral("img_00010.jpg"),
                               QStringLiteral("a"),
                               QStringLiteral("A.jpg"),
                               QStringLiteral("a.jpg"),
                               QStringLiteral("_a.jpg"),
                               QStringLiteral("[a].jpg"),
                               QStringLiteral("Z.jpg"),
                               QStringLiteral("z"),
                               QString::fromUtf8("Ä.jpg"),
                               QString::fromUtf8("ä.jpg"),
                               QString::fromUtf8("é.jpg"),
                               QString::fromUtf8("É.jpg"),
                               QString::fromUtf8("straße.jpg"),
                               QString::fromUtf8("STRASSE.jpg"),
                               QString::fromUtf8("İ.jpg"),
                               QString::fromUtf8("i.jpg"),
                               QString::fromUtf8("ς.jpg"),
                               QString::fromUtf8("Σ.jpg"),
                               QString::fromUtf8("σ.jpg"),
                               QString::fromUtf8("𐐀.jpg"),
                               QString::fromUtf8("𐐨.jpg"),
                               QString::fromUtf8("😀.jpg"),
                               QString::fromUtf8("\uFFFD.jpg"),
                               QString(QChar(0xD801)) + QStringLiteral(".jpg"),
                               QString(QChar(0xDC00)) + QStringLiteral("x"),
                               QStringLiteral("")};
    // The two comparisons may return different magnitudes for the same order, so each is reduced
    // to -1, 0 or 1 first.
    const auto sign = [](int c) { return (c > 0) - (c < 0); };
    // Both loops run over the whole list, so each pair is compared in both directions and each
    // name with itself.
    for (const QString& a : names) {
        const std::u32string keyA = PhotoItem::caseFoldedKey(a);
        for (const QString& b : names) {
            const std::u32string keyB = PhotoItem::caseFoldedKey(b);
            EXPECT_EQ(sign(keyA.compare(keyB)), sign(QStringView(a).compare(QStringView(b), Qt::CaseInsensitive)))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}
