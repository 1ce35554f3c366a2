// Dates added to the XMP sidecar of a raw: a new sidecar, and existing ones
// of the shapes photo programs write, read back by ExifTool and by the
// program's own sidecar reader; packets that cannot be extended cleanly are
// refused.

#include "TestContainers.h"
#include "TestDatedPhotos.h"
#include "TestNames.h"
#include "TestPhotoBuilder.h"

#include "formats/additions/AdditionTexts.h"
#include "formats/additions/SidecarAdditions.h"
#include "formats/twins/PhotoTwins.h"
#include "metadata/DateTarget.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace chronoscribe {
namespace {

using Field = AddedDates::Field;

// The seconds 00, 01 and 02 differ on purpose of the checks: a value written under the wrong date
// shows up at once. The original has both a fraction and an offset, the digitized date neither,
// and the edited date an offset only, which covers three forms of the combined XMP value.
AddedDates datesToAdd()
{
    AddedDates dates;
    dates.set(AddedDates::DateTimeOriginal, "2023:07:14 15:02:00");
    dates.set(AddedDates::SubSecTimeOriginal, "123");
    dates.set(AddedDates::OffsetTimeOriginal, "-05:30");
    dates.set(AddedDates::DateTimeDigitized, "2023:07:14 15:02:01");
    dates.set(AddedDates::DateTime, "2023:07:14 15:02:02");
    dates.set(AddedDates::OffsetTime, "+02:00");
    return dates;
}

// The added dates as ExifTool prints them, with colons in the day part and a space before the
// time. Fraction and offset are already joined on: 15:02:00, 123 and -05:30 become
// 15:02:00.123-05:30. The program's own reader gives the same moments with dashes and a T, so
// these constants do not fit the values of twinValues.
const char* const original = "2023:07:14 15:02:00.123-05:30";
const char* const digitized = "2023:07:14 15:02:01";
const char* const edited = "2023:07:14 15:02:02+02:00";

// The values of the sidecar's twins as the program reads them beside the photo.
std::map<int, QString> twinValues(const QString& photo)
{
    // Takes the path of the photo, not of the sidecar, so finding the sidecar beside it is part of
    // what gets tested. A photo without any sidecar twins gives an empty map.
    PhotoTwins twins;
    twins.readSidecars(photo);
    std::map<int, QString> values;
    for (const auto& sidecar : twins.sidecars) {
        for (const DateTwin& twin : sidecar.twins) {
            EXPECT_TRUE(twin.isWritable()) << twin.name.toStdString();
            // Keyed by the date the twin follows. If two twins follow the same date, the one read
            // last stays in the map.
            values[twin.followedDate] = twin.value;
        }
    }
    return values;
}

// Follows one new sidecar through its whole life: the path is chosen while no sidecar exists, the
// file is written, then ExifTool and the program's own reader each read it back. The later path
// checks depend on the files written before them, so the order of the steps matters.
TEST(SidecarAdditions, NewSidecarReadByExiftoolAndAsTheRawsTwins)
{
    QTemporaryDir dir;
    const QString raw = dir.filePath("DSC_0001.NEF");
    ASSERT_TRUE(QFile::copy(testContainerFixture("raw_be.nef"), raw));
    const QByteArray rawBytes = testReadFile(raw);
    const QString sidecar = SidecarAdditions::pathFor(raw);
    EXPECT_EQ(sidecar, dir.filePath("DSC_0001.NEF.xmp"));
    std::vector<Field> added;
    testWriteFile(dir.path(), "DSC_0001.NEF.xmp", SidecarAdditions::newSidecar(datesToAdd(), &added));
    // Six fields went in, but just the three dates are reported: the fraction and the offsets are
    // parts of a date's value and are not listed as additions of their own.
    EXPECT_EQ(added, (std::vector<Field>{AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized,
                                         AddedDates::DateTime}));

    const QJsonObject tags = testExiftoolGroups(sidecar, {"-xmp:all"});
    EXPECT_EQ(tags.value("XMP-exif:DateTimeOriginal").toString(), original);
    EXPECT_EQ(tags.value("XMP-xmp:CreateDate").toString(), digitized);
    EXPECT_EQ(tags.value("XMP-xmp:ModifyDate").toString(), edited);
    const auto values = twinValues(raw);
    // The reader keeps the offset each date was given and adds none to the digitized date, which
    // had none.
    EXPECT_EQ(values.at(Dates::Original), "2023-07-14T15:02:00.123-05:30");
    EXPECT_EQ(values.at(Dates::Digitized), "2023-07-14T15:02:01");
    EXPECT_EQ(values.at(Dates::Edited), "2023-07-14T15:02:02+02:00");
    // The dates go into the sidecar alone; the raw beside it must keep its bytes.
    EXPECT_EQ(testReadFile(raw), rawBytes);

    // Once there, the sidecar is the one the next addition extends.
    testWriteFile(dir.path(), "DSC_0001.xmp", "other");
    // Both DSC_0001.NEF.xmp and DSC_0001.xmp exist by now, and the name without the raw's
    // extension wins.
    EXPECT_EQ(SidecarAdditions::pathFor(raw), dir.filePath("DSC_0001.xmp"));
    // IMG_2 has no sidecar in the directory, so the naming argument decides: NameXmp replaces the
    // extension, where the first call of this test, without that argument, appended to it.
    EXPECT_EQ(SidecarAdditions::pathFor(dir.filePath("IMG_2.CR2"), SidecarAdditions::Naming::NameXmp),
              dir.filePath("IMG_2.xmp"));
}

// Wraps the given text directly inside rdf:RDF, the place where top-level descriptions belong. The
// text is not escaped or checked, which lets the refused cases pass in broken markup, and an empty
// argument gives a well-formed packet without a description.
QByteArray packet(const QByteArray& description)
{
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        + description + "\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

// The added list names the fields that must be reported as written, in this order. The ExifTool
// pairs mix new dates with values the sidecar already had, so a case fails both when an addition
// is missing and when old content is damaged.
struct ExistingCase {
    const char* name;
    QByteArray sidecar;
    std::vector<Field> added;
    std::vector<std::pair<const char*, const char*>> exiftoolReads;
};

// A date counts as present whether it is held by an attribute, or, for the original, by
// photoshop:DateCreated; such a date is left out of the added list and keeps its 2001 value. Where
// the exif prefix already means another namespace, ExifTool must still find the new original under
// the real one, so the prefix alone cannot decide where it goes.
const ExistingCase existingCases[] = {
    {"elements, a title with characters beyond ASCII",
     packet("<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
            " <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC</rdf:li></rdf:Alt>"
            "</dc:title>\n</rdf:Description>"),
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime},
     {{"XMP-exif:DateTimeOriginal", original}, {"XMP-xmp:CreateDate", digitized},
      {"XMP-dc:Title", "Zo\xC3\xAB \xE6\x97\xA5\xE6\x9C\xAC"}}},
    {"an empty description of attributes",
     packet("<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmp:Rating=\"3\"/>"),
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime},
     {{"XMP-exif:DateTimeOriginal", original}, {"XMP-xmp:ModifyDate", edited}, {"XMP-xmp:Rating", "3"}}},
    {"the original held as an attribute",
     packet("<rdf:Description rdf:about=\"\" xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"\n"
            " exif:DateTimeOriginal=\"2001-02-03T04:05:06\"></rdf:Description>"),
     {AddedDates::DateTimeDigitized, AddedDates::DateTime},
     {{"XMP-exif:DateTimeOriginal", "2001:02:03 04:05:06"}, {"XMP-xmp:CreateDate", digitized}}},
    {"the original held by photoshop DateCreated",
     packet("<rdf:Description rdf:about=\"\" xmlns:photoshop=\"http://ns.adobe.com/photoshop/1.0/\">"
            "<photoshop:DateCreated>2001-02-03T04:05:06</photoshop:DateCreated></rdf:Description>"),
     {AddedDates::DateTimeDigitized, AddedDates::DateTime},
     {{"XMP-photoshop:DateCreated", "2001:02:03 04:05:06"}, {"XMP-xmp:ModifyDate", edited}}},
    {"the exif prefix bound to another namespace, two descriptions",
     packet("<rdf:Description rdf:about=\"\" xmlns:exif=\"http://example.com/not-exif/\" exif:Note=\"n\"/>\n"
            "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:format>x</dc:format>"
            "</rdf:Description>"),
     {AddedDates::DateTimeOriginal, AddedDates::DateTimeDigitized, AddedDates::DateTime},
     {{"XMP-exif:DateTimeOriginal", original}, {"XMP-dc:Format", "x"}}},
    {"nothing lacking",
     packet("<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
            "xmlns:exif=\"http://ns.adobe.com/exif/1.0/\" exif:DateTimeOriginal=\"2001-02-03T04:05:06\" "
            "xmp:CreateDate=\"2001-02-03T04:05:06\" xmp:ModifyDate=\"2001-02-03T04:05:06\"/>"),
     {},
     {{"XMP-xmp:ModifyDate", "2001:02:03 04:05:06"}}},
};

