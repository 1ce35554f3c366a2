/*
 * Checks that dates in an XMP packet are found by namespace and located by byte, so that they can
 * be replaced in place. Small packets are built as text, passed to the reader with a base offset,
 * and the twins that come back are compared with the expected names, followed dates and spans. A
 * twin without spans or without a date form must not be writable, and a packet whose bytes cannot
 * be matched to its text must yield no twins. UTF-16 packets and JPEG segments are held to the
 * same rule: offsets count in the bytes passed in, plus the base.
 */
#include "formats/twins/XmpDateReader.h"
#include "metadata/DateTarget.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// The text in before goes ahead of the root element, the place for a byte order mark, a
// declaration or a comment. It moves each offset in the packet.
QByteArray packet(const QByteArray& description, const QByteArray& before = {})
{
    return before
        + "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>"
        + description + "</rdf:RDF></x:xmpmeta>";
}

// Every located span holds exactly its old bytes at its offset.
void expectSpansInPlace(const std::vector<DateTwin>& twins, const QByteArray& bytes, uint64_t base)
{
    for (const DateTwin& twin : twins) {
        for (const DateTwin::Span& span : twin.spans) {
            // Offsets are unsigned, so a span below the base would wrap around in the subtraction
            // that follows; the assertion leaves the helper first.
            ASSERT_GE(span.offset, base);
            EXPECT_EQ(bytes.mid(qsizetype(span.offset - base), span.oldBytes.size()), span.oldBytes)
                << qPrintable(twin.name);
        }
    }
}

// One text serves for both the bytes and the value, so this fits UTF-8 packets whose dates are
// written without escapes.
struct Expected {
    const char* name;
    int followedDate;
    const char* text;
};

void expectTwins(const std::vector<DateTwin>& twins, std::initializer_list<Expected> expected)
{
    // The sizes must agree before the loop, which indexes twins by the position of the expected
    // entry.
    ASSERT_EQ(twins.size(), expected.size());
    size_t i = 0;
    for (const Expected& e : expected) {
        const DateTwin& twin = twins[i++];
        EXPECT_EQ(twin.name, QString::fromLatin1(e.name));
        EXPECT_EQ(twin.followedDate, e.followedDate) << e.name;
        EXPECT_EQ(twin.source, DateTwin::Source::Xmp);
        EXPECT_EQ(twin.problem, DateTwin::Problem::None) << e.name;
        ASSERT_EQ(twin.spans.size(), 1u) << e.name;
        EXPECT_EQ(twin.spans[0].oldBytes, QByteArray(e.text));
        EXPECT_EQ(twin.value, QString::fromLatin1(e.text));
        EXPECT_TRUE(twin.form) << e.name;
    }
}

// The names reported use fixed prefixes chosen by namespace, not those of the packet:
// e:DateTimeOriginal comes back as exif:DateTimeOriginal. The two dates under the foreign
// namespace and the ModifyDate that holds a list are left out, so six twins remain, in document
// order.
TEST(XmpDateReader, FindsEveryDateAsAttributeOrElementUnderAnyPrefix)
{
    // Unusual prefixes, a foreign namespace with the same local names, and
    // a structure (no date) in between.
    const QByteArray bytes = packet(
        "<rdf:Description rdf:about='' xmlns:e='http://ns.adobe.com/exif/1.0/'"
        " xmlns:ps='http://ns.adobe.com/photoshop/1.0/' xmlns:xap='http://ns.adobe.com/xap/1.0/'"
        " xmlns:t='http://ns.adobe.com/tiff/1.0/' xmlns:other='http://example.com/exif/'"
        " e:DateTimeOriginal='2008-05-30T15:56:01.00+02:00' other:DateTimeOriginal='1999-01-01'\n"
        "   ps:DateCreated=\"2008-05-30\" xap:MetadataDate='2008-06-01T10:00:00+02:00'>"
        "<e:DateTimeDigitized>2008-05-30T15:56:01</e:DateTimeDigitized>"
        "<xap:CreateDate>2008-05-30T15:56:01+02:00</xap:CreateDate>"
        "<other:CreateDate>1999-01-01</other:CreateDate>"
        "<xap:ModifyDate><rdf:Seq><rdf:li>1999-01-01</rdf:li></rdf:Seq></xap:ModifyDate>"
        "<t:DateTime >2008-06-01T10:00Z</t:DateTime>"
        "</rdf:Description>");
    const auto twins = XmpDateReader::read(bytes, 1000);
    expectTwins(twins,
                {
                    {"exif:DateTimeOriginal", Dates::Original, "2008-05-30T15:56:01.00+02:00"},
                    {"photoshop:DateCreated", Dates::Original, "2008-05-30"},
                    {"xmp:MetadataDate", DateTwin::NoDate, "2008-06-01T10:00:00+02:00"},
                    {"exif:DateTimeDigitized", Dates::Digitized, "2008-05-30T15:56:01"},
                    {"xmp:CreateDate", Dates::Digitized, "2008-05-30T15:56:01+02:00"},
                    {"tiff:DateTime", Dates::Edited, "2008-06-01T10:00Z"},
                });
    expectSpansInPlace(twins, bytes, 1000);
    // This twin has a span and a valid form, yet it follows no date, and that alone keeps it from
    // being writable.
    EXPECT_FALSE(twins[2].isWritable()) << "xmp:MetadataDate never follows a change";
}

