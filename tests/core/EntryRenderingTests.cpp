/*
 * Checks how a raw image metadata entry becomes the value shown to a user, mostly by tables. A row
 * describes an entry by directory, tag, type, count and bytes; testIFDEntry builds it, dataObject
 * or localizedDataObject renders it, and shown flattens the resulting variant into one string to
 * compare. Further tests call the exposure time, version and escaping functions directly, and the
 * last two feed entries whose count can exceed their bytes. The tests share only constant tables,
 * so they can run in any order.
 */
#include "presentation/EntryRendering.h"
#include "presentation/EntryValueTexts.h"
#include "presentation/TextDecoding.h"

#include "TestIFDEntries.h"

#include <gtest/gtest.h>

#include <string>

using namespace chronoscribe;

namespace {
using namespace FieldType;

// Gives the bytes of a text field with the closing NUL that the entry's count has to include:
// "Canon" is 5 letters and a NUL, so its row says count 6. Bytes count, not characters: an e acute
// written as c3 a9 adds two. A literal passed here ends at its first NUL, so lit is the one to use
// when NULs belong to the data.
std::vector<uint8_t> text(const std::string& s, bool nul = true)
{
    std::vector<uint8_t> bytes(s.begin(), s.end());
    if (nul)
        bytes.push_back(0);
    return bytes;
}

// The bytes of a literal, NUL bytes inside it included, without its terminator.
template <size_t N>
std::vector<uint8_t> lit(const char (&s)[N])
{
    // N includes the terminator the compiler adds, and N - 1 drops only that one: "GIMP2" has N =
    // 6 and gives 5 bytes, which makes a field without any NUL.
    return std::vector<uint8_t>(s, s + N - 1);
}

// Joins two byte runs, such as a UserComment's character code and the text after it. The first is
// taken by value, so the caller's vector stays as it was; the second may be a braced list of
// bytes.
std::vector<uint8_t> concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gives the 8-byte character code that opens a UserComment. The parameter accepts only an array of
// 9 characters, 8 plus the terminator, so wrong padding does not compile: ASCII needs three
// written zeros, UNICODE one and JIS five.
std::vector<uint8_t> code(const char (&block)[9])
{
    return std::vector<uint8_t>(block, block + 8);
}

// What a renderer gives, as one comparable text: "none", "#n" for a number,
// "@text" for a time stamp, or the text itself.
std::string shown(const EntryValue& object)
{
    // An empty variant and an empty text must stay apart: rows expect "none" where text cannot be
    // decoded, such as a lone e9 byte in a UTF-8 field, and an empty string where no renderer
    // applies, such as type 13.
    if (std::holds_alternative<std::monostate>(object))
        return "none";
    // The mark keeps a number apart from a text: RelatedImageWidth 1600 gives #1600, while ISO
    // 1600 gives the grouped text 1,600.
    if (const auto* number = std::get_if<uint32_t>(&object))
        return "#" + std::to_string(*number);
    // The mark shows that a GPS time came back as a value of its own type: 10, 5 and 7256/1000
    // give @10:05:07.26, with the seconds rounded to hundredths.
    if (const auto* stamp = std::get_if<IfdTimeStamp>(&object))
        return "@" + stamp->stringValue().toStdString();
    // Only text may be left here. Any other alternative would make std::get throw
    // std::bad_variant_access, so a type added to the variant needs its own branch above.
    return std::get<QString>(object).toStdString();
}

struct RenderCase {
    const char* name;
    // Filled by position: directory, tag, type, count, value bytes, then optionally a version and
    // a little-endian flag. The version's scale depends on the directory: Exif rows write 2.3 as
    // 230, GPS rows as 2300. It can change the result, as LightSource 16 gives "16" for 221 and
    // "Warm White Fluorescent" for 230.
    TestIFDEntrySpec entry;
    // Compared exactly, so the number of decimals matters: 1/3 stops after ten for XResolution but
    // after sixteen for WhitePoint, which takes the general form.
    std::string expected;
};

// Two results need working out. The CFA header 2, 0, 2, 0 read big-endian claims 512 x 512 cells,
// which 8 bytes cannot hold, so it is read little-endian as 2 x 2, and 4 + 4 bytes fit; cells 1,
// 0, 2, 1 then give [GR][BG]. In the latitude 10, 59, 59.999 the seconds round to 60.00, become
// 0.00 and carry through the full 60 minutes into 11 degrees.
const RenderCase renderCases[] = {
    // Texts.
    {"ASCII Make outside the record", {Ifd::TIFF, 0x010F, ASCII, 6, text("Canon")}, "Canon"},
    {"ASCII inline", {Ifd::TIFF, 0x010F, ASCII, 3, text("ab")}, "ab"},
    {"ASCII count 1", {Ifd::TIFF, 0x010F, ASCII, 1, text("")}, ""},
    {"ASCII without NUL", {Ifd::TIFF, 0x0131, ASCII, 5, lit("GIMP2")}, "GIMP2"},
    {"ASCII up to the first NUL", {Ifd::TIFF, 0x0131, ASCII, 8, lit("ab\0cdef")}, "ab"},
    // ASCII fields as other programs write them: UTF-8 when it is, else Latin-1.
    {"ASCII holding UTF-8", {Ifd::TIFF, 0x013B, ASCII, 7, text("Jos\xc3\xa9!")}, "Jos\u00e9!"},
    {"ASCII holding Latin-1", {Ifd::TIFF, 0x013B, ASCII, 6, text("Jos\xe9!")}, "Jos\u00e9!"},
    {"ASCII holding UTF-8 inline", {Ifd::TIFF, 0x013B, ASCII, 3, text("\xc3\xa9")}, "\u00e9"},
    {"UTF-8", {Ifd::TIFF, 0x013B, UTF8, 7, text("Jos\xc3\xa9!")}, "Jos\u00e9!"},
    {"UTF-8 invalid", {Ifd::TIFF, 0x013B, UTF8, 6, text("Jos\xe9!")}, "none"},
    {"ASCII of any tag", {Ifd::GPS, 0x0001, ASCII, 2, text("N")}, "N"},
    // SHORT.
    {"BitsPerSample 8, 8, 8", {Ifd::TIFF, 0x0102, Short, 3, testBig16({8, 8, 8})}, "8, 8, 8"},
    {"BitsPerSample 16", {Ifd::TIFF, 0x0102, Short, 1, testBig16({16})}, "16"},
    {"BitsPerSample 8, 16", {Ifd::TIFF, 0x0102, Short, 2, testBig16({8, 16})}, "8, 16"},
    {"ImageWidth as SHORT", {Ifd::TIFF, 0x0100, Short, 1, testBig16({4032})}, "4,032"},
    {"Compression 7", {Ifd::TIFF, 0x0103, Short, 1, testBig16({7})}, "7"},
    {"Orientation 6", {Ifd::TIFF, 0x0112, Short, 1, testBig16({6})}, "6 Right-Top"},
    {"Orientation little-endian", {Ifd::TIFF, 0x0112, Short, 1, {8, 0}, 0, true}, "8 Left-Bottom"},
    {"ResolutionUnit 1", {Ifd::TIFF, 0x0128, Short, 1, testBig16({1})}, ""},
    {"ResolutionUnit 4", {Ifd::TIFF, 0x0128, Short, 1, testBig16({4})}, "4"},
    {"YCbCrSubSampling 2, 1", {Ifd::TIFF, 0x0212, Short, 2, testBig16({2, 1})}, "YCbCr 4:2:2"},
    {"YCbCrSubSampling 2, 2", {Ifd::TIFF, 0x0212, Short, 2, testBig16({2, 2})}, "YCbCr 4:2:0"},
    {"YCbCrSubSampling 1, 1", {Ifd::TIFF, 0x0212, Short, 2, testBig16({1, 1})}, "(1 - 1)"},
    {"ISO 1600", {Ifd::Exif, 0x8827, Short, 1, testBig16({1600})}, "1,600"},
    {"Flash 0x18", {Ifd::Exif, 0x9209, Short, 1, testBig16({0x18})}, "Did not Fire, Auto Mode"},
    {"Flash 0x14", {Ifd::Exif, 0x9209, Short, 1, testBig16({0x14})}, "20"},
    {"LightSource 16 in 2.21", {Ifd::Exif, 0x9208, Short, 1, testBig16({16}), 221}, "16"},
    {"LightSource 16 in 2.3", {Ifd::Exif, 0x9208, Short, 1, testBig16({16}), 230}, "Warm White Fluorescent"},
    {"FocalPlaneResolutionUnit 4", {Ifd::Exif, 0xA210, Short, 1, testBig16({4})}, ""},
    {"ColorSpace 65535", {Ifd::Exif, 0xA001, Short, 1, testBig16({65535})}, "Uncalibrated"},
    {"SceneCaptureType 4", {Ifd::Exif, 0xA406, Short, 1, testBig16({4})}, ""},
    {"RelatedImageWidth SHORT", {Ifd::Interoperability, 0x1001, Short, 1, testBig16({1600})}, "#1600"},
    {"SHORT of an unrendered tag", {Ifd::TIFF, 0x0115, Short, 1, testBig16({3})}, ""},
    {"SHORT of the GPS IFD", {Ifd::GPS, 30, Short, 1, testBig16({1})}, ""},
    // More values than the rule reads: the first is taken from the value
    // buffer, not from the data field that holds its position.
    {"Orientation with 3 values", {Ifd::TIFF, 0x0112, Short, 3, testBig16({3, 9, 9})}, "3 Bottom-Right"},
    // LONG.
    {"ImageWidth LONG", {Ifd::TIFF, 0x0100, Long, 1, {0, 1, 0x11, 0x70}}, "70,000"},
    {"PixelXDimension LONG", {Ifd::Exif, 0xA002, Long, 1, {0, 0, 0x0F, 0xC0}}, "4,032"},
    {"RelatedImageLength LONG", {Ifd::Interoperability, 0x1002, Long, 1, {0, 1, 0x11, 0x70}}, "#70000"},
    {"LONG with two values", {Ifd::TIFF, 0x0100, Long, 2, {0, 0, 0, 1, 0, 0, 0, 2}}, ""},
    {"LONG unrendered", {Ifd::TIFF, 0x0111, Long, 1, {0, 0, 0, 8}}, ""},
    // RATIONAL.
    {"ExposureTime 0/0", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{0, 0}})}, "0/1"},
    {"ExposureTime 1/1", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{1, 1}})}, "1"},
    {"ExposureTime 2/1", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{2, 1}})}, "2"},
    {"ExposureTime 1/125", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{1, 125}})}, "1/125"},
    {"ExposureTime 10/300", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{10, 300}})}, "10/300"},
    {"ExposureTime 15/10", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{15, 10}})}, "1.5"},
    {"ExposureTime 8/8", {Ifd::Exif, 0x829A, Rational, 1, testBigRationals({{8, 8}})}, "1"},
    {"SubjectDistance 35/10", {Ifd::Exif, 0x9206, Rational, 1, testBigRationals({{35, 10}})}, "3.5"},
    {"FNumber 28/0", {Ifd::Exif, 0x829D, Rational, 1, testBigRationals({{28, 0}})}, "28"},
    {"FNumber 71/10", {Ifd::Exif, 0x829D, Rational, 1, testBigRationals({{71, 10}})}, "7.1"},
    {"FocalLength 166/10", {Ifd::Exif, 0x920A, Rational, 1, testBigRationals({{166, 10}})}, "16.6"},
    {"GPS altitude 28/0", {Ifd::GPS, 6, Rational, 1, testBigRationals({{28, 0}})}, "0.0"},
    {"GPS altitude 1234567/1000", {Ifd::GPS, 6, Rational, 1, testBigRationals({{1234567, 1000}})}, "1,234.567"},
    {"XResolution 72/1", {Ifd::TIFF, 0x011A, Rational, 1, testBigRationals({{72, 1}})}, "72"},
    {"XResolution 1/3", {Ifd::TIFF, 0x011A, Rational, 1, testBigRationals({{1, 3}})}, "0.3333333333"},
    {"ReferenceBlackWhite",
     {Ifd::TIFF, 0x0214, Rational, 6, testBigRationals({{0, 1}, {255, 1}, {128, 1}, {255, 1}, {128, 1}, {255, 1}})},
     "0, 255, 128, 255, 128, 255"},
    {"ReferenceBlackWhite with a zero denominator",
     {Ifd::TIFF, 0x0214, Rational, 6, testBigRationals({{0, 1}, {255, 1}, {128, 0}, {255, 1}, {128, 1}, {255, 1}})},
     ""},
    {"YCbCrCoefficients",
     {Ifd::TIFF, 0x0211, Rational, 3, testBigRationals({{299, 1000}, {587, 1000}, {114, 1000}})},
     "0.299, 0.587, 0.114"},
    {"WhitePoint in the general form",
     {Ifd::TIFF, 0x013E, Rational, 2, testBigRationals({{1, 3}, {3127, 10000}})},
     "0.3333333333333333, 0.3127"},
    {"GPS latitude count 2", {Ifd::GPS, 2, Rational, 2, testBigRationals({{35, 1}, {39, 1}})}, ""},
    {"GPS latitude",
     {Ifd::GPS, 2, Rational, 3, testBigRationals({{35, 1}, {39, 1}, {2934, 100}})},
     "35\u00b0 39' 29.34\""},
    {"GPS longitude little-endian",
     {Ifd::GPS,
      4,
      Rational,
      3,
      {11, 0, 0, 0, 1, 0, 0, 0, 53, 0, 0, 0, 1, 0, 0, 0, 0x7A, 0x16, 0, 0, 100, 0, 0, 0},
      0,
      true},
     "11\u00b0 53' 57.54\""},
    // The seconds are rounded to what is shown, carrying into the minutes.
    {"GPS latitude 59.999 seconds",
     {Ifd::GPS, 2, Rational, 3, testBigRationals({{10, 1}, {59, 1}, {59999, 1000}})},
     "11\u00b0 0' 0.00\""},
    {"GPS time stamp", {Ifd::GPS, 7, Rational, 3, testBigRationals({{10, 1}, {5, 1}, {7256, 1000}})}, "@10:05:07.26"},
    {"GPS time stamp count 2", {Ifd::GPS, 7, Rational, 2, testBigRationals({{10, 1}, {5, 1}})}, ""},
    {"RATIONAL unrendered", {Ifd::GPS, 11, Rational, 1, testBigRationals({{5, 1}})}, ""},
    // SRATIONAL.
    {"ExposureBias -1/3", {Ifd::Exif, 0x9204, SRational, 1, {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 3}}, "-0.3333333333"},
    {"ShutterSpeed 6/0", {Ifd::Exif, 0x9201, SRational, 1, testBigRationals({{6, 0}})}, "6"},
    {"BrightnessValue -1/-2", {Ifd::Exif, 0x9203, SRational, 1, testBigRationals({{0xFFFFFFFF, 0xFFFFFFFE}})}, "0.5"},
    {"SRATIONAL GPS latitude",
     {Ifd::GPS, 2, SRational, 3, testBigRationals({{35, 1}, {39, 1}, {2934, 100}})},
     "35\u00b0 39' 29.34\""},
    {"SRATIONAL GPS time stamp", {Ifd::GPS, 7, SRational, 3, testBigRationals({{10, 1}, {5, 1}, {7, 1}})}, ""},
    // BYTE.
    {"GPS version 2.2.0.0", {Ifd::GPS, 0, Byte, 4, {2, 2, 0, 0}}, "2.2"},
    {"GPS version 2.4.0.0", {Ifd::GPS, 0, Byte, 4, {2, 4, 0, 0}}, "2.4"},
    {"GPS version 2.2.1.0", {Ifd::GPS, 0, Byte, 4, {2, 2, 1, 0}}, "2.21"},
    {"GPS version 2.2.0.1", {Ifd::GPS, 0, Byte, 4, {2, 2, 0, 1}}, "2.201"},
    {"GPS altitude reference 1 in 2.3", {Ifd::GPS, 5, Byte, 1, {1}, 2300}, "GPS Below Sea Level"},
    {"GPS altitude reference 1 in 2.4", {Ifd::GPS, 5, Byte, 1, {1}, 2400}, "GPS Below Ellipsoidal Surface"},
    {"GPS altitude reference 2 in 2.3", {Ifd::GPS, 5, Byte, 1, {2}, 2300}, ""},
    {"BYTE outside GPS", {Ifd::TIFF, 0x0152, Byte, 1, {1}}, ""},
    // UNDEFINED.
    {"ExifVersion 0232", {Ifd::Exif, 0x9000, Undefined, 4, lit("0232")}, "2.32"},
    {"ExifVersion 0230", {Ifd::Exif, 0x9000, Undefined, 4, lit("0230")}, "2.3"},
    {"FlashpixVersion 0100", {Ifd::Exif, 0xA000, Undefined, 4, lit("0100")}, "1.0"},
    {"InteroperabilityVersion 0100", {Ifd::Interoperability, 0x0002, Undefined, 4, lit("0100")}, "1.0"},
    {"ComponentsConfiguration 1 2 3 0", {Ifd::Exif, 0x9101, Undefined, 4, {1, 2, 3, 0}}, "YCbCr"},
    {"ComponentsConfiguration 4 5 6 0", {Ifd::Exif, 0x9101, Undefined, 4, {4, 5, 6, 0}}, "RGB"},
    {"FileSource 3", {Ifd::Exif, 0xA300, Undefined, 1, {3}}, "DSC"},
    {"FileSource 0xFF", {Ifd::Exif, 0xA300, Undefined, 1, {0xFF}}, "-1"},
    {"SceneType 1", {Ifd::Exif, 0xA301, Undefined, 1, {1}}, "Directly Photographed Image"},
    {"CFA pattern big-endian", {Ifd::Exif, 0xA302, Undefined, 8, {0, 2, 0, 2, 0, 1, 1, 2}}, "2 x 2 [RG][GB]"},
    {"CFA pattern", {Ifd::Exif, 0xA302, Undefined, 8, {0, 2, 0, 2, 1, 0, 2, 1}}, "2 x 2 [GR][BG]"},
    {"CFA pattern little-endian", {Ifd::Exif, 0xA302, Undefined, 8, {2, 0, 2, 0, 1, 0, 2, 1}}, "2 x 2 [GR][BG]"},
    {"CFA pattern of unknown colours", {Ifd::Exif, 0xA302, Undefined, 6, {0, 1, 0, 2, 9, 6}}, "1 x 2 [][W]"},
    {"CFA pattern that fits neither way", {Ifd::Exif, 0xA302, Undefined, 8, {0, 3, 0, 3, 1, 0, 2, 1}}, ""},
    {"UserComment of 8 bytes", {Ifd::Exif, 0x9286, Undefined, 8, code("ASCII\0\0\0")}, ""},
    {"UserComment ASCII", {Ifd::Exif, 0x9286, Undefined, 16, concat(code("ASCII\0\0\0"), lit("Hello\0\0"))}, "Hello"},
    {"UserComment ASCII high bit",
     {Ifd::Exif, 0x9286, Undefined, 12, concat(code("ASCII\0\0\0"), lit("Jos\xe9"))},
     "none"},
    {"UserComment UNICODE in 2.3",
     {Ifd::Exif, 0x9286, Undefined, 14, concat(code("UNICODE\0"), {0x00, 0x48, 0x00, 0x69, 0x00, 0x00}), 230},
     "Hi"},
    {"UserComment UNICODE little-endian mark",
     {Ifd::Exif, 0x9286, Undefined, 14, concat(code("UNICODE\0"), {0xFF, 0xFE, 0x48, 0x00, 0x69, 0x00}), 230},
     "Hi"},
    {"UserComment UNICODE without a mark in a little-endian file",
     {Ifd::Exif, 0x9286, Undefined, 14, concat(code("UNICODE\0"), {0x48, 0x00, 0x69, 0x00, 0xFC, 0x00}), 230, true},
     "Hi\u00fc"},
    {"UserComment UNICODE big-endian mark in a little-endian file",
     {Ifd::Exif, 0x9286, Undefined, 14, concat(code("UNICODE\0"), {0xFE, 0xFF, 0x00, 0x48, 0x00, 0x69}), 230, true},
     "Hi"},
    {"UserComment UNICODE big-endian mark",
     {Ifd::Exif, 0x9286, Undefined, 14, concat(code("UNICODE\0"), {0xFE, 0xFF, 0x00, 0x48, 0x00, 0x69}), 230},
     "Hi"},
    // The text ends at its first zero unit: nothing after it is shown, and
    // no character before it is lost.
    {"UserComment UNICODE with a zero unit inside",
     {Ifd::Exif, 0x9286, Undefined, 18,
      concat(code("UNICODE\0"), {0x00, 0x48, 0x00, 0x69, 0x00, 0x00, 0x00, 0x21, 0x00, 0x00}), 230},
     "Hi"},
    {"UserComment UNICODE odd length",
     {Ifd::Exif, 0x9286, Undefined, 13, concat(code("UNICODE\0"), {0x00, 0x48, 0x00, 0x69, 0x00}), 230},
     "Hi"},
    {"UserComment UNICODE unpaired surrogate",
     {Ifd::Exif, 0x9286, Undefined, 12, concat(code("UNICODE\0"), {0xD8, 0x00, 0x00, 0x41}), 230},
     "none"},
    {"UserComment UNICODE as UTF-8 in 3.0",
     {Ifd::Exif, 0x9286, Undefined, 15, concat(code("UNICODE\0"), lit("Caf\xc3\xa9\0")), 300},
     "Caf\u00e9"},
    {"UserComment JIS as Shift JIS in 2.3",
     {Ifd::Exif, 0x9286, Undefined, 12, concat(code("JIS\0\0\0\0\0"), {0x93, 0xfa, 0x96, 0x7b}), 230},
     "\u65e5\u672c"},
    {"UserComment JIS as ISO-2022-JP in 3.0",
     {Ifd::Exif, 0x9286, Undefined, 16, concat(code("JIS\0\0\0\0\0"), {0x1b, 0x24, 0x42, 0x46, 0x7c, 0x4b, 0x5c, 0x00}),
      300},
     "\u65e5\u672c"},
    {"UserComment undefined code",
     {Ifd::Exif, 0x9286, Undefined, 12, concat(code("\0\0\0\0\0\0\0\0"), text("abc"))},
     ""},
    {"UNDEFINED unrendered", {Ifd::Exif, 0x927C, Undefined, 4, {1, 2, 3, 4}}, ""},
    // Types without renderers, and types beyond the table.
    {"SSHORT", {Ifd::Exif, 0x882A, SShort, 1, testBig16({9})}, ""},
    {"SLONG", {Ifd::TIFF, 0x0100, SLong, 1, {0, 0, 0, 9}}, ""},
    {"FLOAT", {Ifd::TIFF, 0x0100, Float, 1, {0x3f, 0x80, 0, 0}}, ""},
    {"DOUBLE", {Ifd::TIFF, 0x0100, Double, 1, {0x3f, 0xf0, 0, 0, 0, 0, 0, 0}}, ""},
    {"SBYTE", {Ifd::GPS, 0, SByte, 4, {2, 2, 0, 0}}, ""},
    {"type 0", {Ifd::TIFF, 0x010F, 0, 6, text("Canon")}, ""},
    {"type 13", {Ifd::TIFF, 0x010F, 13, 6, text("Canon")}, ""},
    {"count 0", {Ifd::TIFF, 0x0112, Short, 0, {0, 6}}, ""},
};
}