class SidecarAdditionExisting : public ::testing::TestWithParam<ExistingCase> {};

TEST_P(SidecarAdditionExisting, GainsWhatItLacksAndKeepsEveryOtherByte)
{
    const ExistingCase& c = GetParam();
    QString reason;
    std::vector<Field> added;
    // The result is dereferenced all through the rest of the test, hence the fatal assertion; the
    // reason is printed if the packet was refused.
    const auto extended = SidecarAdditions::withAddedDates(c.sidecar, datesToAdd(), &reason, &added);
    ASSERT_TRUE(extended) << reason.toStdString();
    EXPECT_EQ(added, c.added);

    // The original is the result less one run of inserted bytes (and the
    // "/>" of an empty element, which now closes it).
    qsizetype prefix = 0;
    // Bounded by the size of the old sidecar alone, so it counts on the result being at least as
    // long.
    while (prefix < c.sidecar.size() && c.sidecar[prefix] == (*extended)[prefix])
        ++prefix;
    qsizetype suffix = 0;
    // Stopping at the size less the prefix keeps a byte from being counted in both runs. Without
    // that limit, repeated characters around the insertion could make the sum exceed the sidecar's
    // size and hide a lost byte.
    while (suffix < c.sidecar.size() - prefix
           && c.sidecar[c.sidecar.size() - 1 - suffix] == (*extended)[extended->size() - 1 - suffix])
        ++suffix;
    // What neither run covers was changed or dropped, and two bytes is the length of the closing
    // mark of an empty element. A result equal to its input has a prefix of the full size and a
    // suffix of 0, which leaves 0.
    EXPECT_LE(c.sidecar.size() - prefix - suffix, 2);

    QTemporaryDir dir;
    const QString photo = dir.filePath("a.nef");
    testWriteFile(dir.path(), "a.nef.xmp", *extended);
    const QJsonObject tags = testExiftoolGroups(photo + ".xmp", {"-xmp:all"});
    // Going through a variant lets a JSON number, as a rating of 3 may be, compare as text;
    // toString on the JSON value itself gives an empty string for a number.
    for (const auto& [tag, value] : c.exiftoolReads)
        EXPECT_EQ(tags.value(tag).toVariant().toString(), value) << tag;
    const auto values = twinValues(photo);
    for (const Field field : c.added) {
        // Anything but the first two fields falls through to the edited date, so the added lists
        // of the cases may hold date fields only, not fractions or offsets.
        const int date = field == AddedDates::DateTimeOriginal ? Dates::Original
            : field == AddedDates::DateTimeDigitized           ? Dates::Digitized
                                                               : Dates::Edited;
        // A twin that was not found makes at() throw, which fails the test instead of comparing an
        // empty text.
        EXPECT_EQ(values.at(date), SidecarAdditions::xmpDate(datesToAdd(), date));
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SidecarAdditionExisting, ::testing::ValuesIn(existingCases),
                         [](const auto& info) { return testNameOf(info.param.name); });

// A refusal is an empty result together with one fixed reason, the same text for each of these
// causes.
TEST(SidecarAdditions, PacketsThatCannotBeExtendedCleanlyAreRefused)
{
    // Each entry breaks one condition of an extension: parseable XML, a description at the top
    // level, UTF-8 both declared and actual, and the size limit. The last one is an otherwise
    // plain packet followed by maxSidecarSize spaces, so it exceeds the limit by exactly the
    // length of the packet.
    const std::pair<const char*, QByteArray> refused[] = {
        {"not well-formed", packet("<rdf:Description rdf:about=\"\">").replace("</rdf:RDF>", "")},
        {"no description", packet("")},
        {"a description only inside a property",
         "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
         "<rdf:Bag><rdf:li><rdf:Description/></rdf:li></rdf:Bag></rdf:RDF></x:xmpmeta>"},
        {"another encoding declared",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + packet("<rdf:Description rdf:about=\"\"/>")},
        {"not UTF-8", packet("<rdf:Description rdf:about=\"\" xmlns:a=\"a:\" a:b=\"\xE9\"/>")},
        {"larger than a sidecar may be",
         packet("<rdf:Description rdf:about=\"\"/>") + QByteArray(int(PhotoTwins::maxSidecarSize), ' ')},
    };
    for (const auto& [name, sidecar] : refused) {
        // Fresh for each case, so a reason left by an earlier refusal cannot satisfy the check.
        QString reason;
        EXPECT_FALSE(SidecarAdditions::withAddedDates(sidecar, datesToAdd(), &reason)) << name;
        EXPECT_EQ(reason, AdditionTexts::sidecarUnclean()) << name;
    }
}

} // namespace
} // namespace chronoscribe
