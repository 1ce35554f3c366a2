/*
 * Builds small photos from hand-written TIFF entries, lists them through InfoTableModel and
 * compares the rows as lines of title, tab and value. The fixture writes each photo to a temporary
 * directory and opens it as an ImageFile, which is then handed to a model. Because the model goes
 * back to the file on disk for its rows, several tests alter that file between opening and listing
 * it. Others count model resets, check the roles and colours of cells, or read stored sample
 * files.
 */
#include "formats/ImageFile.h"
#include "presentation/InfoTableModel.h"
#include "presentation/ShadedInfoTableModel.h"
#include "presentation/Translations.h"

#include "TestInfoListing.h"
#include "TestPhotoBuilder.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

using namespace chronoscribe;

namespace {
// GoogleTest makes a new fixture object for each test, so the directory and the file counter start
// afresh every time.
class InfoTableModelTest : public ::testing::Test {
protected:
    void SetUp() override { Translations::install(); }

    // Writes a JPEG with an optional JFIF segment (0xE0) ahead of an optional Exif segment (0xE1)
    // and opens it. Empty TIFF data leaves the Exif segment out altogether. The counter gives
    // every photo its own name; with a shared name the second photo would overwrite the first,
    // which may still be listed.
    std::shared_ptr<ImageFile> photo(const QByteArray& tiff, bool jfif = false)
    {
        std::vector<std::pair<uint8_t, QByteArray>> segments;
        if (jfif)
            segments.emplace_back(0xE0, testJFIFPayload(1, 1, 1, 72, 72, 0, 0));
        if (!tiff.isEmpty())
            segments.emplace_back(0xE1, testExifPayload(tiff));
        const QString path = testWriteFile(dir.path(), QStringLiteral("p%1.jpg").arg(++m_files),
                                           testJPEGWithSegments(segments));
        auto file = ImageFile::fromPath(path);
        // An ASSERT cannot be used in a function that returns a value, so a photo that fails to
        // open is reported here and still returned as null.
        EXPECT_TRUE(file);
        return file;
    }

    // Uses a new model for each call, so no rows or errors carry over from an earlier photo. A
    // null file is allowed and gives no lines.
    QStringList linesOf(std::shared_ptr<ImageFile> file)
    {
        InfoTableModel listing;
        listing.imageFileDidChange(std::move(file));
        return testListingLines(listing);
    }

    // A numerator and denominator for rationals(): r(1, 250) is 1/250.
    static std::pair<uint32_t, uint32_t> r(uint32_t n, uint32_t d) { return {n, d}; }

    // Deleted with the photos in it when the fixture is destroyed.
    QTemporaryDir dir;

private:
    int m_files = 0;
};
}

TEST_F(InfoTableModelTest, GroupsInOrderWithJFIFAndTheByteOrder)
{
    // The entries are deliberately not given in the order of the expected rows. Date Time (0x0132)
    // is listed ahead of Make (0x010F), so rows follow an order of the listing's own and not the
    // tag numbers. The entry 0x0115 must leave no row.
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x0132, "2008:07:31 10:38:11"), b.ascii(0x010F, "Canon"), b.shorts(0x0112, {1}),
              b.rationals(0x011A, {r(72, 1)}), b.ascii(0x0115, "unlisted")};
    // The version is stored as the four characters 0221 and listed as 2.21. The sensitivity 1600
    // gets a grouping comma.
    b.exif = {b.bytes(0x9000, 7, {'0', '2', '2', '1'}), b.ascii(0x9003, "2008:05:30 15:56:01"),
              b.shorts(0x8827, {1600}), b.rationals(0x829A, {r(1, 250)})};
    // 70000 does not fit in a 16-bit SHORT, whose limit is 65535, so the width is stored as a
    // LONG.
    b.interop = {b.ascii(0x0001, "R98"), b.longs(0x1001, {70000})};
    EXPECT_EQ(linesOf(photo(b.build(), true)),
              (QStringList{
                  "JFIF",
                  "JFIF Version\t1.1",
                  "Density Unit\tdpi",
                  "X Density\t72",
                  "Y Density\t72",
                  "TIFF",
                  "Byte Order\tLittle Endian",
                  "Date Time\t2008:07:31 10:38:11",
                  "Make\tCanon",
                  "Orientation\t1 Top-Left",
                  "X Resolution\t72",
                  "Exif",
                  "Date Time Original\t2008:05:30 15:56:01",
                  "Exif Version\t2.21",
                  "Exposure Time\t1/250",
                  "ISO Speed Ratings\t1,600",
                  // The related image size is a number, written without grouping.
                  "Interoperability",
                  "Interoperability Index\tR98",
                  "Related Image Width\t70000",
              }));
}

