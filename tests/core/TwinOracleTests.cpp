// The twins of photos made with ExifTool and by hand, followed through a
// change with the readers and the rewriter and written into copies here, then
// read back by ExifTool: every twin shows the new moment, and no byte outside
// the spans changed.

#include "changes/TwinRewriter.h"
#include "formats/twins/IptcDateReader.h"
#include "formats/twins/XmpDateReader.h"
#include "formats/twins/XmpSidecars.h"
#include "metadata/DateTarget.h"
#include "TestCorpus.h"
#include "TestDatedPhotos.h"
#include "TestExiftool.h"
#include "TestPhotoBuilder.h"
#include "TestProcess.h"
#include "TestQtPrinters.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace chronoscribe;

namespace {

// Beside the sample photos, not among them: they are no camera files.
const QString fixtures = QStringLiteral(CHS_FIXTURES_DIR "/twins");

// What a file holds: its date twins in the order they were found, and the IPTC digests, which have
// to be brought up to date after the twins.
struct Scan {
    std::vector<DateTwin> twins;
    std::vector<IptcDateReader::Digest> digests;
};

// The XMP and Photoshop segments of a JPEG, up to the start of scan.
Scan scanJPEG(const QByteArray& file)
{
    Scan scan;
    // The first two bytes are the start-of-image marker, which has no length; the segments begin
    // behind it.
    qsizetype at = 2;
    while (at + 4 <= file.size() && uchar(file[at]) == 0xFF) {
        const uchar marker = uchar(file[at + 1]);
        // Start of scan or end of image: what follows is no longer a row of segments with lengths.
        if (marker == 0xDA || marker == 0xD9)
            break;
        // The length is big-endian and includes its own two bytes, but not the marker. The payload
        // therefore has length - 2 bytes, and the next segment starts 2 + length further on.
        const qsizetype length = (uchar(file[at + 2]) << 8) | uchar(file[at + 3]);
        // The payload is cut at the end of the file, so a length that claims more does not slice
        // past it.
        const QByteArrayView payload = QByteArrayView(file).sliced(at + 4, std::min(length - 2, file.size() - at - 4));
        if (marker == 0xE1) {
            // The position of the payload is passed along so that the spans of the twins count
            // from the start of the file and can be applied to it directly.
            for (DateTwin& twin : XmpDateReader::readJPEGSegment(payload, uint64_t(at + 4)))
                scan.twins.push_back(std::move(twin));
        } else if (marker == 0xED && payload.startsWith(IptcDateReader::photoshopSignature())) {
            // One set of resources can give several twins but at most one digest.
            auto resources = IptcDateReader::readPhotoshopResources(payload, uint64_t(at + 4));
            for (DateTwin& twin : resources.twins)
                scan.twins.push_back(std::move(twin));
            if (resources.digest)
                scan.digests.push_back(*resources.digest);
        }
        at += 2 + length;
    }
    return scan;
}

Scan scanSidecar(const QByteArray& file)
{
    // A sidecar is XMP from its first byte, so the offset is 0, and it has no IPTC data to keep a
    // digest of.
    return {XmpDateReader::read(file, 0, DateTwin::Source::Sidecar), {}};
}

// The Exif dates every fixture holds, and what they become 8 h 5 min later
// (over midnight, so that the date-only twins move too).
const DateStrings kOld = {"2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:06:01 10:00:00"};
// Both lists are indexed by a twin's followedDate. 15:56:01 plus 8:05 passes midnight and gives
// 00:01:01 on the next day, while the third date stays on its day and moves from 10:00:00 to
// 18:05:00.
const DateStrings kNew = {"2008:05:31 00:01:01", "2008:05:31 00:01:01", "2008:06:01 18:05:00"};

// The spans that make every twin of the scan follow, with the digests kept true.
std::vector<TwinRewriter::Span> followingSpans(const Scan& scan)
{
    std::vector<TwinRewriter::Span> spans;
    for (const DateTwin& twin : scan.twins) {
        // Such a twin follows none of the three dates, so it has no index into the lists and stays
        // as it is.
        if (twin.followedDate == DateTwin::NoDate)
            continue;
        const auto rewrite = TwinRewriter::followExifDate(twin, kOld[size_t(twin.followedDate)],
                                                          kNew[size_t(twin.followedDate)]);
        // Unchanged is accepted as well as Changed; any other outcome means the twin could not
        // follow.
        EXPECT_TRUE(rewrite.outcome == TwinRewriter::Outcome::Changed
                    || rewrite.outcome == TwinRewriter::Outcome::Unchanged)
            << qPrintable(twin.name);
        spans.insert(spans.end(), rewrite.spans.begin(), rewrite.spans.end());
    }
    // Digests come after all twins, because the new digest is worked out from the spans gathered
    // so far. Taken earlier, it would describe IPTC bytes that are still going to change.
    for (const auto& digest : scan.digests) {
        // A digest that did not match before yields no span, so it is left alone.
        if (const auto span = TwinRewriter::digestSpan(digest, spans))
            spans.push_back(*span);
    }
    return spans;
}

// Works on its own copy, so the caller keeps the bytes from before for the comparison.
QByteArray applied(QByteArray bytes, const std::vector<TwinRewriter::Span>& spans)
{
    for (const TwinRewriter::Span& span : spans) {
        // Equal lengths keep all later offsets valid, so the spans can be applied in any order.
        EXPECT_EQ(span.newBytes.size(), span.oldBytes.size());
        // The old bytes must still be in place. This catches a wrong offset, and a span that lies
        // over bytes an earlier one has already changed.
        EXPECT_EQ(bytes.mid(qsizetype(span.offset), span.oldBytes.size()), span.oldBytes);
        bytes.replace(qsizetype(span.offset), span.newBytes.size(), span.newBytes);
    }
    return bytes;
}

// Every byte that differs lies in a span.
void expectOnlySpansChanged(const QByteArray& before, const QByteArray& after,
                            const std::vector<TwinRewriter::Span>& spans)
{
    // Positions can be compared only if nothing was inserted or removed.
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype at : testDifferingBytes(before, after)) {
        bool inSpan = false;
        for (const TwinRewriter::Span& span : spans)
            inSpan = inSpan
                || (uint64_t(at) >= span.offset && uint64_t(at) < span.offset + uint64_t(span.newBytes.size()));
        // The test goes one way: a changed byte must be in a span, but a span may hold bytes that
        // stay the same, such as the year.
        EXPECT_TRUE(inSpan) << "byte " << at << " changed outside the spans";
    }
}

