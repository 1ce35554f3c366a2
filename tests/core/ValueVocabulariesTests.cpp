/*
 * Checks the lookups that turn numeric Exif, TIFF and GPS values into display text, by walking
 * tables of inputs with the exact string expected. The lookups differ in what an unlisted value
 * gives: the enumerated and flash texts fall back to the decimal number, while the direct lists
 * and the altitude reference give an empty string. The tests share no state and can run in any
 * order.
 */
#include "metadata/IfdTypes.h"
#include "presentation/ValueVocabularies.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
struct EnumeratedCase {
    uint16_t tag;
    uint32_t ifdID;
    // Matters in these rows for 0x9208 alone: value 16 prints as "16" at 221 but has words at 230,
    // and value 13 changes its wording between the two.
    uint32_t version;
    uint32_t value;
    const char* text;
};

// An empty text is not the fallback: 0x0128 lists 1 with no words, so it gives "", while the
// unlisted 4 gives "4".
const EnumeratedCase enumeratedCases[] = {
    {0x0103, Ifd::TIFF, 0, 6, "JPEG Compression"},
    {0x0103, Ifd::TIFF, 0, 7, "7"},
    {0x0103, Ifd::TIFF, 0, 32773, "PackBits"},
    {0x0106, Ifd::TIFF, 0, 0, "Grayscale"},
    {0x0106, Ifd::TIFF, 0, 7, "7"},
    {0x0106, Ifd::TIFF, 0, 10, "Lab"},
    {0x0112, Ifd::TIFF, 0, 0, "0"},
    {0x0112, Ifd::TIFF, 0, 1, "1 Top-Left"},
    {0x0112, Ifd::TIFF, 0, 8, "8 Left-Bottom"},
    {0x0112, Ifd::TIFF, 0, 9, "9"},
    {0x0128, Ifd::TIFF, 0, 1, ""},
    {0x0128, Ifd::TIFF, 0, 2, "inches"},
    {0x0128, Ifd::TIFF, 0, 4, "4"},
    {0x0213, Ifd::TIFF, 0, 2, "Co-sited"},
    {0x8822, Ifd::Exif, 0, 8, "Landscape Mode"},
    {0x9207, Ifd::Exif, 0, 255, "Other"},
    {0x9207, Ifd::Exif, 0, 7, "7"},
    {0x9208, Ifd::Exif, 221, 5, "5"},
    {0x9208, Ifd::Exif, 221, 13, "Day White Fluorescent"},
    {0x9208, Ifd::Exif, 221, 16, "16"},
    {0x9208, Ifd::Exif, 230, 13, "Day White Fluorescent 0230"},
    {0x9208, Ifd::Exif, 230, 15, "White Fluorescent 0230"},
    {0x9208, Ifd::Exif, 230, 16, "Warm White Fluorescent"},
    {0x9208, Ifd::Exif, 300, 1, "Daylight"},
    {0x9208, Ifd::Exif, 0, 255, "Other Light Source"},
    {0xA001, Ifd::Exif, 0, 2, "2"},
    {0xA001, Ifd::Exif, 0, 65535, "Uncalibrated"},
    {0xA300, Ifd::Exif, 0, 3, "DSC"},
    // A signed byte 0xFF prints with its sign.
    {0xA300, Ifd::Exif, 0, uint32_t(-1), "-1"},
    {0xA301, Ifd::Exif, 0, 1, "Directly Photographed Image"},
    {0xA403, Ifd::Exif, 0, 1, "Manual White Balance"},
    // Only the tags the lists belong to: the same tag in another IFD, or a
    // tag without a list, prints the number.
    {0x0112, Ifd::Exif, 0, 1, "1"},
    {0x8822, Ifd::TIFF, 0, 1, "1"},
    {0xA406, Ifd::Exif, 0, 1, "1"},
};
}

TEST(ValueVocabularies, EnumeratedValues)
{
    // The call takes the value first, unlike the field order of the rows. EXPECT_EQ does not stop
    // the loop, so one run reports each row that differs.
    for (const EnumeratedCase& c : enumeratedCases)
        EXPECT_EQ(enumeratedValueText(c.value, c.tag, c.ifdID, c.version), QString::fromLatin1(c.text))
            << std::hex << c.tag << " = " << std::dec << c.value << " version " << c.version;
}

namespace {
struct DirectCase {
    uint16_t tag;
    uint32_t value;
    const char* text;
};

// Tag 0x8822 has words in the enumerated lists but none here, so its row expects an empty string.
const DirectCase directCases[] = {
    {0xA210, 1, ""},
    {0xA210, 3, "centimeters"},
    {0xA210, 4, ""},
    {0xA217, 0, ""},
    {0xA217, 2, "One-Chip Color Area Sensor"},
    {0xA217, 6, ""},
    {0xA217, 9, ""},
    {0xA406, 3, "Night Scene"},
    {0xA406, 4, ""},
    {0xA407, 4, "High Gain Down"},
    {0xA408, 2, "Hard"},
    {0xA409, 1, "Low Saturation"},
    {0xA40A, 2, "Hard Sharpness"},
    {0xA40C, 0, "Unknown"},
    {0xA40C, 3, "Distant View"},
    {0x8822, 1, ""},
};
}

TEST(ValueVocabularies, DirectListsGiveEmptyOutsideThem)
{
    for (const DirectCase& c : directCases)
        EXPECT_EQ(exifDirectListText(c.tag, c.value), QString::fromLatin1(c.text))
            << std::hex << c.tag << " = " << c.value;
}

TEST(ValueVocabularies, FlashWordsOrTheNumber)
{
    // Words belong to whole values, not to separate bits: 0x58 is 0x5F without its low three bits,
    // yet it prints as decimal 88. The value 65535 is not masked down to a known one either.
    const std::pair<uint32_t, const char*> cases[] = {
        {0x00, "Did not Fire"},
        {0x18, "Did not Fire, Auto Mode"},
        {0x5F, "Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode"},
        {0x14, "20"},
        {0x58, "88"},
        {65535, "65535"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(flashText(value), QString::fromLatin1(text)) << value;
}

TEST(ValueVocabularies, AltitudeReferenceByGPSVersion)
{
    // The version decides what a number means: 1 is below sea level at 2300 but below the
    // ellipsoidal surface at 2400, where 3 takes over sea level. Version 0 reads 1 as 2300 does.
    const std::tuple<uint32_t, uint32_t, const char*> cases[] = {
        {0, 2300, "GPS Above Sea Level"},
        {1, 2300, "GPS Below Sea Level"},
        {2, 2300, ""},
        {3, 2300, ""},
        {0, 2400, "GPS Above Ellipsoidal Surface"},
        {1, 2400, "GPS Below Ellipsoidal Surface"},
        {3, 2400, "GPS Below Sea Level"},
        {4, 2400, ""},
        {1, 0, "GPS Below Sea Level"},
    };
    for (const auto& [value, version, text] : cases)
        EXPECT_EQ(gpsAltitudeRefText(value, version), QString::fromLatin1(text)) << value << " version " << version;
}