TEST_F(InfoTableModelTest, ByteOrderOfABigEndianFile)
{
    // False selects big-endian data; the builders made without an argument give Little Endian in
    // the other tests.
    TestTiffBuilder b(false);
    b.ifd0 = {b.ascii(0x0110, "Model")};
    EXPECT_EQ(linesOf(photo(b.build())), (QStringList{"TIFF", "Byte Order\tBig Endian", "Model\tModel"}));
}

TEST_F(InfoTableModelTest, GroupsWithoutListedEntriesAreLeftOut)
{
    TestTiffBuilder b;
    // The only entry of this IFD has no row, so the whole TIFF group goes, its header and Byte
    // Order included.
    b.ifd0 = {b.shorts(0x0115, {3})};
    b.exif = {b.shorts(0xA002, {640})};
    EXPECT_EQ(linesOf(photo(b.build())), (QStringList{"Exif", "Pixel X Dimension\t640"}));
    // JFIF alone, and no photo at all.
    EXPECT_EQ(linesOf(photo({}, true)).first(), "JFIF");
    // One header and four rows: version, density unit and the two densities.
    EXPECT_EQ(linesOf(photo({}, true)).size(), 5);
    EXPECT_TRUE(linesOf(nullptr).isEmpty());
}

// Date rows show what the photo had when it was read: a text that is no
// date shows as an empty cell rather than as itself.
TEST_F(InfoTableModelTest, DateRowsShowTheOriginalStrings)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x0132, "    :  :     :  :  ")};
    // Only the 19 characters of the date itself are shown; the text after them is cut off.
    b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01 and more"), b.ascii(0x9004, "2008:05:30 15:56:02")};
    const auto file = photo(b.build());
    EXPECT_EQ(linesOf(file),
              (QStringList{"TIFF", "Byte Order\tLittle Endian", "Date Time\t", "Exif",
                           "Date Time Original\t2008:05:30 15:56:01", "Date Time Digitized\t2008:05:30 15:56:02"}));
}

TEST_F(InfoTableModelTest, GPSRowsCarryTheirReferences)
{
    struct Case {
        const char* name;
        std::vector<TestEntry> references;
        QString latitude, longitude;
    };
    // Declared ahead of the cases because their reference entries are made with it.
    TestTiffBuilder b;
    const QString lat = QString::fromUtf8("GPS Latitude\t35\u00b0 39' 29.34\"");
    const QString lon = QString::fromUtf8("GPS Longitude\t139\u00b0 44' 0.00\"");
    // A missing reference and an empty one both leave the coordinate without a letter or trailing
    // blank. An unknown one is shown as stored, even "%1", which would be taken for a place marker
    // if the text went through QString::arg again.
    const Case cases[] = {
        {"N and E", {b.ascii(1, "N"), b.ascii(3, "E")}, lat + " N", lon + " E"},
        {"S and W", {b.ascii(1, "S"), b.ascii(3, "W")}, lat + " S", lon + " W"},
        {"no references", {}, lat, lon},
        {"empty references", {b.ascii(1, ""), b.ascii(3, "")}, lat, lon},
        {"unknown references", {b.ascii(1, "X"), b.ascii(3, "%1")}, lat + " X", lon + " %1"},
    };
    for (const Case& c : cases) {
        // Replaces the entries of the previous case; appending instead would leave its references
        // in the next photo.
        b.gps = c.references;
        b.gps.push_back(b.bytes(0, 1, {2, 2, 0, 0}));
        // The seconds are 2934/100 = 29.34. They are listed with two decimals, as 0/1 shows by
        // coming out as 0.00.
        b.gps.push_back(b.rationals(2, {r(35, 1), r(39, 1), r(2934, 100)}));
        b.gps.push_back(b.rationals(4, {r(139, 1), r(44, 1), r(0, 1)}));
        // The time 9, 5, 3/2 is padded to 09:05:01.50.
        b.gps.push_back(b.rationals(7, {r(9, 1), r(5, 1), r(3, 2)}));
        // A text and not a number, so its leading zero must survive.
        b.gps.push_back(b.ascii(8, "06"));
        EXPECT_EQ(linesOf(photo(b.build())),
                  (QStringList{"GPS", "GPS Version\t2.2", c.latitude, c.longitude, "GPS Satellites\t06",
                               "GPS Time Stamp\t09:05:01.50"}))
            << c.name;
    }
}