// ExifTool's tags of a photo, keyed "Group1:Tag".
constexpr auto exiftoolTags = &testExiftoolEveryTag;

using Expected = std::map<QString, QString>;

// One file and what ExifTool should read from it after the change. Tags that are not listed are
// compared with their values from before.
struct OracleCase {
    const char* file;
    bool sidecar;
    Expected changed; // tag -> what ExifTool reads after; every other tag stays
    bool digest;      // a matching IPTC digest that must stay matching
};

class TwinOracle : public ::testing::Test {
protected:
    QTemporaryDir dir;

    // Follows the twins of `bytes` in a copy and compares what ExifTool reads.
    void check(const QByteArray& bytes, const OracleCase& c)
    {
        // The readers find the twins, the rewriter turns them into spans, and the spans are
        // applied to a copy. ExifTool then reads both versions from disk, as a judge that shares
        // no code with the readers.
        const Scan scan = c.sidecar ? scanSidecar(bytes) : scanJPEG(bytes);
        const auto spans = followingSpans(scan);
        const QByteArray after = applied(bytes, spans);
        expectOnlySpansChanged(bytes, after, spans);

        // Only the name is taken from the case, so it may be that of a file which exists nowhere
        // else.
        const QString name = QFileInfo(c.file).fileName();
        const QString beforePath = testWriteFile(dir.path(), "before-" + name, bytes);
        const QString afterPath = testWriteFile(dir.path(), "after-" + name, after);
        QJsonObject was = exiftoolTags(beforePath);
        QJsonObject is = exiftoolTags(afterPath);
        // If ExifTool gave nothing for the file, the comparison of the remaining tags below would
        // have nothing to compare and would pass.
        ASSERT_FALSE(was.isEmpty());
        // A listed tag must have been there before and show its new value now. It is then removed
        // from both sides, so that what remains has to be equal.
        for (const auto& [tag, value] : c.changed) {
            EXPECT_TRUE(was.contains(tag)) << qPrintable(tag);
            EXPECT_EQ(is.value(tag).toVariant().toString().toStdString(), value.toStdString())
                << c.file << ' ' << qPrintable(tag);
            was.remove(tag);
            is.remove(tag);
        }
        if (c.digest) {
            // ExifTool computes the current digest from the IPTC data and reads the other one from
            // the file. The first must differ from before, as the dates moved, and the stored one
            // must agree with it.
            EXPECT_NE(was.value("File:CurrentIPTCDigest"), is.value("File:CurrentIPTCDigest"));
            EXPECT_EQ(is.value("File:CurrentIPTCDigest"), is.value("Photoshop:IPTCDigest"));
            // The stored digest has changed rightly, so it is kept out of the comparison of
            // unchanged tags.
            was.remove("Photoshop:IPTCDigest");
            is.remove("Photoshop:IPTCDigest");
        }
        // What ExifTool computes over the IPTC data, not a tag of the file.
        for (const char* tag : {"SourceFile", "File:CurrentIPTCDigest"}) {
            was.remove(tag);
            is.remove(tag);
        }
        // The keys of both sides are joined, so a tag that was lost or added fails too, being
        // empty on one side.
        for (const QString& tag : was.keys() + is.keys())
            EXPECT_EQ(is.value(tag).toVariant().toString().toStdString(),
                      was.value(tag).toVariant().toString().toStdString())
                << c.file << ' ' << qPrintable(tag);
    }
};