// Runs each row through the choice by type, directory and tag. A zero denominator shows why the
// tag matters: 28/0 is 28 as an FNumber and 0.0 as a GPS altitude, while one such value in
// ReferenceBlackWhite empties the whole list.
TEST(EntryRendering, ValuesByTypeIFDAndTag)
{
    // EXPECT_EQ reports and goes on, so one run names every failing row. The built entry is a
    // temporary that lives until the full expression ends, and shown has made its own string by
    // then.
    for (const RenderCase& c : renderCases)
        EXPECT_EQ(shown(dataObject(*testIFDEntry(c.entry))), c.expected) << c.name;
}

// The flag decides whether a fraction is brought to lowest terms before it is printed. The table
// expects 10/300 from dataObject, so rendering an entry keeps the terms the file has.
TEST(EntryRendering, ExposureTimeFractionsReduceOnlyWhenAsked)
{
    EXPECT_EQ(stringExifExposureTimeWithRational({10, 300}, false), "10/300");
    EXPECT_EQ(stringExifExposureTimeWithRational({10, 300}, true), "1/30");
    // Dividing by the common factor 100 leaves 3/1, and a whole number of seconds is written
    // without a denominator.
    EXPECT_EQ(stringExifExposureTimeWithRational({300, 100}, true), "3");
}