TEST_F(InfoTableModelTest, RowsAreRebuiltOnlyForAnotherPhotoOrASaveOfTheShownOne)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010F, "Canon")};
    const auto first = photo(b.build());
    // Has the same bytes as the first photo but is another object, so the test shows that identity
    // and not content decides whether rows are rebuilt.
    const auto second = photo(b.build());
    InfoTableModel listing;
    int resets = 0;
    QObject::connect(&listing, &QAbstractItemModel::modelReset, [&resets] { ++resets; });

    listing.imageFileDidChange(first);
    EXPECT_EQ(resets, 1);
    // Setting the photo that is already shown does nothing.
    listing.imageFileDidChange(first);
    EXPECT_EQ(resets, 1);
    // A save of a photo that is not shown is ignored, while one of the shown photo rebuilds the
    // rows, since its values may have changed.
    listing.imageFileDidSave(second.get());
    EXPECT_EQ(resets, 1);
    listing.imageFileDidSave(first.get());
    EXPECT_EQ(resets, 2);
    listing.imageFileDidChange(second);
    EXPECT_EQ(resets, 3);
    EXPECT_EQ(listing.imageFile(), second);
    // Null counts as another photo: the model resets once more and ends up empty.
    listing.imageFileDidChange(nullptr);
    EXPECT_EQ(resets, 4);
    EXPECT_EQ(listing.rowCount(), 0);
}