TEST_F(TwinOracle, ExiftoolReadsEveryTwinOfTheFixturesFollowingItsExifDate)
{
    // Shared by two of the files, which are expected to read alike. The Composite tag is put
    // together by ExifTool from the IPTC date and time, so it moves along with them.
    const Expected elements = {
        {"XMP-exif:DateTimeOriginal", "2008:05:31 00:01:01"},
        {"XMP-exif:DateTimeDigitized", "2008:05:31 00:01:01"},
        {"XMP-xmp:ModifyDate", "2008:06:01 18:05:00"},
        {"IPTC:DateCreated", "2008:05:31"},
        {"IPTC:TimeCreated", "00:01:01+00:00"},
        {"Composite:DateTimeCreated", "2008:05:31 00:01:01+00:00"},
    };
    // Twins keep the precision they had: a date without a time shows only the new day, and one
    // without seconds ends at 18:05. The UTC value moves by the same 8 h 5 min, to 16:05:00Z, two
    // hours behind the local 18:05:00.
    const OracleCase cases[] = {
        {"attributes.jpg",
         false,
         {
             {"XMP-exif:DateTimeOriginal", "2008:05:31 00:01:01.00+02:00"},
             {"XMP-photoshop:DateCreated", "2008:05:31"},
             {"XMP-xmp:CreateDate", "2008:05:31 00:01:01+02:00"},
             {"XMP-tiff:DateTime", "2008:06:01 18:05"},
             // Written in UTC: it keeps its distance from the local time.
             {"XMP-xmp:ModifyDate", "2008:06:01 16:05:00Z"},
             {"IPTC:DateCreated", "2008:05:31"},
             {"IPTC:TimeCreated", "00:01:01+02:00"},
             {"IPTC:DigitalCreationDate", "2008:05:31"},
             {"IPTC:DigitalCreationTime", "00:01:01+02:00"},
             {"Composite:DateTimeCreated", "2008:05:31 00:01:01+02:00"},
             {"Composite:DigitalCreationDateTime", "2008:05:31 00:01:01+02:00"},
         },
         true},
        {"elements.jpg", false, elements, false},
        {"xmp_first.jpg", false, elements, false},
        {"sidecar_attributes.xmp",
         true,
         {{"XMP-exif:DateTimeOriginal", "2008:05:31 00:01:01.00+02:00"},
          {"XMP-xmp:ModifyDate", "2008:06:01 18:05:00+02:00"}},
         false},
        {"sidecar_elements.xmp",
         true,
         {{"XMP-exif:DateTimeOriginal", "2008:05:31 00:01:01"}, {"XMP-xmp:CreateDate", "2008:05:31 00:01:01"}},
         false},
    };
    for (const OracleCase& c : cases) {
        const QByteArray bytes = testReadFile(fixtures + '/' + c.file);
        // A fixture that could not be read would have no twins and no changes, so it is stopped
        // here.
        ASSERT_FALSE(bytes.isEmpty()) << c.file;
        check(bytes, c);
    }
}