TEST(XmpDateReader, LocatesBytesAfterMultiByteCharactersLineEndsAndAByteOrderMark)
{
    // é is two bytes and one unit, € three bytes and one unit, 😀 four bytes
    // and two units; CR LF is two characters the parser counts as they are.
    const QByteArray text = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80";
    // Each copy of the text is 14 bytes but 9 UTF-16 units, so a position counted in units falls 5
    // bytes short after one copy. One copy stands before the first date and three before the
    // second, making the gaps 5 and 15 bytes.
    const QByteArray description = "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'\r\n"
                                   " xmlns:exif='http://ns.adobe.com/exif/1.0/' dc:title='"
        + text
        + "'\r\n"
          " exif:DateTimeOriginal='2008-05-30T15:56:01'>\r\n"
          "<dc:description>"
        + text + text
        + "</dc:description>\r\n"
          "<exif:DateTimeDigitized>\r\n  2008-05-30T15:56:02\r\n</exif:DateTimeDigitized>\r\n"
          "</rdf:Description>";
    // The mark is three bytes and one unit. It is tried as absent, at the very start, and also
    // inside the begin attribute, where it is an ordinary character of the value.
    for (const QByteArray& before :
         {QByteArray(), QByteArray("\xEF\xBB\xBF"),
          QByteArray("\xEF\xBB\xBF<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\r\n")}) {
        const QByteArray bytes = packet(description, before) + "<?xpacket end='w'?>";
        const auto twins = XmpDateReader::read(bytes, 7);
        // The second date stands between line ends and spaces in its element; neither its span nor
        // its value may include them.
        expectTwins(twins,
                    {
                        {"exif:DateTimeOriginal", Dates::Original, "2008-05-30T15:56:01"},
                        {"exif:DateTimeDigitized", Dates::Digitized, "2008-05-30T15:56:02"},
                    });
        expectSpansInPlace(twins, bytes, 7);
    }
}

TEST(XmpDateReader, ListsValuesWhoseBytesAreNotTheirTextWithoutSpans)
{
    // In the first case &#49; stands for the digit 1, so the value reads 15:56:01 while the bytes
    // are longer. The others hide the difference in the first digit, after the date, in a CDATA
    // section and in a comment that splits the text.
    const QByteArray cases[] = {
        "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/' exif:DateTimeOriginal='2008-05-30T15:56:0&#49;'/>",
        "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/' exif:DateTimeOriginal='&#x32;008-05-30'/>",
        "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/'><exif:DateTimeOriginal>2008-05-30&amp;"
        "</exif:DateTimeOriginal></rdf:Description>",
        "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/'><exif:DateTimeOriginal><![CDATA[2008-05-30]]>"
        "</exif:DateTimeOriginal></rdf:Description>",
        "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/'><exif:DateTimeOriginal>2008-05<!-- -->-30"
        "</exif:DateTimeOriginal></rdf:Description>",
    };
    for (const QByteArray& description : cases) {
        const auto twins = XmpDateReader::read(packet(description), 0);
        ASSERT_EQ(twins.size(), 1u) << description.constData();
        // This problem is reported even for the value ending in an ampersand, which would not be a
        // date either.
        EXPECT_EQ(twins[0].problem, DateTwin::Problem::Unlocatable) << description.constData();
        EXPECT_TRUE(twins[0].spans.empty());
        EXPECT_FALSE(twins[0].isWritable());
        EXPECT_FALSE(twins[0].value.isEmpty());
    }
}

