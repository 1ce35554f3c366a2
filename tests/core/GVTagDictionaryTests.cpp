/*
 * Checks what the tag dictionary tells about a tag: its title, its expected field type, its number
 * formatter and the version from which UTF-8 is allowed. The answers depend on the pair of tag and
 * IFD, and for some titles on the version too, so the tables repeat tag numbers under several
 * IFDs. Formatters are shared objects handed out by pointer, which is why further tests check them
 * for identity, under another locale and from many threads at once.
 */
#include "GVNumberFormatter.h"
#include "GVTagDictionary.h"

#include "TestICUDefaults.h"
#include "TestThreads.h"

#include <gtest/gtest.h>

namespace {
// A version is written as a plain number, 230 for 2.30 in the Exif IFD. Version 0 must give the
// older title where a title changed.
struct TitleCase {
    uint16_t tag;
    uint32_t ifdID;
    uint32_t version;
    const char* title;
};

// The same number means different things by IFD: 0x0000 is "Byte Order" in TIFF, "GPS Version" in
// GPS and has no title in Interoperability. Tag 0x8827 changes its title between versions 221 and
// 230. The fallback text is upper-case hex without leading zeros, so 0x0105 becomes "(0x105)".
const TitleCase titleCases[] = {
    {0x0000, GVIFD::TIFF, 0, "Byte Order"},
    {0x0132, GVIFD::TIFF, 0, "Date Time"},
    {0xC6D3, GVIFD::TIFF, 0, "Unknown3 0xC6D3"},
    {0x882A, GVIFD::TIFF, 0, "Time Zone Offset"},
    {0x882A, GVIFD::Exif, 230, "Time Zone Offset"},
    {0x8827, GVIFD::Exif, 221, "ISO Speed Ratings"},
    {0x8827, GVIFD::Exif, 0, "ISO Speed Ratings"},
    {0x8827, GVIFD::Exif, 230, "Photographic Sensitivity"},
    {0x8827, GVIFD::Exif, 300, "Photographic Sensitivity"},
    {0xA500, GVIFD::Exif, 0, "Gamma"},
    {0x1002, GVIFD::Interoperability, 0, "Related Image Length"},
    {0x0000, GVIFD::GPS, 2200, "GPS Version"},
    {0x001F, GVIFD::GPS, 0, "GPS HPositioning Error"},
    // Unknown tags, and tags of an unknown identifier, show their number.
    {0x0105, GVIFD::TIFF, 0, "(0x105)"},
    {0x0020, GVIFD::GPS, 0, "(0x20)"},
    {0x0103, 0x50000, 0, "(0x103)"},
    {0xABCD, GVIFD::Exif, 0, "(0xABCD)"},
    {0x0000, GVIFD::Interoperability, 0, "(0x0)"},
    // The Exif table does not hold the TIFF tags, nor the other way round.
    {0x010F, GVIFD::Exif, 0, "(0x10F)"},
    {0x829A, GVIFD::TIFF, 0, "(0x829A)"},
};
}

TEST(GVTagDictionary, TitlesByTagIFDAndVersion)
{
    for (const TitleCase& c : titleCases)
        EXPECT_EQ(titleWithTag(c.tag, c.ifdID, c.version), QString::fromLatin1(c.title))
            << std::hex << c.tag << " in " << c.ifdID << " version " << std::dec << c.version;
}

TEST(GVTagDictionary, EntryTitlesAreJudgedByTheEntrysVersion)
{
    GVIFDEntry entry;
    entry.setIFDID(GVIFD::Exif);
    entry.setIFDTag(0x8827);
    entry.setVersion(221);
    EXPECT_EQ(title(entry), "ISO Speed Ratings");
    // The same entry is asked again after only its version changed, so a title must not be kept
    // from the first call.
    entry.setVersion(232);
    EXPECT_EQ(title(entry), "Photographic Sensitivity");
    // Here the entry lends only its version; its own tag 0x8827 plays no part, and the title is
    // that of the tag passed in.
    EXPECT_EQ(titleWithTag(entry, 0x9003, GVIFD::Exif), "Date Time Original");
}

namespace {
struct TypeCase {
    uint16_t tag;
    uint32_t ifdID;
    uint16_t type;
};

// Type 0 means that no type is expected. That holds for unknown tags and IFDs, but also for a tag
// that has a title, such as 0x0000 in TIFF.
const TypeCase typeCases[] = {
    {0x0152, GVIFD::TIFF, GVFieldType::Byte},      {0x0214, GVIFD::TIFF, GVFieldType::Long},
    {0x0100, GVIFD::TIFF, GVFieldType::Long},      {0x0132, GVIFD::TIFF, GVFieldType::ASCII},
    {0x882A, GVIFD::TIFF, GVFieldType::SShort},    {0x0000, GVIFD::TIFF, 0},
    {0x800D, GVIFD::TIFF, 0},                      {0xC4A5, GVIFD::TIFF, GVFieldType::Undefined},
    {0xA436, GVIFD::Exif, GVFieldType::ASCII},     {0xA408, GVIFD::Exif, GVFieldType::Short},
    {0x8833, GVIFD::Exif, GVFieldType::Long},      {0x9204, GVIFD::Exif, GVFieldType::SRational},
    {0x9009, GVIFD::Exif, 0},                      {0x9286, GVIFD::Exif, GVFieldType::Undefined},
    {0x1001, GVIFD::Interoperability, GVFieldType::Long},
    {0x0002, GVIFD::Interoperability, GVFieldType::Undefined},
    {0, GVIFD::GPS, GVFieldType::Byte},            {7, GVIFD::GPS, GVFieldType::Rational},
    {30, GVIFD::GPS, GVFieldType::Short},          {31, GVIFD::GPS, GVFieldType::Rational},
    {32, GVIFD::GPS, 0},                           {0x0103, 0x50000, 0},
};
}