TEST_F(InfoTableModelTest, HeaderRowsAreMarkedAndColoured)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010F, "Canon")};
    ShadedInfoTableModel listing;
    listing.imageFileDidChange(photo(b.build(), true));
    const auto header = listing.index(0, 0);  // "JFIF"
    const auto jfifKey = listing.index(1, 0); // "JFIF Version"
    EXPECT_TRUE(listing.data(header, InfoTableModel::HeaderRole).toBool());
    EXPECT_FALSE(listing.data(jfifKey, InfoTableModel::HeaderRole).toBool());
    EXPECT_EQ(listing.data(listing.index(0, 1)).toString(), "");
    // In the light appearance a header gets a grey fill and no text colour of its own, so the
    // foreground role stays invalid. Ordinary rows have no fill.
    EXPECT_EQ(listing.data(header, Qt::BackgroundRole).value<QColor>(), QColor::fromRgbF(0.8f, 0.8f, 0.8f));
    EXPECT_FALSE(listing.data(header, Qt::ForegroundRole).isValid());
    EXPECT_FALSE(listing.data(jfifKey, Qt::BackgroundRole).isValid());
    listing.setDarkAppearance(true);
    // The dark appearance keeps a light header fill, so the text is set to black explicitly; a
    // view's light text would be hard to read on it.
    EXPECT_EQ(listing.data(header, Qt::BackgroundRole).value<QColor>(), QColor::fromRgbF(0.95f, 0.95f, 0.95f));
    EXPECT_EQ(listing.data(header, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // An unknown column name and a row past the end both give an empty string.
    EXPECT_EQ(listing.objectValueForTableColumn("Other", 1), QString(""));
    EXPECT_EQ(listing.objectValueForTableColumn("Value", 99), QString(""));
}

// A version of bytes 08 09 0A 0B reaches the cell escaped; the text role
// keeps the bytes for readers with escapes of their own.
TEST_F(InfoTableModelTest, CellsShowControlCharactersEscaped)
{
    TestTiffBuilder b;
    b.ifd0 = {b.ascii(0x010E, "one\ntwo")};
    // The bytes stand where version digits are expected. The version form still puts its dot after
    // the second one, which is why a dot appears between the tab and the line feed below.
    b.exif = {b.bytes(0x9000, 7, {0x08, 0x09, 0x0A, 0x0B})};
    InfoTableModel listing;
    listing.imageFileDidChange(photo(b.build()));
    EXPECT_TRUE(testListingLines(listing).contains("Image Description\tone\\ntwo"));
    // Tab and line feed have short escapes; the other control characters are written as \x and two
    // hexadecimal digits in upper case.
    EXPECT_TRUE(testListingLines(listing).contains("Exif Version\t\\x08\\t.\\n\\x0B"))
        << qPrintable(testListingLines(listing).join('|'));
    // The row is found by its title because its position depends on the groups before it. The
    // check above has already made sure that it exists.
    for (int row = 0; row < listing.rowCount(); ++row) {
        if (listing.data(listing.index(row, 0)).toString() != "Exif Version")
            continue;
        const QModelIndex value = listing.index(row, InfoTableModel::ValueColumn);
        // The tooltip shows the same escaped text as the cell; only TextRole gives the control
        // characters themselves.
        EXPECT_EQ(listing.data(value, Qt::ToolTipRole), listing.data(value));
        EXPECT_EQ(listing.data(value, InfoTableModel::TextRole).toString(), QString::fromLatin1("\x08\t.\n\x0b"));
    }
}

// fixtures/written_texts.jpg: a copy of an Intel-order photo to which
// exiftool gave a UTF-16 comment without a mark, UTF-8 in Artist and
// Copyright, and the GPS time 10:05:59.999.
TEST_F(InfoTableModelTest, TextsAndTimesAsExiftoolWritesThem)
{
    InfoTableModel listing;
    listing.imageFileDidChange(ImageFile::fromPath(QStringLiteral(CHS_CORPUS_DIR "/fixtures/written_texts.jpg")));
    const QStringList lines = testListingLines(listing);
    // The time must carry on rounding: 59.999 seconds becomes 60.00, which moves on to 10:06:00.00
    // and is not shown as 10:05:60.00.
    for (const char* line : {"Artist\tJ\u00fcrgen M\u00fcller", "Copyright\t\u00a9 2020 Zo\u00eb",
                             "User Comment\tGr\u00fc\u00dfe \u2600 aus K\u00f6ln", "GPS Time Stamp\t10:06:00.00"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join('\n'));
}

namespace {
// Rewrites the first occurrence of `from` in the file with `to` (same length)
// in place, as another program editing the photo would.
void rewriteInPlace(const QString& path, const QByteArray& from, const QByteArray& to)
{
    // Equal lengths keep the file size and every offset inside the TIFF data as they were, so only
    // the value differs. The file is closed on return, which puts the new bytes on disk before the
    // listing reads them.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qsizetype at = file.readAll().indexOf(from);
    ASSERT_GE(at, 0) << from.constData();
    // Reading the file left the position at its end, so without this seek the new bytes would be
    // appended.
    file.seek(at);
    file.write(to);
}
}

// The photo keeps only a summary of its structure; the listing reads the
// file again. A file that no longer holds what the table shows and a save
// would check is not listed from its new bytes: it gives an error and no rows.
// A change elsewhere (a value neither shown in the table nor written) is
// simply what the file now holds.
TEST_F(InfoTableModelTest, APhotoChangedOnDiskSinceItWasOpenedListsNothingButWhy)
{
    // One change to the file and the error it must lead to. A code of 0 means that the photo is
    // still listed.
    struct Case {
        const char* what;
        std::function<void(const QString&)> change;
        int code;
        int systemError;
    };
    const std::vector<Case> cases = {
        {"a date rewritten in place",
         [](const QString& p) { rewriteInPlace(p, "2008:05:30 15:56:01", "2009:05:30 15:56:01"); }, Error::Changed, 0},
        {"the camera's make rewritten", [](const QString& p) { rewriteInPlace(p, "Canon", "Nikon"); }, Error::Changed,
         0},
        {"an offset tag rewritten", [](const QString& p) { rewriteInPlace(p, "+01:00", "+09:00"); }, Error::Changed, 0},
        {"bytes appended",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("tail");
         },
         Error::Changed, 0},
        {"no longer a photo",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // Writes zeros over the whole file from its start. The length stays the same, so it
             // is the content that makes this NotAPhoto, whereas the appended bytes above give
             // Changed.
             file.write(QByteArray(int(file.size()), '\0'));
         },
         Error::NotAPhoto, 0},
        {"removed", [](const QString& p) { QFile::remove(p); }, Error::Unreadable, ENOENT},
        {"another value rewritten", [](const QString& p) { rewriteInPlace(p, "Editor 1", "Editor 2"); }, 0, 0},
    };
    // Each case gets a photo of its own, since the change spoils the file. The order matters: the
    // photo is opened first, then altered on disk, and only then listed.
    for (const Case& c : cases) {
        TestTiffBuilder b;
        b.ifd0 = {b.ascii(0x0132, "2008:07:31 10:38:11"), b.ascii(0x010F, "Canon"), b.ascii(0x0131, "Editor 1")};
        b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01"), b.ascii(0x9010, "+01:00")};
        const auto file = photo(b.build());
        ASSERT_TRUE(file) << c.what;
        c.change(file->filePath());
        InfoTableModel listing;
        listing.imageFileDidChange(file);
        EXPECT_EQ(listing.readError().code(), c.code) << c.what;
        EXPECT_EQ(listing.readError().systemError(), c.systemError) << c.what;
        // A failed reading leaves no rows at all, neither old nor partial ones.
        if (c.code != 0) {
            EXPECT_EQ(listing.rowCount(), 0) << c.what;
            continue;
        }
        // The listing shows the new Software value, which proves that it comes from the file on
        // disk and not from what was read when the photo was opened.
        const QStringList lines = testListingLines(listing);
        EXPECT_TRUE(lines.contains("Software\tEditor 2")) << c.what << "\n" << qPrintable(lines.join('\n'));
        EXPECT_TRUE(lines.contains("Date Time Original\t2008:05:30 15:56:01")) << qPrintable(lines.join('\n'));
    }
}

