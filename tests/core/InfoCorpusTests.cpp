// The information listing of every sample photo against what exiftool reads
// from it, for the values where both speak the same language.

#include "formats/ImageFile.h"
#include "presentation/EntryValueTexts.h"
#include "presentation/InfoTableModel.h"
#include "presentation/Translations.h"
#include "presentation/ValueVocabularies.h"

#include "TestCli.h"
#include "TestExiftool.h"
#include "TestInfoListing.h"
#include "TestPhotoBuilder.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace chronoscribe;

namespace {
// CHS_CORPUS_DIR is a macro set at build time. It has to expand to a quoted string, since
// QStringLiteral accepts only a literal.
QString corpus()
{
    return QStringLiteral(CHS_CORPUS_DIR);
}

// Searches the sample directory with its subdirectories. The iterator promises no order, so the
// sort is what makes failures appear in the same sequence on every run. The paths serve as keys
// later on, spelled exactly as they are here.
QStringList corpusPhotos()
{
    QStringList photos;
    QDirIterator it(corpus(), {"*.jpg", "*.tiff", "*.tif"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        photos << it.next();
    photos.sort();
    return photos;
}

// exiftool's numeric values (-n), one object per photo by path.
std::map<QString, QJsonObject> exiftoolValues(const QStringList& photos, const QStringList& tags)
{
    // -j asks for JSON, and the doubled -q silences warnings as well as progress messages.
    QStringList arguments{"-j", "-n", "-q", "-q"};
    // A tag goes in with its group, as in "-IFD0:Make", so that a value of the same name in
    // another group is not taken for it. The JSON keys come back without the group.
    for (const QString& tag : tags)
        arguments << '-' + tag;
    std::map<QString, QJsonObject> values;
    // SourceFile repeats the path as it was given on the command line, so the map can be searched
    // with the strings of corpusPhotos().
    for (const QJsonValue& photo : testExiftoolJson(arguments + photos))
        values[photo["SourceFile"].toString()] = photo.toObject();
    return values;
}

// Turns the listing into a map from title to value. Header rows have no tab and are dropped. Only
// the first tab separates, so "Make\tCanon" gives "Canon" under "Make", and a value with tabs of
// its own stays whole. Should a title occur twice, the later row replaces the earlier one.
std::map<QString, QString> listingOf(const QString& path)
{
    InfoTableModel listing;
    listing.imageFileDidChange(ImageFile::fromPath(path));
    std::map<QString, QString> cells;
    for (const QString& line : testListingLines(listing)) {
        if (line.contains('\t'))
            cells[line.section('\t', 0, 0)] = line.section('\t', 1);
    }
    return cells;
}

// Reads a cell as a number: "1,600" loses its grouping comma and gives 1600, "1/250" is divided
// out to 0.004. Text without a slash that is no number gives NAN, which fails every later
// tolerance check, so an unreadable cell counts as a disagreement.
double number(const QString& text)
{
    QString plain = text;
    plain.remove(',');
    const qsizetype slash = plain.indexOf('/');
    if (slash > 0)
        return plain.left(slash).toDouble() / plain.mid(slash + 1).toDouble();
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? value : NAN;
}

// The tolerance is absolute up to a magnitude of 1 and relative above it. With 1e-8, a width of
// 70000 may differ by 0.0007, an exposure time of 0.004 by 0.00000001. If either number is NAN the
// comparison is false.
bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance * std::max(1.0, std::abs(b));
}

// 43° 28' 2.81" N: degrees, minutes, seconds and the reference letter.
std::pair<double, QString> coordinate(const QString& text)
{
    // The pattern is anchored at both ends, so extra text makes the match fail and the result NAN.
    // The letter is optional and comes back empty when the cell has none. It never changes the
    // sign: 43° 28' 2.81" gives about 43.46745 for N and S alike.
    static const QRegularExpression form(QString::fromUtf8("^(\\d+)\u00b0 (\\d+)' ([\\d.]+)\"(?: (\\S+))?$"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {NAN, {}};
    return {match.captured(1).toDouble() + match.captured(2).toDouble() / 60 + match.captured(3).toDouble() / 3600,
            match.captured(4)};
}

// "09:05:01.50" becomes 32400 + 300 + 1.5 = 32701.5. A text that does not have exactly three parts
// gives NAN and so agrees with nothing.
double secondsOfDay(const QString& text)
{
    const QStringList parts = text.split(':');
    return parts.size() == 3 ? parts[0].toDouble() * 3600 + parts[1].toDouble() * 60 + parts[2].toDouble() : NAN;
}

// One value as both tools read it: the title of our row, exiftool's tag, and
// whether the two agree.
struct Field {
    QStringList titles; // the first one the listing has is compared
    QString tag;        // exiftool's name, with its group
    std::function<bool(const QString& ours, const QJsonValue& theirs)> agree;
};

// exiftool writes a text that looks like a number as a bare JSON number. Going through QVariant
// turns that back into text, where QJsonValue::toString() alone would give an empty string.
bool sameText(const QString& ours, const QJsonValue& theirs)
{
    // exiftool drops trailing blanks of a text; the listing shows the text as
    // stored.
    return ours.trimmed() == theirs.toVariant().toString().trimmed();
}

bool sameNumber(const QString& ours, const QJsonValue& theirs)
{
    // A pixel dimension stored as two SHORTs (Kodak_CX7530.jpg: 100, 0) is
    // listed by exiftool as both and by the listing as the first, the size.
    const double their = theirs.isString() ? theirs.toString().section(' ', 0, 0).toDouble() : theirs.toDouble();
    return near(number(ours), their, 1e-8);
}

// Coordinates are compared as numbers, within 0.00001 degree.
bool coordinatesAgree(const QString& ours, const QJsonValue& theirs)
{
    // Only the degrees are compared here; the test checks the reference letter separately.
    // Rounding the seconds to hundredths shifts a coordinate by at most 0.005 / 3600, about
    // 0.0000014 degree, well inside the tolerance.
    return std::abs(coordinate(ours).first - theirs.toDouble()) <= 0.00001;
}

// The table of compared values, built on the first call and shared by later ones. It serves twice:
// its tags form the exiftool request, and its rows drive the comparison for each photo.
const std::vector<Field>& fields()
{
    static const std::vector<Field> list = {
        {{"Make"}, "IFD0:Make", sameText},
        {{"Model"}, "IFD0:Model", sameText},
        {{"Software"}, "IFD0:Software", sameText},
        // Texts as other programs write them: UTF-8 in ASCII fields, UTF-16
        // comments in the file's byte order (fixtures/written_texts.jpg).
        {{"Artist"}, "IFD0:Artist", sameText},
        {{"Copyright"}, "IFD0:Copyright", sameText},
        {{"User Comment"}, "ExifIFD:UserComment", sameText},
        // The listing names the orientation after its number: "6 Right-Top".
        {{"Orientation"},
         "IFD0:Orientation",
         [](const QString& ours, const QJsonValue& theirs) {
             // Takes the part before the first blank, so "6 Right-Top" is compared as 6 and the
             // words are not checked.
             return ours.section(' ', 0, 0).toInt() == theirs.toInt();
         }},
        // The listing keeps a fraction below one second as stored ("10/300").
        {{"Exposure Time"}, "ExifIFD:ExposureTime", sameNumber},
        {{"F Number"}, "ExifIFD:FNumber", sameNumber},
        {{"Photographic Sensitivity", "ISO Speed Ratings"}, "ExifIFD:ISO", sameNumber},
        // The listing gives the flash modes in words.
        {{"Flash"},
         "ExifIFD:Flash",
         [](const QString& ours, const QJsonValue& theirs) { return ours == flashText(uint32_t(theirs.toInt())); }},
        {{"Focal Length"}, "ExifIFD:FocalLength", sameNumber},
        // exiftool gives the stored digits ("0221"), the listing the version ("2.21").
        {{"Exif Version"},
         "ExifIFD:ExifVersion",
         [](const QString& ours, const QJsonValue& theirs) {
             // The length is tested first because the four digits are indexed below. A value of
             // another length counts as a disagreement.
             const QByteArray digits = theirs.toVariant().toString().toLatin1();
             return digits.size() == 4
                 && ours
                 == versionDigitsText(uint8_t(digits[0]), uint8_t(digits[1]), uint8_t(digits[2]), uint8_t(digits[3]));
         }},
        {{"Color Space"},
         "ExifIFD:ColorSpace",
         [](const QString& ours, const QJsonValue& theirs) {
             // The expected words come from the application's own vocabulary, so this checks that
             // the listing read the same number as exiftool, not how the words are chosen.
             return ours == enumeratedValueText(uint32_t(theirs.toInt()), 0xA001, Ifd::Exif, 0);
         }},
        {{"Pixel X Dimension"}, "ExifIFD:ExifImageWidth", sameNumber},
        {{"Pixel Y Dimension"}, "ExifIFD:ExifImageHeight", sameNumber},
        {{"GPS Latitude"}, "GPS:GPSLatitude", coordinatesAgree},
        {{"GPS Longitude"}, "GPS:GPSLongitude", coordinatesAgree},
        // The listing rounds the seconds to hundredths.
        {{"GPS Time Stamp"},
         "GPS:GPSTimeStamp",
         [](const QString& ours, const QJsonValue& theirs) {
             // Half a hundredth is the most that rounding can shift the time; the 1e-9 absorbs
             // floating-point error right at that limit. A stored 10:05:59.999 listed as
             // 10:06:00.00 differs by 0.001 and passes.
             return std::abs(secondsOfDay(ours) - secondsOfDay(theirs.toString())) <= 0.005 + 1e-9;
         }},
    };
    return list;
}
}

// Asks exiftool once for all photos and tags, then lists each photo with our model and compares
// field by field.
TEST(CorpusInfo, ListingAgreesWithExiftool)
{
    const QStringList photos = corpusPhotos();
    ASSERT_FALSE(photos.isEmpty()) << "no sample photos at " << qPrintable(corpus());
    Translations::install();
    QStringList tags;
    for (const Field& field : fields())
        tags << field.tag;
    // The reference letters are requested apart from fields() because the listing has no row for
    // them: it shows them at the end of the coordinate.
    tags << "GPS:GPSLatitudeRef"
         << "GPS:GPSLongitudeRef";
    const auto theirs = exiftoolValues(photos, tags);
    // Must hold before the loop, where at() throws for a photo that has no entry.
    ASSERT_EQ(theirs.size(), size_t(photos.size())) << "exiftool did not read every photo";
    int compared = 0;
    for (const QString& path : photos) {
        const auto ours = listingOf(path);
        const QJsonObject& their = theirs.at(path);
        for (const Field& field : fields()) {
            const QString name = field.tag.section(':', 1);
            QString title;
            for (const QString& t : field.titles) {
                if (ours.count(t))
                    title = t;
            }
            // A value must be in both readings or in neither, so a row missing from the listing
            // fails as surely as a wrong one. The assertion ends the whole test at the first such
            // photo.
            ASSERT_EQ(!title.isEmpty(), their.contains(name)) << qPrintable(path) << ": " << qPrintable(name);
            if (title.isEmpty())
                continue;
            const QString& cell = ours.at(title);
            // An expectation, not an assertion, so one run reports every value that differs. The
            // value is wrapped in an array for the message because a QJsonDocument holds only an
            // array or an object.
            EXPECT_TRUE(field.agree(cell, their[name]))
                << qPrintable(path) << ": " << qPrintable(title) << " is " << qPrintable(cell) << ", exiftool reads "
                << qPrintable(QJsonDocument(QJsonArray{their[name]}).toJson(QJsonDocument::Compact));
            ++compared;
        }
        for (const auto& [title, refTag] :
             {std::pair{"GPS Latitude", "GPSLatitudeRef"}, {"GPS Longitude", "GPSLongitudeRef"}}) {
            // Compared only where both sides have the coordinate or its reference; this does not
            // add to the count of compared values.
            if (ours.count(title) && their.contains(refTag)) {
                EXPECT_EQ(coordinate(ours.at(title)).second, their[refTag].toString())
                    << qPrintable(path) << ": " << refTag;
            }
        }
    }
    // Keeps the test from passing when hardly any value was there to compare.
    EXPECT_GT(compared, 100);
}

namespace {
using CliRun = TestProcessText;

CliRun runInfo(const QStringList& arguments)
{
    return testRunCli(QStringList{"info"} + arguments);
}
}

TEST(CliInfo, PrintsTheListingRowByRow)
{
    const QString sample = corpus() + "/jpg/gps/DSCN0010.jpg";
    ASSERT_TRUE(QFile::exists(sample)) << "no sample photo " << qPrintable(sample);
    Translations::install();
    InfoTableModel listing;
    listing.imageFileDidChange(ImageFile::fromPath(sample));
    // A title or value keeps its line: backslashes, tabs and line breaks
    // inside it are written as escapes.
    auto escaped = [](QString text) {
        // Backslashes have to be replaced first. Done last, the step would double the backslash of
        // every escape written before it, and a tab would come out as \\t instead of \t.
        return text.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
    };
    QStringList expected;
    for (int row = 0; row < listing.rowCount(); ++row) {
        const QString title = escaped(listing.data(listing.index(row, 0)).toString());
        const bool header = listing.data(listing.index(row, 0), InfoTableModel::HeaderRole).toBool();
        // A header is printed as its title alone; other rows are title, tab and value, with the
        // tab between them left unescaped.
        expected << (header ? title : title + '\t' + escaped(listing.data(listing.index(row, 1)).toString()));
    }
    const CliRun run = runInfo({sample});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, expected.join('\n') + '\n');
    // The expected text above comes from the same model, so these two literals pin down real
    // content that a mistake common to both would otherwise hide.
    EXPECT_TRUE(run.out.contains(QString::fromUtf8("GPS Latitude\t43\u00b0 28' 2.81\" N\n")));
    EXPECT_TRUE(run.out.startsWith("TIFF\nByte Order\tLittle Endian\n"));
}

TEST(CliInfo, ValuesWithLineBreaksStayOnTheirLine)
{
    TestTiffBuilder b;
    // The text holds a line feed, a tab, a backslash and a carriage return, one for each escape
    // the output uses.
    b.ifd0 = {b.ascii(0x010E, "one\ntwo\tthree\\four\r")};
    QTemporaryDir dir;
    const QString path = testWriteFile(dir.path(), "p.jpg", testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
    const CliRun run = runInfo({path});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err);
    EXPECT_EQ(run.out, "TIFF\nByte Order\tLittle Endian\nImage Description\tone\\ntwo\\tthree\\\\four\\r\n");
}

TEST(CliInfo, WrongArgumentsAndFilesThatAreNoPhotos)
{
    // No path and two paths are both refused with status 2. The two names need not exist, as their
    // number alone is wrong.
    EXPECT_EQ(runInfo({}).status, 2);
    EXPECT_EQ(runInfo({"a.jpg", "b.jpg"}).status, 2);
    const QString notes = corpus() + "/README.md";
    ASSERT_TRUE(QFile::exists(notes)) << "no sample photos at " << qPrintable(corpus());
    // A file that exists but is no photo gives status 1. The message goes to the error output, and
    // the standard output stays empty for programs that read it.
    const CliRun run = runInfo({notes});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err,
              "chronoscribe-cli: " + notes + ": It uses a file format that Chronoscribe does not recognize.\n");
}

TEST(CliInfo, ListsTheOffsetAndSubsecondTagsOfTheDates)
{
    TestTiffBuilder b;
    // Every offset and subsecond value is different, so two rows with swapped tags would be
    // noticed.
    b.exif = {b.ascii(0x9003, "2008:05:30 15:56:01"),
              b.ascii(0x9010, "+09:00"),
              b.ascii(0x9011, "-05:30"),
              b.ascii(0x9012, "+00:00"),
              b.ascii(0x9290, "1"),
              b.ascii(0x9291, "25"),
              b.ascii(0x9292, "250")};
    QTemporaryDir dir;
    const QString path = testWriteFile(dir.path(), "p.jpg", testJPEGWithSegments({{0xE1, testExifPayload(b.build())}}));
    const CliRun run = runInfo({path});
    EXPECT_EQ(run.status, 0) << qPrintable(run.err);
    // The tab and the line break belong to the searched text: "Offset Time" cannot match the row
    // of "Offset Time Original", nor 25 the start of 250.
    for (const char* line :
         {"Offset Time\t+09:00\n", "Offset Time Original\t-05:30\n", "Offset Time Digitized\t+00:00\n",
          "Subsecond Time\t1\n", "Subsecond Time Original\t25\n", "Subsecond Time Digitized\t250\n"})
        EXPECT_TRUE(run.out.contains(QLatin1String(line))) << line << qPrintable(run.out);
}
