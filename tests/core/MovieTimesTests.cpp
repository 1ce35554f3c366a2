// Movie header times, text dates and metadata blocks of QuickTime and MP4
// files, against what ExifTool reads.

#include "formats/containers/MovieTimes.h"

#include "TestContainers.h"

#include "formats/MemoryContainerReader.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Turns a header time into the key under which ExifTool lists it. The track and media keys name
// Track1 alone, so this suits only files with a single track.
QString exiftoolKey(const MovieTimes::TimeField& t)
{
    switch (t.header) {
    case MovieTimes::Header::Movie:
        return t.creation ? "QuickTime:CreateDate" : "QuickTime:ModifyDate";
    case MovieTimes::Header::Track:
        return t.creation ? "Track1:TrackCreateDate" : "Track1:TrackModifyDate";
    case MovieTimes::Header::Media:
        return t.creation ? "Track1:MediaCreateDate" : "Track1:MediaModifyDate";
    }
    return {};
}

// A count beyond the supported dates becomes "none", so a comparison fails with a readable text
// and no empty optional is dereferenced.
QString tiffText(uint64_t seconds)
{
    const auto date = MovieTimes::dateOfSeconds(seconds);
    return date ? date->tiffString() : QStringLiteral("none");
}

// The same instant, whether written "2021-07-04T09:30:05+0200" or as ExifTool
// prints it; texts that are no full date (a bare year) compare as they stand.
bool sameDateText(const QByteArray& ours, const QString& theirs)
{
    const auto a = Date::fromText(QString::fromUtf8(ours));
    const auto b = Date::fromText(theirs);
    // A bare year such as "2021" has four characters and skips the comparison of instants, as does
    // a text that either side can't parse; the two texts must then match exactly.
    if (QString::fromUtf8(ours).size() > 4 && a && b)
        return *a == *b;
    return QString::fromUtf8(ours) == theirs;
}

// Reads straight from memory, so the offsets in the result index the caller's own bytes. An empty
// result means the bytes weren't taken for a movie.
std::optional<MovieTimes::Location> readBytes(const QByteArray& bytes)
{
    return MovieTimes::read(MemoryContainerReader(bytes));
}
}