TEST(XmpDateReader, ListsTextsThatAreNoDateAsNotWritable)
{
    const auto twins = XmpDateReader::read(
        packet("<rdf:Description xmlns:xmp='http://ns.adobe.com/xap/1.0/' xmp:CreateDate='yesterday'>"
               "<xmp:ModifyDate/></rdf:Description>"),
        0);
    // An empty element is still listed, unlike one that holds a structure.
    ASSERT_EQ(twins.size(), 2u);
    for (const DateTwin& twin : twins) {
        EXPECT_EQ(twin.problem, DateTwin::Problem::NoDateForm);
        EXPECT_FALSE(twin.isWritable());
    }
    EXPECT_EQ(twins[0].value, "yesterday");
}

TEST(XmpDateReader, ReadsNothingFromPacketsItCannotLocateBytesIn)
{
    const QByteArray date = "<rdf:Description xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                            "exif:DateTimeOriginal='2008-05-30'/>";
    const QString text = QString::fromLatin1(packet(date));
    const QList<uint> points = text.toUcs4();
    // Each code point takes four bytes, so the length is the number of points times four.
    const QByteArray utf32 = "\xFF\xFE\0\0" + QByteArray(reinterpret_cast<const char*>(points.data()), points.size() * 4);
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // C3 must be followed by a continuation byte, which 28 is not, and C0 AE spells a full stop in
    // two bytes instead of one. Cutting 40 bytes from the UTF-16 copy removes 20 whole units, so
    // the end tags are missing but no unit is split. The bytes 00 D8 are the high surrogate D800,
    // followed by "<" instead of a low one.
    const QByteArray cases[] = {
        packet(date).chopped(3),                                                   // cut short
        packet(date).replace("</rdf:RDF>", "</rdf:rdf>"),                          // not well-formed
        "<?xml version='1.0' encoding='ISO-8859-1'?>" + packet(date, "") + "\xE9", // another encoding
        packet(date, "<!-- \xC3\x28 -->"),                                         // not UTF-8
        packet(date, "<!-- \xC0\xAE -->"),                                         // an overlong sequence
        utf32,
        utf16.chopped(40),                                                         // UTF-16 cut short
        "\xFF\xFE" + QByteArray("\x00\xD8<\0", 4) + utf16,                       // an unpaired surrogate
        "",
        "\0\0\0\0",
    };
    for (const QByteArray& bytes : cases)
        EXPECT_TRUE(XmpDateReader::read(bytes, 0).empty()) << bytes.left(60).toHex().constData();

    // What follows the packet's root element is none of its business.
    EXPECT_EQ(XmpDateReader::read(packet(date) + QByteArray("\0\0junk<", 7), 0).size(), 1u);
    // A declaration that agrees with the bytes does not stop the reading.
    EXPECT_EQ(XmpDateReader::read("<?xml version='1.0' encoding='utf-8'?>" + packet(date), 0).size(), 1u);
}