TEST_F(TwinOracle, SidecarsUnderBothNamesAreFoundAndReadAsSidecars)
{
    const QString photo = dir.path() + "/trip.jpg";
    // The photo and both sidecars are copied under matching names, once with the photo's extension
    // replaced and once with .xmp added to the full name.
    ASSERT_TRUE(QFile::copy(fixtures + "/attributes.jpg", photo));
    ASSERT_TRUE(QFile::copy(fixtures + "/sidecar_attributes.xmp", dir.path() + "/trip.xmp"));
    ASSERT_TRUE(QFile::copy(fixtures + "/sidecar_elements.xmp", dir.path() + "/trip.jpg.xmp"));
    const QStringList sidecars = XmpSidecars::sidecarsOf(photo);
    // The order is part of the expectation: the name with the replaced extension comes first.
    ASSERT_EQ(sidecars, QStringList({dir.path() + "/trip.xmp", dir.path() + "/trip.jpg.xmp"}));
    for (const QString& sidecar : sidecars) {
        const auto twins = scanSidecar(testReadFile(sidecar)).twins;
        // Both sidecar fixtures hold two dates, the same two that the cases of the test above list
        // as changed.
        ASSERT_EQ(twins.size(), 2u) << qPrintable(sidecar);
        for (const DateTwin& twin : twins) {
            EXPECT_EQ(twin.source, DateTwin::Source::Sidecar);
            EXPECT_TRUE(twin.isWritable());
        }
    }
}

// Takes ints so that shifted values need no casts at the call; of each one the low eight bits are
// kept.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out += char(v);
    return out;
}

QByteArray segment(uint8_t marker, const QByteArray& payload)
{
    // The length field counts itself, hence the 2. It has 16 bits, so a payload can have at most
    // 65533 bytes.
    const int length = int(payload.size()) + 2;
    return bytes({0xFF, marker, length >> 8, length & 0xFF}) + payload;
}

QByteArray resource(uint16_t id, const QByteArray& data)
{
    // The size is that of the data alone and does not include the padding byte added at the end.
    const uint32_t size = uint32_t(data.size());
    // The two zero bytes after the id are an empty name: a length of 0 and the byte that makes it
    // even.
    const QByteArray block = "8BIM" + bytes({id >> 8, id & 0xFF, 0, 0})
        + bytes({int(size >> 24), int(size >> 16) & 0xFF, int(size >> 8) & 0xFF, int(size) & 0xFF}) + data;
    // Resources begin at even distances, so data of odd length gets one more byte. Without it the
    // next resource would be looked for one byte too late.
    return data.size() % 2 ? block + '\0' : block;
}

QByteArray dataset(uint8_t number, const QByteArray& value)
{
    // The marker 0x1C, record 2, the number of the dataset and a big-endian length of two bytes.
    // The top bit of that length marks another form, so values must stay below 32768 bytes.
    return bytes({0x1C, 2, number, int(value.size() >> 8), int(value.size() & 0xFF)}) + value;
}