// The first two digits are the major number without a leading zero, the last two the minor number
// without a trailing zero. 0232 gives 2.32 and 0230 gives 2.3, but one minor digit stays, so 0100
// gives 1.0. 1000 gives 10.0, which a major number read from the second digit alone would miss.
TEST(EntryRendering, VersionDigits)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0230", "2.3"}, {"0232", "2.32"}, {"0100", "1.0"}, {"0300", "3.0"}, {"1000", "10.0"}, {"0221", "2.21"},
    };
    // The digits are passed as character codes, the way a version field holds them: 0232 arrives
    // as 0x30, 0x32, 0x33, 0x32.
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(versionDigitsText(uint8_t(digits[0]), uint8_t(digits[1]), uint8_t(digits[2]), uint8_t(digits[3])),
                  text)
            << digits;
}

// No text from a file may carry a control character to a terminal or a cell.
TEST(EntryRendering, ControlCharactersAreEscaped)
{
    // Tab, line feed and carriage return have short escapes; the other control characters here
    // become \x and two upper-case hex digits. 0x85, a control character above ASCII, is escaped
    // too, while 0xA0, a no-break space, passes unchanged. The NUL row is built from a QChar
    // because a plain literal would end before it.
    const std::pair<QString, QString> cases[] = {
        {"plain text \u00e9", "plain text \u00e9"},
        {QString::fromLatin1("\x08\t.\n\x0b"), "\\x08\\t.\\n\\x0B"},
        {"a\rb\x1b[31mred", "a\\rb\\x1B[31mred"},
        {QString(QChar(0x7F)) + QChar(0x85) + QChar(0xA0), QStringLiteral("\\x7F\\x85") + QChar(0xA0)},
        {QString(QChar(0)), "\\x00"},
    };
    // The row is named by its escaped form, since printing the input could send the control
    // characters themselves to the terminal.
    for (const auto& [text, escaped] : cases)
        EXPECT_EQ(escapeControlCharacters(text), escaped) << qPrintable(escaped);
}