TEST(GVTagDictionary, ExpectedTypes)
{
    for (const TypeCase& c : typeCases)
        EXPECT_EQ(typeWithIFDTag(c.tag, c.ifdID), c.type) << std::hex << c.tag << " in " << c.ifdID;
}

namespace {
struct FormatterCase {
    uint16_t tag;
    uint32_t ifdID;
    double number;
    const char* text; // nullptr: the tag has no formatter
};

const FormatterCase formatterCases[] = {
    {0x0112, GVIFD::TIFF, 4032, "4,032"},            // unsigned 16-bit
    {0x0214, GVIFD::TIFF, 1234567, "1,234,567"},     // LONG: unsigned 32-bit
    {0x0100, GVIFD::TIFF, 0, "0"},
    {0x829D, GVIFD::Exif, 2.8, "2.8"},               // unsigned real
    {0x829D, GVIFD::Exif, 1234.5, "1,234.5"},
    {0x9204, GVIFD::Exif, -1.0 / 3, "-0.3333333333"}, // signed real keeps ten decimals
    {0x9204, GVIFD::Exif, -12345.25, "-12,345.25"},
    {2, GVIFD::GPS, 35.5, "35.5"},                    // other GPS rationals: signed real
    {6, GVIFD::GPS, 0, "0.0"},                        // altitude
    {6, GVIFD::GPS, 1234.5678, "1,234.568"},
    {15, GVIFD::GPS, 12.5, "12.50"},                  // direction
    {24, GVIFD::GPS, 359.12345678, "359.1234568"},
    {7, GVIFD::GPS, 1, nullptr},                      // time stamp
    {0x882A, GVIFD::TIFF, 1, nullptr},                // SSHORT
    {0x882A, GVIFD::Exif, 1, nullptr},
    {0x010F, GVIFD::TIFF, 1, nullptr},                // ASCII
    {0x9000, GVIFD::Exif, 1, nullptr},                // UNDEFINED
    {0, GVIFD::GPS, 1, nullptr},                      // BYTE
    {0x0103, 0x50000, 1, nullptr},
};
}

// A locale whose separators are the other way round must not change them.
TEST(GVTagDictionary, FormattersWriteFixedSeparatorsInAnyLocale)
{
    // de_DE comes second on purpose of coverage: a shared formatter first used under en_US may
    // serve this turn too, and its text must be the same either way.
    for (const char* locale : {"en_US", "de_DE"}) {
        TestICUDefaults defaults;
        ASSERT_TRUE(defaults.setLocale(locale));
        for (const FormatterCase& c : formatterCases) {
            const GVNumberFormatter* formatter = formatterWithIFDTag(c.tag, c.ifdID);
            if (!c.text) {
                EXPECT_EQ(formatter, nullptr) << std::hex << c.tag << " in " << c.ifdID;
                continue;
            }
            // An assertion that ends the test, not a mere expectation, since the next line
            // dereferences the pointer.
            ASSERT_NE(formatter, nullptr) << std::hex << c.tag << " in " << c.ifdID;
            EXPECT_EQ(formatter->stringFromNumber(c.number), c.text) << std::hex << c.tag << " in " << c.ifdID;
        }
    }
}

TEST(GVTagDictionary, OneFormatterIsSharedByTagsOfOneKind)
{
    // These compare pointers, not texts. Two LONG tags from different IFDs must get the very same
    // object, while a 16-bit and a 32-bit tag get different ones even though small numbers read
    // alike in both.
    EXPECT_EQ(formatterWithIFDTag(0x0214, GVIFD::TIFF), formatterWithIFDTag(0xA002, GVIFD::Exif));
    EXPECT_NE(formatterWithIFDTag(0x0112, GVIFD::TIFF), formatterWithIFDTag(0x0214, GVIFD::TIFF));
}

namespace {
// Builds the expected text without ICU, so that the formatters are not checked against themselves.
// The number must not be negative: the loop counts characters, and -100 would become "-,100".
QString grouped(int whole)
{
    QString text = QString::number(whole);
    // Working from the right keeps the positions still to come valid. For 1234567 the commas go in
    // at 4 and then at 1, giving "1,234,567"; for 199 the start is 0 and nothing is inserted.
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, u',');
    return text;
}
}

// The shared formatters may be made and used first on any thread.
TEST(GVTagDictionary, FormattersServeManyThreadsAtOnce)
{
    const auto failures = TestFailuresOnThreads(8, 200, [](int thread, int round) {
        // Each thread works in its own thousand, so a text mixed up between threads cannot match.
        // Thread 3 in round 17 expects "3,017.5" from one formatter and "3,017" from the other.
        const int whole = thread * 1000 + round;
        return formatterWithIFDTag(0x829D, GVIFD::Exif)->stringFromNumber(whole + 0.5) == grouped(whole) + ".5"
            && formatterWithIFDTag(0x0214, GVIFD::TIFF)->stringFromNumber(whole) == grouped(whole);
    });
    // One failure count comes back for each of the eight threads, and all must be 0.
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

TEST(GVTagDictionary, UTF8VersionLimits)
{
    // The scales differ by IFD: TIFF and Exif limits have three digits, as 300 for 3.00, while GPS
    // versions have four, like the 2200 in titleCases. Comparing one with the other gives
    // nonsense.
    EXPECT_EQ(versionAllowedUTF8(GVIFD::TIFF), 300u);
    EXPECT_EQ(versionAllowedUTF8(GVIFD::Exif), 300u);
    EXPECT_EQ(versionAllowedUTF8(GVIFD::GPS), 2400u);
    EXPECT_EQ(versionAllowedUTF8(GVIFD::Interoperability), 0u);
}
