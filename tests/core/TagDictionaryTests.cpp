/*
 * These tests check the lookups that go from a tag number and an IFD identifier to a title, an
 * expected type or a number formatter, and the version limit for UTF-8 text. Most run through a
 * table of cases, and the failure message names the tag and IFD because one loop covers the whole
 * table. The formatter tests go further than the values: they change ICU's default locale, compare
 * formatter addresses and call shared formatters from eight threads.
 */
#include "datetime/NumberFormatter.h"
#include "metadata/TagDictionary.h"

#include "TestICUDefaults.h"
#include "TestThreads.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// The version matters only where a title depends on it: 0x8827 in Exif has its older title at 0
// and 221 and its newer one at 230 and 300.
struct TitleCase {
    uint16_t tag;
    uint32_t ifdID;
    uint32_t version;
    const char* title;
};

// The same number means different things by IFD: 0x0000 is a byte order in TIFF, a version in GPS
// and unknown in Interoperability. The fallback title has upper-case hex digits without leading
// zeros, so 0x0105 gives "(0x105)".
const TitleCase titleCases[] = {
    {0x0000, Ifd::TIFF, 0, "Byte Order"},
    {0x0132, Ifd::TIFF, 0, "Date Time"},
    {0xC6D3, Ifd::TIFF, 0, "Unknown3 0xC6D3"},
    {0x882A, Ifd::TIFF, 0, "Time Zone Offset"},
    {0x882A, Ifd::Exif, 230, "Time Zone Offset"},
    {0x8827, Ifd::Exif, 221, "ISO Speed Ratings"},
    {0x8827, Ifd::Exif, 0, "ISO Speed Ratings"},
    {0x8827, Ifd::Exif, 230, "Photographic Sensitivity"},
    {0x8827, Ifd::Exif, 300, "Photographic Sensitivity"},
    {0xA500, Ifd::Exif, 0, "Gamma"},
    {0x1002, Ifd::Interoperability, 0, "Related Image Length"},
    {0x0000, Ifd::GPS, 2200, "GPS Version"},
    {0x001F, Ifd::GPS, 0, "GPS HPositioning Error"},
    // Unknown tags, and tags of an unknown identifier, show their number.
    {0x0105, Ifd::TIFF, 0, "(0x105)"},
    {0x0020, Ifd::GPS, 0, "(0x20)"},
    {0x0103, 0x50000, 0, "(0x103)"},
    {0xABCD, Ifd::Exif, 0, "(0xABCD)"},
    {0x0000, Ifd::Interoperability, 0, "(0x0)"},
    // The Exif table does not hold the TIFF tags, nor the other way round.
    {0x010F, Ifd::Exif, 0, "(0x10F)"},
    {0x829A, Ifd::TIFF, 0, "(0x829A)"},
};
}

TEST(TagDictionary, TitlesByTagIFDAndVersion)
{
    // std::hex stays in force on the stream, so the IFD is printed in hex too, and std::dec is
    // needed before the version.
    for (const TitleCase& c : titleCases)
        EXPECT_EQ(titleWithTag(c.tag, c.ifdID, c.version), QString::fromLatin1(c.title))
            << std::hex << c.tag << " in " << c.ifdID << " version " << std::dec << c.version;
}

TEST(TagDictionary, EntryTitlesAreJudgedByTheEntrysVersion)
{
    // One entry is used throughout and only its version changes, so the two different titles can
    // come from nothing else.
    IfdEntry entry;
    entry.setIFDID(Ifd::Exif);
    entry.setIFDTag(0x8827);
    entry.setVersion(221);
    EXPECT_EQ(title(entry), "ISO Speed Ratings");
    entry.setVersion(232);
    EXPECT_EQ(title(entry), "Photographic Sensitivity");
    // The tag asked for wins over the entry's own: the entry still holds 0x8827 here, but the
    // title is that of 0x9003.
    EXPECT_EQ(titleWithTag(entry, 0x9003, Ifd::Exif), "Date Time Original");
}

namespace {
// A type of 0 means that no type is expected. A tag can have a title and still give 0, as 0x0000
// in TIFF does.
struct TypeCase {
    uint16_t tag;
    uint32_t ifdID;
    uint16_t type;
};

const TypeCase typeCases[] = {
    {0x0152, Ifd::TIFF, FieldType::Byte},
    {0x0214, Ifd::TIFF, FieldType::Long},
    {0x0100, Ifd::TIFF, FieldType::Long},
    {0x0132, Ifd::TIFF, FieldType::ASCII},
    {0x882A, Ifd::TIFF, FieldType::SShort},
    {0x0000, Ifd::TIFF, 0},
    {0x800D, Ifd::TIFF, 0},
    {0xC4A5, Ifd::TIFF, FieldType::Undefined},
    {0xA436, Ifd::Exif, FieldType::ASCII},
    {0xA408, Ifd::Exif, FieldType::Short},
    {0x8833, Ifd::Exif, FieldType::Long},
    {0x9204, Ifd::Exif, FieldType::SRational},
    {0x9009, Ifd::Exif, 0},
    {0x9286, Ifd::Exif, FieldType::Undefined},
    {0x1001, Ifd::Interoperability, FieldType::Long},
    {0x0002, Ifd::Interoperability, FieldType::Undefined},
    {0, Ifd::GPS, FieldType::Byte},
    {7, Ifd::GPS, FieldType::Rational},
    {30, Ifd::GPS, FieldType::Short},
    {31, Ifd::GPS, FieldType::Rational},
    {32, Ifd::GPS, 0},
    {0x0103, 0x50000, 0},
};
}