namespace {
// There is no expected text, because the loop asks only that rendering ends and stays short; two
// rows get an exact check through their index.
struct LyingCase {
    const char* name;
    // The count is a claim and the byte list is what exists: GPS latitude claims 3 rationals,
    // which take 24 bytes, and holds 5 bytes.
    TestIFDEntrySpec entry;
};

// Synthetic entries whose count claims far more than the bytes they hold.
const LyingCase lyingCases[] = {
    {"ASCII", {Ifd::TIFF, 0x010F, ASCII, 100000, lit("Canon")}},
    {"UTF-8", {Ifd::TIFF, 0x010F, UTF8, 0xFFFFFFFF, lit("Canon")}},
    {"BitsPerSample", {Ifd::TIFF, 0x0102, Short, 0x7FFFFFFF, testBig16({8, 8, 8})}},
    {"Orientation", {Ifd::TIFF, 0x0112, Short, 1000, {0}}},
    {"ReferenceBlackWhite", {Ifd::TIFF, 0x0214, Rational, 0x1FFFFFFF, testBigRationals({{1, 1}})}},
    {"XResolution", {Ifd::TIFF, 0x011A, Rational, 0xFFFFFFFF, testBigRationals({{1, 1}, {2, 1}})}},
    {"GPS latitude", {Ifd::GPS, 2, Rational, 3, {0, 0, 0, 35, 0}}},
    {"GPS time stamp", {Ifd::GPS, 7, Rational, 3, testBigRationals({{1, 1}})}},
    {"UserComment", {Ifd::Exif, 0x9286, Undefined, 100000, code("ASCII\0\0\0")}},
    {"UserComment UNICODE", {Ifd::Exif, 0x9286, Undefined, 100000, concat(code("UNICODE\0"), {0, 0x41, 0})}},
    {"CFA", {Ifd::Exif, 0xA302, Undefined, 100000, {0, 255, 0, 255, 1}}},
    {"CFA of 5 bytes", {Ifd::Exif, 0xA302, Undefined, 5, {0, 1, 0}}},
    {"ExifVersion", {Ifd::Exif, 0x9000, Undefined, 4000, {'0', '2'}}},
    {"ExposureTime", {Ifd::Exif, 0x829A, Rational, 2, {0, 0, 0, 1}}},
};
}