// A UTF-16 packet (either byte order, with or without a mark or a
// declaration that names UTF-16) is read through a UTF-8 copy; its dates are
// located in its own bytes, two a character.
TEST(XmpDateReader, LocatesTheDatesOfAUtf16PacketInItsOwnBytes)
{
    // Characters of two UTF-8 bytes and of four (two UTF-16 units) before the dates.
    const QByteArray description = "<!-- \xC3\xA9t\xC3\xA9 \xF0\x9F\x93\xB7 --><rdf:Description "
                                   "xmlns:exif='http://ns.adobe.com/exif/1.0/' "
                                   "exif:DateTimeOriginal='2008-05-30T15:56:01+01:00'><exif:DateTimeDigitized>"
                                   " 2008-05-30T15:56:01.25</exif:DateTimeDigitized></rdf:Description>";
    // Writes each unit as two bytes without adding a mark: "<" becomes 3C 00 in little-endian
    // order and 00 3C in big-endian. A character outside the basic plane becomes two units, four
    // bytes.
    const auto wide = [](const QByteArray& utf8, bool little) {
        const QString text = QString::fromUtf8(utf8);
        QByteArray out;
        for (const QChar c : text) { // UTF-16 units
            const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
            out += little ? low : high;
            out += little ? high : low;
        }
        return out;
    };
    const QByteArray wrapped = "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>" + packet(description)
        + "<?xpacket end='w'?>";
    // The first two packets have neither a mark at the start nor a declaration, so their byte
    // order has to be told from the bytes themselves.
    const struct {
        QByteArray bytes;
        DateTwin::Encoding encoding;
    } cases[] = {
        {wide(wrapped, true), DateTwin::Encoding::Utf16LE},
        {wide(wrapped, false), DateTwin::Encoding::Utf16BE},
        {"\xFF\xFE" + wide(packet(description), true), DateTwin::Encoding::Utf16LE},
        {wide("<?xml version='1.0' encoding='UTF-16'?>" + packet(description), false), DateTwin::Encoding::Utf16BE},
    };
    for (const auto& c : cases) {
        // Starts as true so that the check below proves the reader clears it; the last case starts
        // from false for the opposite reason.
        bool unreadable = true;
        const std::vector<DateTwin> twins = XmpDateReader::read(c.bytes, 1000, DateTwin::Source::Xmp, &unreadable);
        EXPECT_FALSE(unreadable);
        ASSERT_EQ(twins.size(), 2u) << c.bytes.toHex().constData();
        EXPECT_EQ(twins[1].value, "2008-05-30T15:56:01.25");
        for (const DateTwin& twin : twins) {
            EXPECT_EQ(twin.encoding, c.encoding);
            ASSERT_EQ(twin.spans.size(), 1u);
            ASSERT_TRUE(twin.form);
            const DateTwin::Span& span = twin.spans[0];
            // The form must reproduce the date's text exactly. Widened in the packet's byte order
            // it equals the span: the first date has 25 characters, so its span is 50 bytes.
            EXPECT_EQ(span.oldBytes, wide(twin.form->text(), c.encoding == DateTwin::Encoding::Utf16LE));
            EXPECT_EQ(c.bytes.mid(qsizetype(span.offset) - 1000, span.oldBytes.size()), span.oldBytes);
        }
        EXPECT_TRUE(twins[0].isWritable() && twins[1].isWritable());
    }
    // A declaration of another encoding contradicts the bytes.
    bool unreadable = false;
    // The bytes are little-endian UTF-16 while the declaration says UTF-8, so nothing is read and
    // the packet is flagged unreadable.
    EXPECT_TRUE(XmpDateReader::read(wide("<?xml version='1.0' encoding='UTF-8'?>" + packet(description), true), 0,
                                    DateTwin::Source::Xmp, &unreadable)
                    .empty());
    EXPECT_TRUE(unreadable);
}

TEST(XmpDateReader, ReadsAJpegSegmentOnlyUnderItsSignature)
{
    const QByteArray bytes = packet("<rdf:Description xmlns:xmp='http://ns.adobe.com/xap/1.0/' "
                                    "xmp:ModifyDate='2008-06-01T10:00:00'/>");
    // The signature is 28 characters and a closing zero byte; the explicit length of 29 keeps that
    // zero in the payload.
    const QByteArray payload = QByteArray("http://ns.adobe.com/xap/1.0/", 29) + bytes;
    const auto twins = XmpDateReader::readJPEGSegment(payload, 20);
    ASSERT_EQ(twins.size(), 1u);
    // Offsets count from the start of the payload, not of the packet, so the 29 signature bytes
    // are included in them.
    expectSpansInPlace(twins, payload, 20);
    EXPECT_TRUE(XmpDateReader::readJPEGSegment("http://ns.adobe.com/xmp/extension/\0" + bytes, 20).empty());
    EXPECT_TRUE(XmpDateReader::readJPEGSegment(QByteArray("Exif\0\0", 6) + bytes, 20).empty());
    // The source is handed through to the twins; calls that leave it out get Xmp, as expectTwins()
    // checks.
    EXPECT_EQ(XmpDateReader::read(bytes, 0, DateTwin::Source::Sidecar)[0].source, DateTwin::Source::Sidecar);
}
}