TEST(TagDictionary, ExpectedTypes)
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

// The GPS rows pin the least and the most decimals. Altitude keeps at least one and rounds to
// three (0 gives "0.0", 1234.5678 gives "1,234.568"); direction keeps at least two and rounds to
// seven.
const FormatterCase formatterCases[] = {
    {0x0112, Ifd::TIFF, 4032, "4,032"},        // unsigned 16-bit
    {0x0214, Ifd::TIFF, 1234567, "1,234,567"}, // LONG: unsigned 32-bit
    {0x0100, Ifd::TIFF, 0, "0"},
    {0x829D, Ifd::Exif, 2.8, "2.8"}, // unsigned real
    {0x829D, Ifd::Exif, 1234.5, "1,234.5"},
    {0x9204, Ifd::Exif, -1.0 / 3, "-0.3333333333"}, // signed real keeps ten decimals
    {0x9204, Ifd::Exif, -12345.25, "-12,345.25"},
    {2, Ifd::GPS, 35.5, "35.5"}, // other GPS rationals: signed real
    {6, Ifd::GPS, 0, "0.0"},     // altitude
    {6, Ifd::GPS, 1234.5678, "1,234.568"},
    {15, Ifd::GPS, 12.5, "12.50"}, // direction
    {24, Ifd::GPS, 359.12345678, "359.1234568"},
    {7, Ifd::GPS, 1, nullptr},       // time stamp
    {0x882A, Ifd::TIFF, 1, nullptr}, // SSHORT
    {0x882A, Ifd::Exif, 1, nullptr},
    {0x010F, Ifd::TIFF, 1, nullptr}, // ASCII
    {0x9000, Ifd::Exif, 1, nullptr}, // UNDEFINED
    {0, Ifd::GPS, 1, nullptr},       // BYTE
    {0x0103, 0x50000, 1, nullptr},
};
}

// A locale whose separators are the other way round must not change them.
TEST(TagDictionary, FormattersWriteFixedSeparatorsInAnyLocale)
{
    // German writes 4.032 where English writes 4,032, so a formatter that followed the default
    // locale would fail in the second pass.
    for (const char* locale : {"en_US", "de_DE"}) {
        // Declared inside the loop, so each pass restores the previous locale at its end, also
        // when an ASSERT leaves the test early.
        TestICUDefaults defaults;
        ASSERT_TRUE(defaults.setLocale(locale));
        for (const FormatterCase& c : formatterCases) {
            const NumberFormatter* formatter = formatterWithIFDTag(c.tag, c.ifdID);
            if (!c.text) {
                EXPECT_EQ(formatter, nullptr) << std::hex << c.tag << " in " << c.ifdID;
                continue;
            }
            // This must be an ASSERT, because the next line dereferences the pointer.
            ASSERT_NE(formatter, nullptr) << std::hex << c.tag << " in " << c.ifdID;
            EXPECT_EQ(formatter->stringFromNumber(c.number), c.text) << std::hex << c.tag << " in " << c.ifdID;
        }
    }
}

TEST(TagDictionary, OneFormatterIsSharedByTagsOfOneKind)
{
    // Pointers are compared, so equal output from two separate formatters would not be enough.
    EXPECT_EQ(formatterWithIFDTag(0x0214, Ifd::TIFF), formatterWithIFDTag(0xA002, Ifd::Exif));
    EXPECT_NE(formatterWithIFDTag(0x0112, Ifd::TIFF), formatterWithIFDTag(0x0214, Ifd::TIFF));
}

namespace {
QString grouped(int whole)
{
    QString text = QString::number(whole);
    // Commas go in from the right, so the positions still to come do not move: 7199 has its only
    // comma at index 1. Stopping at 0 keeps 199 from becoming ",199".
    for (qsizetype i = text.size() - 3; i > 0; i -= 3)
        text.insert(i, u',');
    return text;
}
}

// The shared formatters may be made and used first on any thread.
TEST(TagDictionary, FormattersServeManyThreadsAtOnce)
{
    // Thread and round give each call its own number: thread 3, round 45 expects "3,045.5" and
    // "3,045". Output mixed up between threads would therefore show as a mismatch.
    const auto failures = TestFailuresOnThreads(8, 200, [](int thread, int round) {
        const int whole = thread * 1000 + round;
        return formatterWithIFDTag(0x829D, Ifd::Exif)->stringFromNumber(whole + 0.5) == grouped(whole) + ".5"
            && formatterWithIFDTag(0x0214, Ifd::TIFF)->stringFromNumber(whole) == grouped(whole);
    });
    EXPECT_EQ(failures, std::vector<int>(8, 0));
}

TEST(TagDictionary, UTF8VersionLimits)
{
    // GPS versions have a scale of their own, with 2400 here against 300 for TIFF and Exif.
    EXPECT_EQ(versionAllowedUTF8(Ifd::TIFF), 300u);
    EXPECT_EQ(versionAllowedUTF8(Ifd::Exif), 300u);
    EXPECT_EQ(versionAllowedUTF8(Ifd::GPS), 2400u);
    EXPECT_EQ(versionAllowedUTF8(Ifd::Interoperability), 0u);
}
