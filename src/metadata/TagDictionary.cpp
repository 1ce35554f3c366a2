/*
 * Answers three questions about a tag in a given directory: its title, the field type expected for
 * it, and the formatter for its numbers. The directory is part of each question because tag
 * numbers repeat: 0x0001 is the Interoperability Index in one directory and the GPS Latitude
 * Reference in another. Titles come from constant tables and types from switches or a table, while
 * the formatter is chosen from the expected type. The only state is a set of formatters that each
 * thread builds for itself on first use.
 */
#include "metadata/TagDictionary.h"

#include "datetime/NumberFormatter.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <iterator>

namespace chronoscribe {

namespace {
// One row of a title table. The title points to a string literal, which lives as long as the
// program, so the lookups can hand the pointer out without a copy. QT_TRANSLATE_NOOP marks the
// text for translation under the context "IFD" and leaves the plain literal in the table.
struct TagTitle {
    uint16_t tag;
    const char* title;
};

// Sorted by tag, so a title is found by binary search.
constexpr TagTitle tiffTitles[] = {
    {0x0000, QT_TRANSLATE_NOOP("IFD", "Byte Order")},
    {0x00FE, QT_TRANSLATE_NOOP("IFD", "New Subfile Type")},
    {0x00FF, QT_TRANSLATE_NOOP("IFD", "Subfile Type")},
    {0x0100, QT_TRANSLATE_NOOP("IFD", "Image Width")},
    {0x0101, QT_TRANSLATE_NOOP("IFD", "Image Length")},
    {0x0102, QT_TRANSLATE_NOOP("IFD", "Bits per Sample")},
    {0x0103, QT_TRANSLATE_NOOP("IFD", "Compression")},
    {0x0106, QT_TRANSLATE_NOOP("IFD", "Photometric Interpretation")},
    {0x0107, QT_TRANSLATE_NOOP("IFD", "Threshholding")},
    {0x0108, QT_TRANSLATE_NOOP("IFD", "Cell Width")},
    {0x0109, QT_TRANSLATE_NOOP("IFD", "Cell Length")},
    {0x010A, QT_TRANSLATE_NOOP("IFD", "Fill Order")},
    {0x010D, QT_TRANSLATE_NOOP("IFD", "Document Name")},
    {0x010E, QT_TRANSLATE_NOOP("IFD", "Image Description")},
    {0x010F, QT_TRANSLATE_NOOP("IFD", "Make")},
    {0x0110, QT_TRANSLATE_NOOP("IFD", "Model")},
    {0x0111, QT_TRANSLATE_NOOP("IFD", "Strip Offsets")},
    {0x0112, QT_TRANSLATE_NOOP("IFD", "Orientation")},
    {0x0115, QT_TRANSLATE_NOOP("IFD", "Samples per Pixel")},
    {0x0116, QT_TRANSLATE_NOOP("IFD", "Rows per Strip")},
    {0x0117, QT_TRANSLATE_NOOP("IFD", "Strip Byte Counts")},
    {0x0118, QT_TRANSLATE_NOOP("IFD", "Min Sample Value")},
    {0x0119, QT_TRANSLATE_NOOP("IFD", "Max Sample Value")},
    {0x011A, QT_TRANSLATE_NOOP("IFD", "X Resolution")},
    {0x011B, QT_TRANSLATE_NOOP("IFD", "Y Resolution")},
    {0x011C, QT_TRANSLATE_NOOP("IFD", "Planar Configuration")},
    {0x011D, QT_TRANSLATE_NOOP("IFD", "Page Name")},
    {0x011E, QT_TRANSLATE_NOOP("IFD", "X Position")},
    {0x011F, QT_TRANSLATE_NOOP("IFD", "Y Position")},
    {0x0120, QT_TRANSLATE_NOOP("IFD", "Free Offsets")},
    {0x0121, QT_TRANSLATE_NOOP("IFD", "Free ByteCounts")},
    {0x0122, QT_TRANSLATE_NOOP("IFD", "Gray ResponseUnit")},
    {0x0123, QT_TRANSLATE_NOOP("IFD", "Gray ResponseCurve")},
    {0x0124, QT_TRANSLATE_NOOP("IFD", "T4 Options")},
    {0x0125, QT_TRANSLATE_NOOP("IFD", "T6 Options")},
    {0x0128, QT_TRANSLATE_NOOP("IFD", "Resolution Unit")},
    {0x0129, QT_TRANSLATE_NOOP("IFD", "Page Number")},
    {0x012D, QT_TRANSLATE_NOOP("IFD", "Transfer Function")},
    {0x0131, QT_TRANSLATE_NOOP("IFD", "Software")},
    {0x0132, QT_TRANSLATE_NOOP("IFD", "Date Time")},
    {0x013B, QT_TRANSLATE_NOOP("IFD", "Artist")},
    {0x013C, QT_TRANSLATE_NOOP("IFD", "Host Computer")},
    {0x013D, QT_TRANSLATE_NOOP("IFD", "Predictor")},
    {0x013E, QT_TRANSLATE_NOOP("IFD", "White Point")},
    {0x013F, QT_TRANSLATE_NOOP("IFD", "Primary Chromaticities")},
    {0x0140, QT_TRANSLATE_NOOP("IFD", "Color Map")},
    {0x0141, QT_TRANSLATE_NOOP("IFD", "Halftone Hints")},
    {0x0142, QT_TRANSLATE_NOOP("IFD", "Tile Width")},
    {0x0143, QT_TRANSLATE_NOOP("IFD", "Tile Length")},
    {0x0144, QT_TRANSLATE_NOOP("IFD", "Tile Offsets")},
    {0x0145, QT_TRANSLATE_NOOP("IFD", "Tile Byte Counts")},
    {0x014C, QT_TRANSLATE_NOOP("IFD", "Ink Set")},
    {0x014D, QT_TRANSLATE_NOOP("IFD", "Ink Names")},
    {0x014E, QT_TRANSLATE_NOOP("IFD", "Number of Inks")},
    {0x0150, QT_TRANSLATE_NOOP("IFD", "Dot Range")},
    {0x0151, QT_TRANSLATE_NOOP("IFD", "Target Printer")},
    {0x0152, QT_TRANSLATE_NOOP("IFD", "Extra Samples")},
    {0x0153, QT_TRANSLATE_NOOP("IFD", "Sample Format")},
    {0x0154, QT_TRANSLATE_NOOP("IFD", "S Min Sample Value")},
    {0x0155, QT_TRANSLATE_NOOP("IFD", "S Max Sample Value")},
    {0x0156, QT_TRANSLATE_NOOP("IFD", "Transfer Range")},
    {0x0200, QT_TRANSLATE_NOOP("IFD", "JPEG Proc")},
    {0x0201, QT_TRANSLATE_NOOP("IFD", "JPEG Interchange Format")},
    {0x0202, QT_TRANSLATE_NOOP("IFD", "JPEG Interchange Format Lngth")},
    {0x0203, QT_TRANSLATE_NOOP("IFD", "JPEG Restart Interval")},
    {0x0205, QT_TRANSLATE_NOOP("IFD", "JPEG Lossless Predictors")},
    {0x0206, QT_TRANSLATE_NOOP("IFD", "JPEG Point Transforms")},
    {0x0207, QT_TRANSLATE_NOOP("IFD", "JPEG Q Tables")},
    {0x0208, QT_TRANSLATE_NOOP("IFD", "JPEG DC Tables")},
    {0x0209, QT_TRANSLATE_NOOP("IFD", "JPEG AC Tables")},
    {0x0211, QT_TRANSLATE_NOOP("IFD", "YCbCr Coefficients")},
    {0x0212, QT_TRANSLATE_NOOP("IFD", "YCbCr SubSampling")},
    {0x0213, QT_TRANSLATE_NOOP("IFD", "YCbCr Positioning")},
    {0x0214, QT_TRANSLATE_NOOP("IFD", "Reference Black White")},
    {0x022F, QT_TRANSLATE_NOOP("IFD", "Strip Row Counts")},
    {0x02BC, QT_TRANSLATE_NOOP("IFD", "XMP Data")},
    {0x800D, QT_TRANSLATE_NOOP("IFD", "Image ID")},
    {0x8298, QT_TRANSLATE_NOOP("IFD", "Copyright")},
    {0x83BB, QT_TRANSLATE_NOOP("IFD", "IPTC IIM")},
    {0x8649, QT_TRANSLATE_NOOP("IFD", "Photoshop")},
    {0x8769, QT_TRANSLATE_NOOP("IFD", "Exif")},
    {0x8773, QT_TRANSLATE_NOOP("IFD", "ICC Profile")},
    {0x87AC, QT_TRANSLATE_NOOP("IFD", "Image Layer")},
    {0x8825, QT_TRANSLATE_NOOP("IFD", "GPS")},
    {0x882A, QT_TRANSLATE_NOOP("IFD", "Time Zone Offset")},
    {0x9216, QT_TRANSLATE_NOOP("IFD", "TIFF/EP StandardID")},
    {0x935C, QT_TRANSLATE_NOOP("IFD", "Image Source Data")},
    {0xC4A5, QT_TRANSLATE_NOOP("IFD", "Print Image Matching")},
    {0xC635, QT_TRANSLATE_NOOP("IFD", "Maker Note Safety")},
    {0xC6D2, QT_TRANSLATE_NOOP("IFD", "Unknown2 0xC6D2")},
    {0xC6D3, QT_TRANSLATE_NOOP("IFD", "Unknown3 0xC6D3")},
};

// The title that tag 0x8827 had before Exif 2.3 renamed it. It stands outside the table because a
// table row holds one title per tag; tableTitle picks between the two by version.
constexpr const char* isoSpeedRatings = QT_TRANSLATE_NOOP("IFD", "ISO Speed Ratings");
constexpr uint16_t tagPhotographicSensitivity = 0x8827;

// Kept apart from the TIFF table because a tag may be listed in both, as 0x882A is. A new row must
// go in at its place by tag and raise the count asserted below, or the build stops.
constexpr TagTitle exifTitles[] = {
    {0x829A, QT_TRANSLATE_NOOP("IFD", "Exposure Time")},
    {0x829D, QT_TRANSLATE_NOOP("IFD", "F Number")},
    {0x8822, QT_TRANSLATE_NOOP("IFD", "Exposure Program")},
    {0x8824, QT_TRANSLATE_NOOP("IFD", "Spectral Sensitivity")},
    {0x8827, QT_TRANSLATE_NOOP("IFD", "Photographic Sensitivity")},
    {0x8828, QT_TRANSLATE_NOOP("IFD", "OECF")},
    {0x882A, QT_TRANSLATE_NOOP("IFD", "Time Zone Offset")},
    {0x882B, QT_TRANSLATE_NOOP("IFD", "Self Timer Mode")},
    {0x8830, QT_TRANSLATE_NOOP("IFD", "Sensitivity Type")},
    {0x8831, QT_TRANSLATE_NOOP("IFD", "SOS (Standard Output Sensitivity)")},
    {0x8832, QT_TRANSLATE_NOOP("IFD", "REI (Recommended Exposure Index)")},
    {0x8833, QT_TRANSLATE_NOOP("IFD", "ISO Speed")},
    {0x8834, QT_TRANSLATE_NOOP("IFD", "ISO Speed Latitude yyy")},
    {0x8835, QT_TRANSLATE_NOOP("IFD", "ISO Speed Latitude zzz")},
    {0x9000, QT_TRANSLATE_NOOP("IFD", "Exif Version")},
    {0x9003, QT_TRANSLATE_NOOP("IFD", "Date Time Original")},
    {0x9004, QT_TRANSLATE_NOOP("IFD", "Date Time Digitized")},
    {0x9009, QT_TRANSLATE_NOOP("IFD", "Google Plus Upload Code")},
    {0x9010, QT_TRANSLATE_NOOP("IFD", "Offset Time")},
    {0x9011, QT_TRANSLATE_NOOP("IFD", "Offset Time Original")},
    {0x9012, QT_TRANSLATE_NOOP("IFD", "Offset Time Digitized")},
    {0x9101, QT_TRANSLATE_NOOP("IFD", "Components Configuration")},
    {0x9102, QT_TRANSLATE_NOOP("IFD", "Compressed Bits per Pixel")},
    {0x9201, QT_TRANSLATE_NOOP("IFD", "Shutter Speed Value")},
    {0x9202, QT_TRANSLATE_NOOP("IFD", "Aperture Value")},
    {0x9203, QT_TRANSLATE_NOOP("IFD", "Brightness Value")},
    {0x9204, QT_TRANSLATE_NOOP("IFD", "Exposure Bias Value")},
    {0x9205, QT_TRANSLATE_NOOP("IFD", "Max Aperture Value")},
    {0x9206, QT_TRANSLATE_NOOP("IFD", "Subject Distance")},
    {0x9207, QT_TRANSLATE_NOOP("IFD", "Metering Mode")},
    {0x9208, QT_TRANSLATE_NOOP("IFD", "Light Source")},
    {0x9209, QT_TRANSLATE_NOOP("IFD", "Flash")},
    {0x920A, QT_TRANSLATE_NOOP("IFD", "Focal Length")},
    {0x9214, QT_TRANSLATE_NOOP("IFD", "Subject Area")},
    {0x927C, QT_TRANSLATE_NOOP("IFD", "Maker Note")},
    {0x9286, QT_TRANSLATE_NOOP("IFD", "User Comment")},
    {0x9290, QT_TRANSLATE_NOOP("IFD", "Subsecond Time")},
    {0x9291, QT_TRANSLATE_NOOP("IFD", "Subsecond Time Original")},
    {0x9292, QT_TRANSLATE_NOOP("IFD", "Subsecond Time Digitized")},
    {0x9400, QT_TRANSLATE_NOOP("IFD", "Temperature")},
    {0x9401, QT_TRANSLATE_NOOP("IFD", "Humidity")},
    {0x9402, QT_TRANSLATE_NOOP("IFD", "Pressure")},
    {0x9403, QT_TRANSLATE_NOOP("IFD", "Water Depth")},
    {0x9404, QT_TRANSLATE_NOOP("IFD", "Acceleration")},
    {0x9405, QT_TRANSLATE_NOOP("IFD", "Camera Elevation Angle")},
    {0xA000, QT_TRANSLATE_NOOP("IFD", "Flashpix Version")},
    {0xA001, QT_TRANSLATE_NOOP("IFD", "Color Space")},
    {0xA002, QT_TRANSLATE_NOOP("IFD", "Pixel X Dimension")},
    {0xA003, QT_TRANSLATE_NOOP("IFD", "Pixel Y Dimension")},
    {0xA004, QT_TRANSLATE_NOOP("IFD", "Related Sound File")},
    {0xA005, QT_TRANSLATE_NOOP("IFD", "DCF Interoperability Data")},
    {0xA20B, QT_TRANSLATE_NOOP("IFD", "Flash Energy")},
    {0xA20C, QT_TRANSLATE_NOOP("IFD", "Spatial Frequency Response")},
    {0xA20E, QT_TRANSLATE_NOOP("IFD", "Focal Plane X Resolution")},
    {0xA20F, QT_TRANSLATE_NOOP("IFD", "Focal Plane Y Resolution")},
    {0xA210, QT_TRANSLATE_NOOP("IFD", "Focal Plane Resolution Unit")},
    {0xA214, QT_TRANSLATE_NOOP("IFD", "Subject Location")},
    {0xA215, QT_TRANSLATE_NOOP("IFD", "Exposure Index")},
    {0xA217, QT_TRANSLATE_NOOP("IFD", "Sensing Method")},
    {0xA300, QT_TRANSLATE_NOOP("IFD", "File Source")},
    {0xA301, QT_TRANSLATE_NOOP("IFD", "Scene Type")},
    {0xA302, QT_TRANSLATE_NOOP("IFD", "CFA Pattern")},
    {0xA401, QT_TRANSLATE_NOOP("IFD", "Custom Rendered")},
    {0xA402, QT_TRANSLATE_NOOP("IFD", "Exposure Mode")},
    {0xA403, QT_TRANSLATE_NOOP("IFD", "White Balance")},
    {0xA404, QT_TRANSLATE_NOOP("IFD", "Digital Zoom Ratio")},
    {0xA405, QT_TRANSLATE_NOOP("IFD", "Focal Length in 35mm Film")},
    {0xA406, QT_TRANSLATE_NOOP("IFD", "Scene Capture Type")},
    {0xA407, QT_TRANSLATE_NOOP("IFD", "Gain Control")},
    {0xA408, QT_TRANSLATE_NOOP("IFD", "Contrast")},
    {0xA409, QT_TRANSLATE_NOOP("IFD", "Saturation")},
    {0xA40A, QT_TRANSLATE_NOOP("IFD", "Sharpness")},
    {0xA40B, QT_TRANSLATE_NOOP("IFD", "Device Setting Description")},
    {0xA40C, QT_TRANSLATE_NOOP("IFD", "Subject Distance Range")},
    {0xA420, QT_TRANSLATE_NOOP("IFD", "Image Unique ID")},
    {0xA430, QT_TRANSLATE_NOOP("IFD", "Camera Owner Name")},
    {0xA431, QT_TRANSLATE_NOOP("IFD", "Body Serial Number")},
    {0xA432, QT_TRANSLATE_NOOP("IFD", "Lens Specification")},
    {0xA433, QT_TRANSLATE_NOOP("IFD", "Lens Make")},
    {0xA434, QT_TRANSLATE_NOOP("IFD", "Lens Model")},
    {0xA435, QT_TRANSLATE_NOOP("IFD", "Lens Serial Number")},
    {0xA436, QT_TRANSLATE_NOOP("IFD", "Image Title")},
    {0xA437, QT_TRANSLATE_NOOP("IFD", "Photographer")},
    {0xA438, QT_TRANSLATE_NOOP("IFD", "Image Editor")},
    {0xA439, QT_TRANSLATE_NOOP("IFD", "Camera Firmware")},
    {0xA43A, QT_TRANSLATE_NOOP("IFD", "RAW Developing Software")},
    {0xA43B, QT_TRANSLATE_NOOP("IFD", "Image Editing Software")},
    {0xA43C, QT_TRANSLATE_NOOP("IFD", "Metadata Editing Software")},
    {0xA460, QT_TRANSLATE_NOOP("IFD", "Composite Image")},
    {0xA461, QT_TRANSLATE_NOOP("IFD", "Source Image Number of Composite Image")},
    {0xA462, QT_TRANSLATE_NOOP("IFD", "Source Exposure Times of Composite Image")},
    {0xA500, QT_TRANSLATE_NOOP("IFD", "Gamma")},
};

// The order of these rows is asserted below like that of the other sorted tables, but their number
// is not, so a row added in its place needs no other change here.
constexpr TagTitle interoperabilityTitles[] = {
    {0x0001, QT_TRANSLATE_NOOP("IFD", "Interoperability Index")},
    {0x0002, QT_TRANSLATE_NOOP("IFD", "Interoperability Version")},
    {0x1000, QT_TRANSLATE_NOOP("IFD", "Related Image File Format")},
    {0x1001, QT_TRANSLATE_NOOP("IFD", "Related Image Width")},
    {0x1002, QT_TRANSLATE_NOOP("IFD", "Related Image Length")},
};

// Indexed by tag, 0 to 31.
constexpr const char* gpsTitles[] = {
    QT_TRANSLATE_NOOP("IFD", "GPS Version"),
    QT_TRANSLATE_NOOP("IFD", "GPS Latitude Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Latitude"),
    QT_TRANSLATE_NOOP("IFD", "GPS Longitude Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Longitude"),
    QT_TRANSLATE_NOOP("IFD", "GPS Altitude Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Altitude"),
    QT_TRANSLATE_NOOP("IFD", "GPS Time Stamp"),
    QT_TRANSLATE_NOOP("IFD", "GPS Satellites"),
    QT_TRANSLATE_NOOP("IFD", "GPS Status"),
    QT_TRANSLATE_NOOP("IFD", "GPS Measure Mode"),
    QT_TRANSLATE_NOOP("IFD", "GPS DOP"),
    QT_TRANSLATE_NOOP("IFD", "GPS Speed Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Speed"),
    QT_TRANSLATE_NOOP("IFD", "GPS Track Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Track"),
    QT_TRANSLATE_NOOP("IFD", "GPS Image Direction Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Image Direction"),
    QT_TRANSLATE_NOOP("IFD", "GPS Map Datum"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Latitude Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Latitude"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Longitude Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Longitude"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Bearing Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Bearing"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Distance Reference"),
    QT_TRANSLATE_NOOP("IFD", "GPS Destination Distance"),
    QT_TRANSLATE_NOOP("IFD", "GPS Processing Method"),
    QT_TRANSLATE_NOOP("IFD", "GPS Area Information"),
    QT_TRANSLATE_NOOP("IFD", "GPS Date Stamp"),
    QT_TRANSLATE_NOOP("IFD", "GPS Differential"),
    QT_TRANSLATE_NOOP("IFD", "GPS HPositioning Error"),
};

// Compares the tags alone, so a probe with a null title can be searched for. The order checks and
// the search share this one function and so cannot disagree about what sorted means. It is
// constexpr because the checks run at compile time.
constexpr bool byTag(const TagTitle& a, const TagTitle& b)
{
    return a.tag < b.tag;
}
// A row out of order would make the binary search miss tags that are in the table, so it is
// stopped at compile time. Equal neighbours still pass as sorted: with a tag listed twice, the
// search would find the first row.
static_assert(std::is_sorted(std::begin(tiffTitles), std::end(tiffTitles), byTag));
static_assert(std::is_sorted(std::begin(exifTitles), std::end(exifTitles), byTag));
static_assert(std::is_sorted(std::begin(interoperabilityTitles), std::end(interoperabilityTitles), byTag));
// Adding or removing a row means changing the number here too. The count matters most for
// gpsTitles, where the position is the tag: a line lost in the middle would shift each later title
// to the wrong tag without any other sign.
static_assert(std::size(tiffTitles) == 91 && std::size(exifTitles) == 92 && std::size(gpsTitles) == 32);

// Takes the array by reference, so N is deduced and the search range cannot differ from the
// table's real length. A plain pointer would not compile here.
template <size_t N>
const char* findTitle(const TagTitle (&table)[N], uint16_t tag)
{
    // lower_bound gives the first row whose tag is not below the wanted one, which need not be a
    // match: 0x0104 is not listed and lands on the row of 0x0106, so the tags are compared again.
    const auto* found = std::lower_bound(std::begin(table), std::end(table), TagTitle{tag, nullptr}, byTag);
    // The test against the end must come first, since a tag above the last row, such as 0xFFFF,
    // leaves nothing to dereference.
    return found != std::end(table) && found->tag == tag ? found->title : nullptr;
}

// Gives nullptr for a tag without a title and for an unknown directory, and leaves the replacement
// text to titleWithTag. The version has an effect on one Exif tag only.
const char* tableTitle(uint16_t tag, uint32_t ifdID, uint32_t version)
{
    switch (ifdID) {
    case Ifd::TIFF:
        return findTitle(tiffTitles, tag);
    case Ifd::Exif:
        // Versions are numbers as IfdEntry::exifVersion builds them: "0221" is 221 and gets the
        // older title, "0230" is 230 and gets the one in the table. An entry whose version was
        // never set has 0 and so counts as old. This test must precede the table search, which
        // would always find the newer title.
        if (tag == tagPhotographicSensitivity && version < 230)
            return isoSpeedRatings;
        return findTitle(exifTitles, tag);
    case Ifd::Interoperability:
        return findTitle(interoperabilityTitles, tag);
    case Ifd::GPS:
        // The tag is unsigned, so the upper bound is the only one to test: 29 gives "GPS Date
        // Stamp", 31 is the last entry, and 32 gives nullptr.
        return tag < std::size(gpsTitles) ? gpsTitles[tag] : nullptr;
    default:
        return nullptr;
    }
}

// Expected types. TIFF 6.0 where it is kept; 0x0152, 0x0154 and 0x0155 are
// BYTE and 0x0214 is LONG, as cameras write them.
uint16_t typeWithTiffTag(uint16_t tag)
{
    using namespace FieldType;
    // The result is 0 where no type is expected, which no field type uses. Having a title does not
    // imply having a type: 0x8773 is titled "ICC Profile" above, yet falls through to 0 here. The
    // type is what the tag should have, not what a given entry declares, which is
    // IfdEntry::type().
    switch (tag) {
    case 0x0152:
    case 0x0154:
    case 0x0155:
    case 0x02BC:
    case 0x8649:
        return Byte;
    case 0x010D:
    case 0x010E:
    case 0x010F:
    case 0x0110:
    case 0x011D:
    case 0x0131:
    case 0x0132:
    case 0x013B:
    case 0x013C:
    case 0x014D:
    case 0x0151:
    case 0x8298:
        return ASCII;
    // Tags in this group are shown through the 16-bit formatter, whose upper limit is 65535.
    // Moving a tag to the LONG group therefore changes its number range as well as its type.
    case 0x00FF:
    case 0x0102:
    case 0x0103:
    case 0x0106:
    case 0x0107:
    case 0x0108:
    case 0x0109:
    case 0x010A:
    case 0x0112:
    case 0x0115:
    case 0x0118:
    case 0x0119:
    case 0x011C:
    case 0x0122:
    case 0x0123:
    case 0x0128:
    case 0x0129:
    case 0x012D:
    case 0x013D:
    case 0x0140:
    case 0x0141:
    case 0x014C:
    case 0x014E:
    case 0x0150:
    case 0x0153:
    case 0x0156:
    case 0x0200:
    case 0x0203:
    case 0x0205:
    case 0x0206:
    case 0x0212:
    case 0x0213:
    case 0xC635:
        return Short;
    // TIFF 6.0 lets several of these, such as the image width 0x0100 and the strip offsets 0x0111,
    // be SHORT or LONG. Only one type can be returned, and the wider one gives a formatter whose
    // range covers both. An entry that declares SHORT for such a tag is therefore not wrong merely
    // because it differs from this answer.
    case 0x00FE:
    case 0x0100:
    case 0x0101:
    case 0x0111:
    case 0x0116:
    case 0x0117:
    case 0x0120:
    case 0x0121:
    case 0x0124:
    case 0x0125:
    case 0x0142:
    case 0x0143:
    case 0x0144:
    case 0x0145:
    case 0x0201:
    case 0x0202:
    case 0x0207:
    case 0x0208:
    case 0x0209:
    case 0x0214:
    case 0x022F:
    case 0x83BB:
    // The pointers to the Exif and GPS directories hold a 32-bit offset.
    case 0x8769:
    case 0x8825:
        return Long;
    case 0x011A:
    case 0x011B:
    case 0x011E:
    case 0x011F:
    case 0x013E:
    case 0x013F:
    case 0x0211:
        return Rational;
    case 0xC4A5:
        return Undefined;
    // A signed type, as a time zone offset can be negative. formatterWithIFDTag has no case for
    // it, so this tag gets no formatter.
    case 0x882A:
        return SShort;
    default:
        return 0;
    }
}

// Three unbroken runs of tags with one type each are tested as ranges, the rest one by one. The
// ranges include both ends and share no tag with the switch, so their order does not matter. A tag
// added inside a range gets its type without a case of its own. As in the TIFF directory, 0 means
// no expected type; 0x9009, for one, has a title but no type.
uint16_t typeWithExifTag(uint16_t tag)
{
    using namespace FieldType;
    if (tag >= 0xA433 && tag <= 0xA43C)
        return ASCII;
    // The neighbours on both sides differ: 0xA404 is RATIONAL and 0xA40B is UNDEFINED, so the
    // range must not be widened.
    if (tag >= 0xA405 && tag <= 0xA40A)
        return Short;
    if (tag >= 0x8831 && tag <= 0x8835)
        return Long;
    switch (tag) {
    case 0x8824:
    case 0x9003:
    case 0x9004:
    case 0x9010:
    case 0x9011:
    case 0x9012:
    case 0x9290:
    case 0x9291:
    case 0x9292:
    case 0xA004:
    case 0xA420:
    case 0xA430:
    case 0xA431:
        return ASCII;
    case 0x8822:
    case 0x8827:
    case 0x882B:
    case 0x8830:
    case 0x9207:
    case 0x9208:
    case 0x9209:
    case 0x9214:
    case 0xA001:
    case 0xA210:
    case 0xA214:
    case 0xA217:
    case 0xA401:
    case 0xA402:
    case 0xA403:
    case 0xA40C:
    case 0xA460:
    case 0xA461:
        return Short;
    // Exif allows SHORT or LONG for the pixel dimensions 0xA002 and 0xA003; the wider type is
    // given. 0xA005 is the offset of the Interoperability directory.
    case 0xA002:
    case 0xA003:
    case 0xA005:
        return Long;
    case 0x829A:
    case 0x829D:
    case 0x9102:
    case 0x9202:
    case 0x9205:
    case 0x9206:
    case 0x920A:
    case 0x9401:
    case 0x9402:
    case 0x9404:
    case 0xA20B:
    case 0xA20E:
    case 0xA20F:
    case 0xA215:
    case 0xA404:
    case 0xA432:
    case 0xA500:
        return Rational;
    // UNDEFINED values have no number form, so these tags end up without a formatter. The Exif
    // version 0x9000 is among them: its value is four digit characters, which
    // IfdEntry::exifVersion reads.
    case 0x8828:
    case 0x9000:
    case 0x9101:
    case 0x927C:
    case 0x9286:
    case 0xA000:
    case 0xA20C:
    case 0xA300:
    case 0xA301:
    case 0xA302:
    case 0xA40B:
    case 0xA462:
        return Undefined;
    case 0x882A:
        return SShort;
    // Values that can fall below zero, such as an exposure bias or a temperature in degrees
    // Celsius. The type leads formatterWithIFDTag to the formatter with a negative lower limit.
    case 0x9201:
    case 0x9203:
    case 0x9204:
    case 0x9400:
    case 0x9403:
    case 0x9405:
        return SRational;
    default:
        return 0;
    }
}

// Covers the same five tags as interoperabilityTitles. The directory decides here as well: 0x0002
// is UNDEFINED in this one but RATIONAL in the GPS directory, where it is the latitude.
uint16_t typeWithInteroperabilityTag(uint16_t tag)
{
    switch (tag) {
    case 0x0001:
    case 0x1000:
        return FieldType::ASCII;
    case 0x1001:
    case 0x1002:
        return FieldType::Long;
    case 0x0002:
        return FieldType::Undefined;
    default:
        return 0;
    }
}

uint16_t typeWithGpsTag(uint16_t tag)
{
    using namespace FieldType;
    // The position is the tag, as in gpsTitles, so the two lists must keep the same order and
    // length. Entry 7, the time stamp, is RATIONAL and entry 29, the date stamp, is ASCII.
    constexpr uint16_t types[] = {
        Byte,     ASCII, Rational, ASCII, Rational, Byte,      Rational,  Rational, ASCII, ASCII,    ASCII,
        Rational, ASCII, Rational, ASCII, Rational, ASCII,     Rational,  ASCII,    ASCII, Rational, ASCII,
        Rational, ASCII, Rational, ASCII, Rational, Undefined, Undefined, ASCII,    Short, Rational,
    };
    return tag < std::size(types) ? types[tag] : 0;
}

// Builds a formatter for whole numbers from 0 to the given maximum and returns it by value, so
// that the caller can keep it as its own. The maximum is a double, which holds each 32-bit integer
// exactly.
NumberFormatter integerFormatter(double maximum)
{
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    formatter.setAllowsFloats(false);
    formatter.setMinimum(0);
    formatter.setMaximum(maximum);
    // Groups digits by three, so 4294967295 reads 4,294,967,295. The comma is set explicitly and
    // does not depend on the user's locale.
    formatter.setFormat(QStringLiteral("#,###"));
    formatter.setGroupingSeparator(QStringLiteral(","));
    return formatter;
}

// The counterpart of integerFormatter for fractions; the lower limit is a parameter because signed
// and unsigned values share the pattern.
NumberFormatter realFormatter(double minimum, double maximum)
{
    NumberFormatter formatter = NumberFormatter::unlocalizedFormatter();
    formatter.setAllowsFloats(true);
    formatter.setMinimum(minimum);
    formatter.setMaximum(maximum);
    // At least one digit before the point and up to ten after it, with no trailing zeros: 0.5
    // stays 0.5 and 1234.5 reads 1,234.5.
    formatter.setFormat(QStringLiteral("#,##0.##########"));
    formatter.setDecimalSeparator(QStringLiteral("."));
    formatter.setGroupingSeparator(QStringLiteral(","));
    return formatter;
}

// Each thread makes its own formatters on first use: a formatter is for
// one thread.
const NumberFormatter& unsigned16Formatter()
{
    thread_local const NumberFormatter shared = integerFormatter(65535);
    return shared;
}

const NumberFormatter& unsigned32Formatter()
{
    thread_local const NumberFormatter shared = integerFormatter(4294967295.0);
    return shared;
}

const NumberFormatter& unsignedRealFormatter()
{
    // A quotient of two unsigned 32-bit numbers with a denominator of at least 1 cannot exceed
    // 4294967295, so each valid unsigned rational fits the range.
    thread_local const NumberFormatter shared = realFormatter(0.0, 4294967295.0);
    return shared;
}

const NumberFormatter& signedRealFormatter()
{
    // The limits are those of a signed 32-bit integer, the numerator's range in an SRATIONAL.
    thread_local const NumberFormatter shared = realFormatter(-2147483648.0, 2147483647.0);
    return shared;
}

const NumberFormatter& altitudeFormatter()
{
    thread_local const NumberFormatter shared = [] {
        // Starts from a copy, so the patterns set here leave the source formatter untouched. Both
        // patterns are set to give negative altitudes the same shape: one to three decimals, so 12
        // reads 12.0 and -1234.5 reads -1,234.5.
        NumberFormatter formatter(NumberFormatter::doubleValueFormatter());
        formatter.setPositivePattern(QStringLiteral("#,##0.0##"));
        formatter.setNegativePattern(QStringLiteral("-#,##0.0##"));
        return formatter;
    }();
    return shared;
}

const NumberFormatter& directionFormatter()
{
    thread_local const NumberFormatter shared = [] {
        NumberFormatter formatter(NumberFormatter::doubleValueFormatter());
        formatter.setFormat(QStringLiteral("##0.00#####"));
        formatter.setMinimum(0.0);
        // A full turn is 0 again, so the range stops just short of 360. With the pattern's two to
        // seven decimals, 359.9999999 is the largest value that can be written below it.
        formatter.setMaximum(359.9999999);
        return formatter;
    }();
    return shared;
}

// Reached only for GPS tags whose expected type is RATIONAL. It returns a pointer, not a
// reference, because one of them has no formatter at all.
const NumberFormatter* gpsRationalFormatter(uint16_t tag)
{
    switch (tag) {
    case 6:
        return &altitudeFormatter();
    // The time stamp is three rationals that make one time of day, so no single number pattern
    // fits; IfdTimeStamp turns it into text.
    case 7:
        return nullptr;
    // Track, image direction and destination bearing are angles on the compass and share one
    // range.
    case 15:
    case 17:
    case 24:
        return &directionFormatter();
    default:
        return &signedRealFormatter();
    }
}
}

QString titleWithTag(uint16_t tag, uint32_t ifdID, uint32_t version)
{
    if (const char* found = tableTitle(tag, ifdID, version))
        return QString::fromLatin1(found);
    // An unknown tag is named by its number. Only the digits are put in upper case, so the "0x"
    // stays as it is, and they are not padded: 0xC6D4 gives (0xC6D4) and 0x0104 gives (0x104).
    return QStringLiteral("(0x%1)").arg(QString::number(tag, 16).toUpper());
}

// The entry's version must be set before this call, because it decides the title of tag 0x8827.
// With the default version 0 the title is "ISO Speed Ratings".
QString title(const IfdEntry& entry)
{
    return titleWithTag(entry.ifdTag(), entry.ifdID(), entry.version());
}

// Takes only the version from the entry; tag and directory are the caller's and may differ from
// the entry's own. This names another tag by the rules of the same version.
QString titleWithTag(const IfdEntry& entry, uint16_t tag, uint32_t ifdID)
{
    return titleWithTag(tag, ifdID, entry.version());
}

// Returns 0 both for an unknown directory and for a tag without an expected type, so a caller
// cannot tell the two apart. formatterWithIFDTag builds on this result.
uint16_t typeWithIFDTag(uint16_t tag, uint32_t ifdID)
{
    switch (ifdID) {
    case Ifd::TIFF:
        return typeWithTiffTag(tag);
    case Ifd::Exif:
        return typeWithExifTag(tag);
    case Ifd::Interoperability:
        return typeWithInteroperabilityTag(tag);
    case Ifd::GPS:
        return typeWithGpsTag(tag);
    default:
        return 0;
    }
}

const NumberFormatter* formatterWithIFDTag(uint16_t tag, uint32_t ifdID)
{
    switch (typeWithIFDTag(tag, ifdID)) {
    case FieldType::Short:
        return &unsigned16Formatter();
    case FieldType::Long:
        return &unsigned32Formatter();
    case FieldType::SRational:
        return &signedRealFormatter();
    case FieldType::Rational:
        // GPS rationals are told apart by tag, since angles and altitudes have patterns of their
        // own. This branch can also give nullptr, for the time stamp.
        return ifdID == Ifd::GPS ? gpsRationalFormatter(tag) : &unsignedRealFormatter();
    default:
        return nullptr;
    }
}

uint32_t versionAllowedUTF8(uint32_t ifdID)
{
    switch (ifdID) {
    case Ifd::TIFF:
    case Ifd::Exif:
        return 300;
    case Ifd::GPS:
        return 2400;
    default:
        return 0;
    }
}

} // namespace chronoscribe