TEST_F(TwinOracle, ExiftoolReadsHandMadeTwinsLongerThanTheyNeedAndAStaleDigestStaysStale)
{
    // A value with white space around it, six fraction digits, an IPTC date
    // in a dataset longer than its text, and a digest another program made
    // stale: it must stay as it is, telling that the IPTC changed behind it.
    const QByteArray xmp = XmpDateReader::jpegSignature().toByteArray()
        + "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
          "<rdf:Description rdf:about='' xmlns:exif='http://ns.adobe.com/exif/1.0/'"
          " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
          " <exif:DateTimeOriginal>\n   2008-05-30T15:56:01.123456+02:00\n </exif:DateTimeOriginal>\n"
          " <xmp:CreateDate>2008-05-30T15:56</xmp:CreateDate>\n"
          "</rdf:Description></rdf:RDF></x:xmpmeta>";
    // Dataset 55 is the date and 60 the time. The date is declared as 10 bytes, 8 digits and two
    // NULs, so the rewriter has to leave the tail alone.
    const QByteArray iim = dataset(0, QByteArray("\0\4", 2)) + dataset(55, QByteArray("20080530\0\0", 10))
        + dataset(60, "155601+0200");
    // The hash of an unrelated text has the right form and length, but cannot match the IPTC data
    // above.
    const QByteArray stale = QCryptographicHash::hash("other", QCryptographicHash::Md5);
    const QByteArray photoshop = IptcDateReader::photoshopSignature().toByteArray() + resource(0x0404, iim)
        + resource(0x0425, stale);
    QByteArray jpeg = testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:06:01 10:00:00");
    // Inserted right behind the start-of-image marker, so the scan meets the XMP twins first and
    // the IPTC twin after them. The Exif offsets count from their own header and survive the move.
    jpeg.insert(2, segment(0xE1, xmp) + segment(0xED, photoshop));

    // The IPTC digest is left empty here and filled in below, once its expected value has been
    // computed.
    const OracleCase c{"handmade.jpg",
                       false,
                       {
                           // ExifTool shows the white space, so no other bytes changed.
                           {"XMP-exif:DateTimeOriginal", "\n   2008-05-31T00:01:01.123456+02:00\n "},
                           {"XMP-xmp:CreateDate", "2008:05:31 00:01"},
                           {"IPTC:DateCreated", "2008:05:31"},
                           {"IPTC:TimeCreated", "00:01:01+02:00"},
                           {"Composite:DateTimeCreated", "2008:05:31 00:01:01+02:00"},
                           {"File:CurrentIPTCDigest", ""},
                       },
                       false};
    const Scan scan = scanJPEG(jpeg);
    ASSERT_EQ(scan.digests.size(), 1u);
    EXPECT_FALSE(scan.digests[0].matched);
    // Two twins from the XMP and one from the IPTC data, where date and time together count as a
    // single twin.
    ASSERT_EQ(scan.twins.size(), 3u);
    // The date's span covers the 8 digits without the NULs behind them.
    EXPECT_EQ(scan.twins[2].spans[0].oldBytes, "20080530");

    Expected changed = c.changed;
    // The spans are applied here once for the look at the stale digest; check() does the whole way
    // again on its own.
    const QByteArray after = applied(jpeg, followingSpans(scan));
    // The expected digest is worked out without the rewriter, by replacing the date and the time
    // in a copy of the datasets and hashing that.
    changed["File:CurrentIPTCDigest"] = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray(iim).replace("20080530", "20080531").replace("155601", "000101"),
                                 QCryptographicHash::Md5)
            .toHex());
    // The 16 bytes of the stale digest are still in the file as they were.
    EXPECT_EQ(after.mid(after.indexOf(stale), 16), stale);
    // The case is run with digest off, as the stored digest should not match. It is not listed as
    // changed, so the comparison of the other tags requires it to be the same as before.
    check(jpeg, {c.file, false, changed, false});
}

// IPTC times as other programs write them (colons, a fraction after the
// seconds, the zone as +HH:MM) follow their date in their own form and
// length, as ExifTool reads them.
TEST_F(TwinOracle, IptcTimesInOtherProgramsFormsFollowInTheirOwnForm)
{
    // The time as written into the file, and as ExifTool should read it after the change. ExifTool
    // adds colons to bare digits, so 155601.25+0100 comes out as 00:01:01.25+01:00, with fraction
    // and zone carried over.
    const std::pair<const char*, const char*> cases[] = {
        {"155601.25+0100", "00:01:01.25+01:00"},
        {"155601,5", "00:01:01,5"},
        {"15:56:01", "00:01:01"},
        {"15:56:01+01:00", "00:01:01+01:00"},
        {"15:56:01.250-05:30", "00:01:01.250-05:30"},
    };
    for (const auto& [time, read] : cases) {
        const QByteArray iim = dataset(0, QByteArray("\0\4", 2)) + dataset(55, "20080530") + dataset(60, time);
        // Unlike in the test before, the digest is a true one for these datasets, so it has to
        // follow the change.
        const QByteArray photoshop = IptcDateReader::photoshopSignature().toByteArray() + resource(0x0404, iim)
            + resource(0x0425, QCryptographicHash::hash(iim, QCryptographicHash::Md5));
        QByteArray jpeg = testDatedJPEG("2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:06:01 10:00:00");
        jpeg.insert(2, segment(0xED, photoshop));
        const Scan scan = scanJPEG(jpeg);
        // An unusual form of the time must not split it from its date or make the twin read-only.
        ASSERT_EQ(scan.twins.size(), 1u) << time;
        EXPECT_TRUE(scan.twins[0].isWritable()) << time;
        // ExifTool joins the date and the time it read, so the form of the time shows here as
        // well.
        const QString created = QStringLiteral("2008:05:31 ") + read;
        check(jpeg, {"iptc_time.jpg",
                     false,
                     {{"IPTC:DateCreated", "2008:05:31"}, {"IPTC:TimeCreated", read}, {"Composite:DateTimeCreated", created}},
                     true});
    }
}