// Whatever an entry claims, rendering reads only what it holds (the
// sanitizer build turns any read past it into a failure) and ends quickly.
TEST(EntryRendering, RenderersReadOnlyTheBytesAnEntryHolds)
{
    for (const LyingCase& c : lyingCases) {
        const auto entry = testIFDEntry(c.entry);
        const std::string text = shown(localizedDataObject(*entry));
        // A renderer that wrote something for each claimed value, such as 100000 characters, would
        // go far past this limit, while "8, 8, 8" has a length of 7.
        EXPECT_LT(text.size(), 64u) << c.name;
    }
    // These rows are picked by index, so a row inserted before them changes what is checked. They
    // show that a short value is cut to what exists and not dropped: five letters without a NUL
    // still give the whole word.
    EXPECT_EQ(shown(dataObject(*testIFDEntry(lyingCases[0].entry))), "Canon");
    EXPECT_EQ(shown(dataObject(*testIFDEntry(lyingCases[2].entry))), "8, 8, 8");
}

// Every type, for every tag the renderers know, with counts from nothing to
// the largest, over a value of a few bytes.
TEST(EntryRendering, EveryTypeAndCountOverAShortValue)
{
    const std::pair<uint32_t, std::vector<uint16_t>> tags[] = {
        {Ifd::TIFF,
         {0x0000, 0x0100, 0x0101, 0x0102, 0x0103, 0x0106, 0x0110, 0x0112, 0x011A, 0x011B, 0x0128, 0x0132, 0x013E,
          0x013F, 0x0211, 0x0212, 0x0213, 0x0214}},
        {Ifd::Exif,
         {0x829A, 0x829D, 0x8822, 0x8827, 0x9000, 0x9003, 0x9101, 0x9201, 0x9204, 0x9206, 0x9208, 0x9209, 0x9286,
          0xA000, 0xA002, 0xA210, 0xA300, 0xA302, 0xA40C}},
        {Ifd::Interoperability, {0x0001, 0x0002, 0x1001, 0x1002}},
        {Ifd::GPS, {0, 1, 2, 3, 4, 5, 6, 7, 8, 29}},
    };
    const uint16_t types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 129, 0xFFFF};
    // The large counts sit around a 32-bit limit. With 8-byte rationals, 0x1FFFFFFF needs
    // 0xFFFFFFF8 bytes, which still fits; 0x20000000 needs 2 to the power 32, which would wrap to
    // 0 and pass a size check made in 32 bits.
    const uint32_t counts[] = {0, 1, 2, 3, 4, 5, 7, 9, 0x1FFFFFFF, 0x20000000, 0xFFFFFFFF};
    // 2 byte orders, 51 tags, 16 types and 11 counts make 17952 entries. None has an expected
    // value: the test passes when no combination crashes, hangs or trips the sanitizer.
    for (bool little : {false, true}) {
        for (const auto& [ifdID, list] : tags) {
            for (uint16_t tag : list) {
                for (uint16_t type : types) {
                    for (uint32_t count : counts) {
                        // Three bytes are no whole number of 2-, 4- or 8-byte values, so even
                        // small counts run past the end: two SHORTs need 4 bytes. The first two
                        // bytes read as 0xFF01 or 0x01FF, depending on the byte order.
                        const auto entry = testIFDEntry({ifdID, tag, type, count, {0xFF, 0x01, 0x00}, 230, little});
                        (void)localizedDataObject(*entry);
                    }
                }
            }
        }
    }
}