TEST(MovieTimes, HeaderTimesTextsAndXmpAsExiftoolReadsThem)
{
    struct Case {
        const char* file;
        std::vector<std::pair<MovieTimes::TextSource, QString>> texts;
    };
    const Case cases[] = {
        {"a.mov",
         {{MovieTimes::TextSource::CreationDateKey, "Keys:CreationDate"},
          {MovieTimes::TextSource::UserDataDay, "UserData:ContentCreateDate"}}},
        {"a.mp4", {{MovieTimes::TextSource::ItemListDay, "ItemList:ContentCreateDate"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = testContainerFixture(c.file);
        const QByteArray file = testReadFile(path);
        const auto movie = readBytes(file);
        ASSERT_TRUE(movie);
        const QJsonObject tags = testExiftoolTags(path);
        // One track gives six times: the movie, track and media headers each hold a creation and a
        // modification time.
        ASSERT_EQ(movie->times.size(), 6u);
        for (const auto& t : movie->times) {
            EXPECT_EQ(t.width, 4u);
            EXPECT_EQ(tiffText(t.seconds), tags.value(exiftoolKey(t)).toString()) << exiftoolKey(t).toStdString();
            // Encoding the seconds again and finding the same bytes at the offset proves that the
            // offset points at the field itself, which writing in place relies on.
            EXPECT_EQ(testBE(t.seconds, 4), file.mid(qsizetype(t.offset), 4));
        }
        ASSERT_TRUE(movie->movieTime(true) && movie->movieTime(false));
        EXPECT_EQ(tiffText(movie->movieTime(true)->seconds), "2021:07:04 09:30:05");
        EXPECT_EQ(tiffText(movie->movieTime(false)->seconds), "2022:01:02 03:04:05");
        // The equal count, with each expected source found below, rules out a text from an
        // unexpected source.
        ASSERT_EQ(movie->texts.size(), c.texts.size());
        for (const auto& expected : c.texts) {
            const QString& key = expected.second;
            const auto text = std::find_if(movie->texts.begin(), movie->texts.end(),
                                           [&](const auto& t) { return t.source == expected.first; });
            ASSERT_NE(text, movie->texts.end()) << key.toStdString();
            EXPECT_EQ(file.mid(qsizetype(text->span.offset), qsizetype(text->span.length)), text->text);
            // ExifTool can print a bare year as a JSON number, for which QJsonValue::toString()
            // gives an empty string; going through QVariant turns numbers into text as well.
            EXPECT_TRUE(sameDateText(text->text, tags.value(key).toVariant().toString()))
                << text->text.constData() << " / " << tags.value(key).toVariant().toString().toStdString();
        }
        ASSERT_TRUE(movie->xmp);
        EXPECT_TRUE(file.mid(qsizetype(movie->xmp->offset), qsizetype(movie->xmp->length)).contains("xmpmeta"));
        EXPECT_FALSE(movie->ifd0Tiff || movie->exifTiff);
    }
}

// Every header time one hour later, each written at its own width in place:
// ExifTool reads every one an hour later and the size is unchanged.
TEST(MovieTimes, ShiftedTimesWrittenInPlace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.mov");
    QByteArray file = testReadFile(testContainerFixture("a.mov"));
    const auto before = testExiftoolTags(testContainerFixture("a.mov"));
    const auto movie = readBytes(file);
    ASSERT_TRUE(movie);
    for (const auto& t : movie->times) {
        const auto date = MovieTimes::dateOfSeconds(t.seconds);
        ASSERT_TRUE(date);
        const auto bytes = MovieTimes::encodeDate(t, *date->dateByAddingWithYears(0, 0, 0, 1, 0, 0));
        ASSERT_TRUE(bytes);
        ASSERT_EQ(bytes->size(), qsizetype(t.width));
        // The replacement has the length of the field, checked above, so the bytes behind it don't
        // move and the offsets still to be used stay right.
        file.replace(qsizetype(t.offset), bytes->size(), *bytes);
    }
    {
        // The inner block closes the file, and so flushes it, before its size is taken and
        // ExifTool opens it.
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    EXPECT_EQ(QFileInfo(path).size(), QFileInfo(testContainerFixture("a.mov")).size());
    const auto after = testExiftoolTags(path);
    for (const auto& t : movie->times) {
        const QString key = exiftoolKey(t);
        // The expected time starts from ExifTool's reading of the untouched fixture, not from the
        // reader under test.
        const auto was = Date::fromTiffText(before.value(key).toString());
        ASSERT_TRUE(was) << key.toStdString();
        EXPECT_EQ(after.value(key).toString(), was->dateByAddingWithYears(0, 0, 0, 1, 0, 0)->tiffString())
            << key.toStdString();
    }
}

TEST(MovieTimes, SecondsSince1904AndTheWidthOfTheirField)
{
    struct Case {
        uint64_t seconds;
        const char* text;
    };
    // Two rows meet at the 32-bit limit: 0xFFFFFFFF is the last count a 4-byte field holds, and
    // one more falls on the next second, 06:28:16. The last row is the end of year 9999, the
    // latest date accepted.
    const Case cases[] = {
        {0, "1904:01:01 00:00:00"},
        {MovieTimes::secondsFrom1904To1970, "1970:01:01 00:00:00"},
        {3708235805u, "2021:07:04 09:30:05"},
        {0xFFFFFFFFu, "2040:02:06 06:28:15"},
        {0x100000000ull, "2040:02:06 06:28:16"},
        {253402300799ull + MovieTimes::secondsFrom1904To1970, "9999:12:31 23:59:59"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tiffText(c.seconds), c.text);
        const auto date = Date::fromTiffText(c.text);
        ASSERT_TRUE(date);
        EXPECT_EQ(MovieTimes::secondsOfDate(*date), c.seconds) << c.text;
    }
    // One second past the end of 9999, then the largest 64-bit count, which must not wrap round to
    // a valid date.
    EXPECT_FALSE(MovieTimes::dateOfSeconds(253402300800ull + MovieTimes::secondsFrom1904To1970));
    EXPECT_FALSE(MovieTimes::dateOfSeconds(~uint64_t(0)));
    EXPECT_FALSE(MovieTimes::secondsOfDate(*Date::fromTiffText("1903:12:31 23:59:59")));
    // a fraction of a second is dropped, not rounded up
    EXPECT_EQ(MovieTimes::secondsOfDate(Date(999.0)), MovieTimes::secondsFrom1904To1970);

    EXPECT_EQ(MovieTimes::encodeSeconds(0x01020304u, 4), QByteArray("\x01\x02\x03\x04", 4));
    EXPECT_EQ(MovieTimes::encodeSeconds(0x100000000ull, 8), QByteArray("\0\0\0\x01\0\0\0\0", 8));
    EXPECT_FALSE(MovieTimes::encodeSeconds(0x100000000ull, 4)); // does not fit: reported, never cut
    EXPECT_FALSE(MovieTimes::encodeSeconds(1, 2));
    // The two fields differ only in width. 2041 lies past the 4-byte limit in February 2040, so
    // the first refuses the date and the second takes it.
    MovieTimes::TimeField narrow{MovieTimes::Header::Movie, true, 0, 4, 0};
    MovieTimes::TimeField wide{MovieTimes::Header::Movie, true, 0, 8, 0};
    const Date late = *Date::fromTiffText("2041:01:01 00:00:00");
    EXPECT_FALSE(MovieTimes::encodeDate(narrow, late));
    EXPECT_EQ(MovieTimes::encodeDate(wide, late), testBE(*MovieTimes::secondsOfDate(late), 8));
}

TEST(MovieTimes, HandBuiltMovieWith64BitTimesAndAppleKeys)
{
    // Version 1 headers hold 8-byte times and version 0 headers 4-byte ones. The 20 zero bytes
    // fill the room after the times.
    const auto header = [](const char* type, uint8_t version, uint64_t created, uint64_t modified) {
        const int w = version == 1 ? 8 : 4;
        return testFullBox(type, version, testBE(created, w) + testBE(modified, w) + QByteArray(20, '\0'));
    };
    // The length of a key entry includes its own size and namespace fields: 4 + 4 + 8 for
    // "abcdefgh", 4 + 4 + 32 for the creation date key.
    const QByteArray keys = testFullBox("keys", 0,
                                        testBE(2, 4) + testBE(8 + 8, 4) + "mdtaabcdefgh" + testBE(8 + 32, 4)
                                            + "mdtacom.apple.quicktime.creationdate");
    const QByteArray data = testBox("data", testBE(1, 4) + testBE(0, 4) + "2021-07-04T09:30:05+0200");
    // The second field of an item is the number of its key, counted from 1, so item 2 belongs to
    // the creation date key.
    const auto item = [](uint32_t index, const QByteArray& payload) {
        return testBE(8 + uint64_t(payload.size()), 4) + testBE(index, 4) + payload;
    };
    // Item 1 holds a text under a key that is no date; it must not appear among the texts found.
    const QByteArray ilst = testBox("ilst",
                                    item(1, testBox("data", testBE(1, 4) + testBE(0, 4) + "none")) + item(2, data));
    const QByteArray meta = testBox("meta",
                                    testFullBox("hdlr", 0, testBE(0, 4) + "mdta" + QByteArray(13, '\0')) + keys + ilst);
    // The track header has 8-byte times and the media header inside the same track 4-byte ones, so
    // the width has to come from each header's own version.
    const QByteArray trak = testBox(
        "trak", header("tkhd", 1, 0x100000000ull, 0x100000001ull) + testBox("mdia", header("mdhd", 0, 7, 8)));
    const QByteArray moov = testBox("moov", header("mvhd", 1, 0x100000002ull, 0x100000003ull) + trak + meta);
    const QByteArray file = testBox("ftyp", QByteArray("qt  ") + testBE(0, 4) + "qt  ") + moov;

    const auto movie = readBytes(file);
    ASSERT_TRUE(movie);
    ASSERT_EQ(movie->times.size(), 6u);
    // The times come in file order (movie, track, media), with creation ahead of modification.
    const std::pair<unsigned, uint64_t> expected[] = {
        {8, 0x100000002ull}, {8, 0x100000003ull}, {8, 0x100000000ull}, {8, 0x100000001ull}, {4, 7}, {4, 8}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(movie->times[i].width, expected[i].first) << i;
        EXPECT_EQ(movie->times[i].seconds, expected[i].second) << i;
        EXPECT_EQ(file.mid(qsizetype(movie->times[i].offset), int(expected[i].first)),
                  testBE(expected[i].second, int(expected[i].first)));
    }
    ASSERT_EQ(movie->texts.size(), 1u);
    EXPECT_EQ(movie->texts[0].source, MovieTimes::TextSource::CreationDateKey);
    EXPECT_EQ(movie->texts[0].text, "2021-07-04T09:30:05+0200");

    // what makes it no movie
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    QByteArray badVersion = file;
    badVersion[file.indexOf("mvhd") + 4] = 2;
    QByteArray lyingTrack = file;
    // The four bytes before the type hold the box size; 0xFFFF claims 65535 bytes, far more than
    // the file has.
    lyingTrack.replace(file.indexOf("trak") - 4, 4, testBE(0xFFFF, 4));
    // The last case gives a version 1 header a single 8-byte time where two are needed.
    const Case cases[] = {
        {"no moov", testBox("ftyp", QByteArray("qt  ") + testBE(0, 4)) + testBox("mdat", "x")},
        {"header version 2", badVersion},
        {"track larger than the movie", lyingTrack},
        {"header cut short", testBox("moov", testFullBox("mvhd", 1, testBE(1, 8)))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(readBytes(c.bytes)) << c.what;
}