// Every XMP date twin the readers find in the sample photos is one that
// ExifTool reads there, with the same value.
TEST(TwinCorpus, TheReadersFindTheXmpDatesExiftoolReads)
{
    const QString corpus = testCorpusDir();
    // ExifTool is asked for the XMP dates of all JPEGs below the folder in one run, as JSON, with
    // group names such as XMP-exif in the keys.
    const TestProcessRun listed = testRunProcess("exiftool",
                                                 {"-j", "-G1", "-r", "-ext", "jpg", "-XMP-exif:DateTimeOriginal",
                                                  "-XMP-photoshop:DateCreated", "-XMP-exif:DateTimeDigitized",
                                                  "-XMP-xmp:CreateDate", "-XMP-xmp:ModifyDate", "-XMP-tiff:DateTime",
                                                  "-XMP-xmp:MetadataDate", corpus + "/jpg"});
    ASSERT_TRUE(listed.finished);
    const QJsonArray rows = QJsonDocument::fromJson(listed.out).array();
    ASSERT_FALSE(rows.isEmpty());
    // From the prefix in a twin's name to ExifTool's group. A twin with another prefix makes at()
    // throw, which fails the test.
    const std::map<QString, QString> groups = {
        {"exif", "XMP-exif"}, {"photoshop", "XMP-photoshop"}, {"xmp", "XMP-xmp"}, {"tiff", "XMP-tiff"}};
    int found = 0;
    for (const QJsonValue& row : rows) {
        // The path is taken out of the row, so that only the dates are left to compare.
        QJsonObject expected = row.toObject();
        const QString path = expected.take("SourceFile").toString();
        const QByteArray bytes = testReadFile(path);
        QJsonObject read;
        for (const DateTwin& twin : scanJPEG(bytes).twins) {
            const QString prefix = twin.name.section(':', 0, 0);
            // ExifTool shows "2008-03-15T09:52:01-04:00" as "2008:03:15 09:52:01-04:00".
            QString shown = twin.value;
            // Only values written with dashes need the change. The lengths are checked because a
            // date may stop early: "2008-03" has 7 characters and no second dash, and "2008-03-15"
            // has 10 and no T.
            if (twin.form && twin.form->dateSeparator() == '-') {
                shown.replace(4, 1, ':');
                if (shown.size() > 7)
                    shown.replace(7, 1, ':');
                if (shown.size() > 10)
                    shown.replace(10, 1, ' ');
            }
            read[groups.at(prefix) + ':' + twin.name.section(':', 1)] = shown;
            // A twin that follows an Exif date must be one that can be written. Read-only is
            // accepted just for those that follow none.
            EXPECT_TRUE(twin.isWritable() || twin.followedDate == DateTwin::NoDate)
                << qPrintable(path) << ' ' << qPrintable(twin.name);
            ++found;
        }
        // Comparing whole objects works both ways: it fails for a date the readers missed and for
        // one that ExifTool does not report.
        EXPECT_EQ(read, expected) << qPrintable(path);
    }
    // Photos without XMP dates would pass the comparison with both sides empty, so at least one
    // twin must have been seen.
    EXPECT_GT(found, 0);
}
}