// Once the photo is saved (or read again), what it holds is what was read,
// and it is listed again.
TEST_F(InfoTableModelTest, AChangedPhotoReadAgainIsListedAgain)
{
    TestTiffBuilder b;
    b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01")};
    const auto file = photo(b.build());
    ASSERT_TRUE(file);
    // Both dates are ten characters long, as rewriteInPlace() requires, and the time behind them
    // is left alone.
    rewriteInPlace(file->filePath(), "2008:05:30", "2010:01:02");
    InfoTableModel listing;
    listing.imageFileDidChange(file);
    // Makes sure that the change was noticed; without that, the rest of the test would say nothing
    // about recovery.
    ASSERT_EQ(listing.readError().code(), Error::Changed);
    // Reloading brings the photo up to date with the file, but the model must still be told. That
    // takes imageFileDidSave(), because imageFileDidChange() ignores the photo it already shows.
    ASSERT_TRUE(file->reload());
    listing.imageFileDidSave(file.get());
    // The earlier error is cleared as well, not just the rows filled in.
    EXPECT_EQ(listing.readError().code(), 0);
    EXPECT_TRUE(testListingLines(listing).contains("Date Time Original\t2010:01:02 15:56:01"));
}
// A CR3 keeps its Exif IFD in CMT2 and its GPS IFD in CMT4; each is listed
// as its group, with the values ExifTool reads from the same boxes (a
// coordinate with the reference letter that CMT4 holds beside it).
TEST_F(InfoTableModelTest, Cr3ListsTheExifAndGpsOfItsOwnBoxes)
{
    const auto file = ImageFile::fromPath(QStringLiteral(CHS_FIXTURES_DIR "/previews/previews.cr3"));
    ASSERT_TRUE(file);
    const QStringList lines = linesOf(file);
    // The whole listing is compared, so an additional row fails too. The photo has a latitude but
    // no longitude, and the one is listed without the other.
    EXPECT_EQ(lines,
              (QStringList{"TIFF", "Byte Order\tLittle Endian", "Date Time\t2021:07:04 09:30:07", "Make\tTest", "Exif",
                           "Date Time Original\t2021:07:04 09:30:05", "Date Time Digitized\t2021:07:04 09:30:06", "GPS",
                           "GPS Version\t2.3", "GPS Latitude\t48° 51' 30.00\" N"}));
}
