/*
 * Gives the words for numeric metadata values, from constant tables of value and text. The
 * functions at the end choose a table by tag, directory and sometimes version, and find searches
 * it. What a value without a word becomes depends on the function: its number, or an empty text.
 * The words come back as untranslated keys of the context "IFD", so translating them is a separate
 * step.
 */
#include "presentation/ValueVocabularies.h"

#include "metadata/IfdTypes.h"

#include <QCoreApplication>

#include <iterator>
#include <optional>
#include <span>

namespace chronoscribe {

namespace {
// One row of a table. QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and leaves
// the plain literal, so changing a text here also changes the key its translations are found by.
struct Word {
    uint32_t value;
    const char* text;
};
using Words = std::span<const Word>;

// The first row with the value wins. No result means that the value is not listed, which differs
// from a listed value with an empty text, such as 1 in resolutionUnit: that one is found, and no
// number takes its place.
std::optional<QString> find(Words words, uint32_t value)
{
    for (const Word& word : words) {
        if (word.value == value)
            return QString::fromLatin1(word.text);
    }
    return std::nullopt;
}

// A value without a row is shown as its number by enumeratedValueText: 7 gives "7".
constexpr Word compression[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "Uncompressed")},     {5, QT_TRANSLATE_NOOP("IFD", "LZW")},
    {6, QT_TRANSLATE_NOOP("IFD", "JPEG Compression")}, {32766, QT_TRANSLATE_NOOP("IFD", "NEXT")},
    {32773, QT_TRANSLATE_NOOP("IFD", "PackBits")},
};

// Several values may share one word, as 0 and 1 do, and 8 to 10, so the word cannot be turned back
// into the value. 7 has no row and shows as its number.
constexpr Word photometricInterpretation[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Grayscale")},
    {1, QT_TRANSLATE_NOOP("IFD", "Grayscale")},
    {2, QT_TRANSLATE_NOOP("IFD", "RGB")},
    {3, QT_TRANSLATE_NOOP("IFD", "Palette Color")},
    {4, QT_TRANSLATE_NOOP("IFD", "Transparency Mask")},
    {5, QT_TRANSLATE_NOOP("IFD", "CMYK")},
    {6, QT_TRANSLATE_NOOP("IFD", "YCbCr")},
    {8, QT_TRANSLATE_NOOP("IFD", "Lab")},
    {9, QT_TRANSLATE_NOOP("IFD", "Lab")},
    {10, QT_TRANSLATE_NOOP("IFD", "Lab")},
};

// The leading digit is part of the key and repeats the value, so the two must be kept in step. The
// sides named are where the stored first row and first column belong: with 6 the first row is the
// picture's right edge.
constexpr Word orientation[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "1 Top-Left")},     {2, QT_TRANSLATE_NOOP("IFD", "2 Top-Right")},
    {3, QT_TRANSLATE_NOOP("IFD", "3 Bottom-Right")}, {4, QT_TRANSLATE_NOOP("IFD", "4 Bottom-Left")},
    {5, QT_TRANSLATE_NOOP("IFD", "5 Left-Top")},     {6, QT_TRANSLATE_NOOP("IFD", "6 Right-Top")},
    {7, QT_TRANSLATE_NOOP("IFD", "7 Right-Bottom")}, {8, QT_TRANSLATE_NOOP("IFD", "8 Left-Bottom")},
};

// ResolutionUnit and FocalPlaneResolutionUnit: 1 means "no unit", shown empty.
constexpr Word resolutionUnit[] = {
    {1, ""},
    {2, QT_TRANSLATE_NOOP("IFD", "inches")},
    {3, QT_TRANSLATE_NOOP("IFD", "centimeters")},
};

// 0 has no row here and shows as "0".
constexpr Word ycbcrPositioning[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "Centered")},
    {2, QT_TRANSLATE_NOOP("IFD", "Co-sited")},
};

// "Not Defined" is also a key in sensingMethod. All tables use one context, so equal keys share
// one translation.
constexpr Word exposureProgram[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Not Defined")},      {1, QT_TRANSLATE_NOOP("IFD", "Manual")},
    {2, QT_TRANSLATE_NOOP("IFD", "Normal Program")},   {3, QT_TRANSLATE_NOOP("IFD", "Aperture Priority")},
    {4, QT_TRANSLATE_NOOP("IFD", "Shutter Priority")}, {5, QT_TRANSLATE_NOOP("IFD", "Creative Program")},
    {6, QT_TRANSLATE_NOOP("IFD", "Action Program")},   {7, QT_TRANSLATE_NOOP("IFD", "Portrait Mode")},
    {8, QT_TRANSLATE_NOOP("IFD", "Landscape Mode")},
};

// Values from 7 to 254 have no row and show as their numbers; 255 is listed as a word of its own.
constexpr Word meteringMode[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Unknown")},
    {1, QT_TRANSLATE_NOOP("IFD", "Average")},
    {2, QT_TRANSLATE_NOOP("IFD", "Center Weighted Average")},
    {3, QT_TRANSLATE_NOOP("IFD", "Spot")},
    {4, QT_TRANSLATE_NOOP("IFD", "Multi-Spot")},
    {5, QT_TRANSLATE_NOOP("IFD", "Pattern")},
    {6, QT_TRANSLATE_NOOP("IFD", "Partial")},
    {255, QT_TRANSLATE_NOOP("IFD", "Other")},
};

// Light sources 13 to 16 were redefined by Exif 2.3; the words of the older
// versions are listed first and looked up only below version 230.
constexpr Word lightSource[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Unknown")},
    {1, QT_TRANSLATE_NOOP("IFD", "Daylight")},
    {2, QT_TRANSLATE_NOOP("IFD", "Fluorescent")},
    {3, QT_TRANSLATE_NOOP("IFD", "Tungsten")},
    {4, QT_TRANSLATE_NOOP("IFD", "Flash")},
    {9, QT_TRANSLATE_NOOP("IFD", "Fine Weather")},
    {10, QT_TRANSLATE_NOOP("IFD", "Cloudy Weather")},
    {11, QT_TRANSLATE_NOOP("IFD", "Shade")},
    {12, QT_TRANSLATE_NOOP("IFD", "Daylight Fluorescent")},
    {17, QT_TRANSLATE_NOOP("IFD", "Standard Light A")},
    {18, QT_TRANSLATE_NOOP("IFD", "Standard Light B")},
    {19, QT_TRANSLATE_NOOP("IFD", "Standard Light C")},
    {20, QT_TRANSLATE_NOOP("IFD", "D55")},
    {21, QT_TRANSLATE_NOOP("IFD", "D65")},
    {22, QT_TRANSLATE_NOOP("IFD", "D75")},
    {23, QT_TRANSLATE_NOOP("IFD", "D50")},
    {24, QT_TRANSLATE_NOOP("IFD", "ISO Studio Tungsten")},
    {255, QT_TRANSLATE_NOOP("IFD", "Other Light Source")},
};

// 16 is missing here and in lightSource, so below version 230 it shows as "16".
constexpr Word lightSourceBefore230[] = {
    {13, QT_TRANSLATE_NOOP("IFD", "Day White Fluorescent")},
    {14, QT_TRANSLATE_NOOP("IFD", "Cool White Fluorescent")},
    {15, QT_TRANSLATE_NOOP("IFD", "White Fluorescent")},
};

// The ending 0230 keeps these keys apart from those of the older table, so each can have its own
// translation for the same value.
constexpr Word lightSourceFrom230[] = {
    {13, QT_TRANSLATE_NOOP("IFD", "Day White Fluorescent 0230")},
    {14, QT_TRANSLATE_NOOP("IFD", "Cool White Fluorescent 0230")},
    {15, QT_TRANSLATE_NOOP("IFD", "White Fluorescent 0230")},
    {16, QT_TRANSLATE_NOOP("IFD", "Warm White Fluorescent")},
};

// These two values are the only ones with words; 2, for one, shows as "2".
constexpr Word colorSpace[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "sRGB")},
    {65535, QT_TRANSLATE_NOOP("IFD", "Uncalibrated")},
};

constexpr Word fileSource[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Others")},
    {1, QT_TRANSLATE_NOOP("IFD", "Scanner of Transparent Type")},
    {2, QT_TRANSLATE_NOOP("IFD", "Scanner of Reflex Type")},
    {3, QT_TRANSLATE_NOOP("IFD", "DSC")},
};

constexpr Word sceneType[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "Directly Photographed Image")},
};

constexpr Word customRendered[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Normal Process")},
    {1, QT_TRANSLATE_NOOP("IFD", "Custom Process")},
};

constexpr Word exposureMode[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Auto Exposure")},
    {1, QT_TRANSLATE_NOOP("IFD", "Manual Exposure")},
    {2, QT_TRANSLATE_NOOP("IFD", "Auto Bracket")},
};

constexpr Word whiteBalance[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Auto White Balance")},
    {1, QT_TRANSLATE_NOOP("IFD", "Manual White Balance")},
};

// The value is a set of bits, but it is looked up whole. 0x4D is 0x40 (red-eye reduction) + 0x08
// (compulsory mode) + 0x04 (return light not detected) + 0x01 (fired). A combination without a row
// is not taken apart: flashText gives its decimal number, so 0x14 becomes "20".
constexpr Word flash[] = {
    {0x00, QT_TRANSLATE_NOOP("IFD", "Did not Fire")},
    {0x01, QT_TRANSLATE_NOOP("IFD", "Fired")},
    {0x05, QT_TRANSLATE_NOOP("IFD", "Fired, Return Light not Detected")},
    {0x07, QT_TRANSLATE_NOOP("IFD", "Fired, Return Light Detected")},
    {0x09, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode")},
    {0x0D, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode, Return Light not Detected")},
    {0x0F, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode, Return Light Detected")},
    {0x10, QT_TRANSLATE_NOOP("IFD", "Did not Fire, Compulsory Flash Suppression Mode")},
    {0x18, QT_TRANSLATE_NOOP("IFD", "Did not Fire, Auto Mode")},
    {0x19, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode")},
    {0x1D, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode, Return Light not Detected")},
    {0x1F, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode, Return Light Detected")},
    {0x20, QT_TRANSLATE_NOOP("IFD", "No Flash Function")},
    {0x41, QT_TRANSLATE_NOOP("IFD", "Fired, Red-eye Reduction Mode")},
    {0x45, QT_TRANSLATE_NOOP("IFD", "Fired, Red-eye Reduction Mode, Return Light not Detected")},
    {0x47, QT_TRANSLATE_NOOP("IFD", "Fired, Red-eye Reduction Mode, Return Light Detected")},
    {0x49, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode, Red-eye Reduction Mode")},
    {0x4D, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light not Detected")},
    {0x4F, QT_TRANSLATE_NOOP("IFD", "Fired, Compulsory Flash Mode, Red-eye Reduction Mode, Return Light Detected")},
    {0x59, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode, Red-eye Reduction Mode")},
    {0x5D, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode, Return Light not Detected, Red-eye Reduction Mode")},
    {0x5F, QT_TRANSLATE_NOOP("IFD", "Fired, Auto Mode, Return Light Detected, Red-eye Reduction Mode")},
};

// 6 has an empty text, so exifDirectListText gives the same for it as for a value without a row.
constexpr Word sensingMethod[] = {
    {1, QT_TRANSLATE_NOOP("IFD", "Not Defined")},
    {2, QT_TRANSLATE_NOOP("IFD", "One-Chip Color Area Sensor")},
    {3, QT_TRANSLATE_NOOP("IFD", "Two-Chip Color Area Sensor")},
    {4, QT_TRANSLATE_NOOP("IFD", "Three-Chip Color Area Sensor")},
    {5, QT_TRANSLATE_NOOP("IFD", "Color Sequential Area Sensor")},
    {6, ""},
    {7, QT_TRANSLATE_NOOP("IFD", "Trilinear Sensor")},
    {8, QT_TRANSLATE_NOOP("IFD", "Color Sequential Linear Sensor")},
};

// "Landscape" and "Portrait" are other keys than the "Landscape Mode" and "Portrait Mode" of
// exposureProgram, and are translated apart from them.
constexpr Word sceneCaptureType[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Standard")},
    {1, QT_TRANSLATE_NOOP("IFD", "Landscape")},
    {2, QT_TRANSLATE_NOOP("IFD", "Portrait")},
    {3, QT_TRANSLATE_NOOP("IFD", "Night Scene")},
};

constexpr Word gainControl[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "None")},           {1, QT_TRANSLATE_NOOP("IFD", "Low Gain Up")},
    {2, QT_TRANSLATE_NOOP("IFD", "High Gain Up")},   {3, QT_TRANSLATE_NOOP("IFD", "Low Gain Down")},
    {4, QT_TRANSLATE_NOOP("IFD", "High Gain Down")},
};

constexpr Word contrast[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Normal")},
    {1, QT_TRANSLATE_NOOP("IFD", "Soft")},
    {2, QT_TRANSLATE_NOOP("IFD", "Hard")},
};

// "Normal" is one key for contrast, saturation and sharpness, while the other words name their
// property and can be translated to suit it.
constexpr Word saturation[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Normal")},
    {1, QT_TRANSLATE_NOOP("IFD", "Low Saturation")},
    {2, QT_TRANSLATE_NOOP("IFD", "High Saturation")},
};

constexpr Word sharpness[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Normal")},
    {1, QT_TRANSLATE_NOOP("IFD", "Soft Sharpness")},
    {2, QT_TRANSLATE_NOOP("IFD", "Hard Sharpness")},
};

constexpr Word subjectDistanceRange[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "Unknown")},
    {1, QT_TRANSLATE_NOOP("IFD", "Macro")},
    {2, QT_TRANSLATE_NOOP("IFD", "Close View")},
    {3, QT_TRANSLATE_NOOP("IFD", "Distant View")},
};

// 2 and 3 have no meaning in this table, so below version 2400 they give an empty text.
constexpr Word altitudeRefBefore2400[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "GPS Above Sea Level")},
    {1, QT_TRANSLATE_NOOP("IFD", "GPS Below Sea Level")},
};

// 0 and 1 change their meaning here, and sea level moves to 2 and 3. A value of 1 is "GPS Below
// Sea Level" at version 2300 but "GPS Below Ellipsoidal Surface" at 2400.
constexpr Word altitudeRefFrom2400[] = {
    {0, QT_TRANSLATE_NOOP("IFD", "GPS Above Ellipsoidal Surface")},
    {1, QT_TRANSLATE_NOOP("IFD", "GPS Below Ellipsoidal Surface")},
    {2, QT_TRANSLATE_NOOP("IFD", "GPS Above Sea Level")},
    {3, QT_TRANSLATE_NOOP("IFD", "GPS Below Sea Level")},
};

// Chooses the table by directory and tag together, as a tag number has its meaning only within its
// directory. An empty span stands for no table: find then finds nothing, and enumeratedValueText
// falls back to the number. The spans point into the constant tables above, so they stay valid
// after the return.
Words enumeratedWords(uint16_t tag, uint32_t ifdID)
{
    if (ifdID == Ifd::TIFF) {
        switch (tag) {
        case 0x0103:
            return compression;
        case 0x0106:
            return photometricInterpretation;
        case 0x0112:
            return orientation;
        case 0x0128:
            return resolutionUnit;
        case 0x0213:
            return ycbcrPositioning;
        default:
            return {};
        }
    }
    if (ifdID == Ifd::Exif) {
        switch (tag) {
        case 0x8822:
            return exposureProgram;
        case 0x9207:
            return meteringMode;
        // Only the words common to both versions; enumeratedValueText looks up the ones that
        // depend on the version before it comes here.
        case 0x9208:
            return lightSource;
        case 0xA001:
            return colorSpace;
        case 0xA300:
            return fileSource;
        case 0xA301:
            return sceneType;
        case 0xA401:
            return customRendered;
        case 0xA402:
            return exposureMode;
        case 0xA403:
            return whiteBalance;
        default:
            return {};
        }
    }
    return {};
}

// Takes no directory, so the caller must pass tags of the Exif directory only. None of these tags
// is in enumeratedWords: enumeratedValueText would show their values as numbers.
Words exifDirectWords(uint16_t tag)
{
    switch (tag) {
    case 0xA210:
        return resolutionUnit;
    case 0xA217:
        return sensingMethod;
    case 0xA406:
        return sceneCaptureType;
    case 0xA407:
        return gainControl;
    case 0xA408:
        return contrast;
    case 0xA409:
        return saturation;
    case 0xA40A:
        return sharpness;
    case 0xA40C:
        return subjectDistanceRange;
    default:
        return {};
    }
}

// Must stay equal to the case in enumeratedWords that returns lightSource.
constexpr uint16_t tagLightSource = 0x9208;
}

QString enumeratedValueText(uint32_t value, uint16_t tag, uint32_t ifdID, uint32_t version)
{
    // The table for the version is asked first, then the common one. 13 gives "Day White
    // Fluorescent" at version 220 and "Day White Fluorescent 0230" at 230; 1 is in neither of
    // those tables and goes on to "Daylight".
    if (ifdID == Ifd::Exif && tag == tagLightSource) {
        if (auto word = find(version < 230 ? Words(lightSourceBefore230) : Words(lightSourceFrom230), value))
            return *word;
    }
    if (auto word = find(enumeratedWords(tag, ifdID), value))
        return *word;
    // Shown as a signed number: 0xFFFFFFFF gives "-1".
    return QString::number(int32_t(value));
}

QString flashText(uint32_t value)
{
    // The number stays unsigned here, unlike in enumeratedValueText.
    return find(flash, value).value_or(QString::number(value));
}

QString exifDirectListText(uint16_t tag, uint32_t value)
{
    // An unlisted value or an unknown tag gives an empty text that is not null, and no number.
    return find(exifDirectWords(tag), value).value_or(QString(""));
}

QString gpsAltitudeRefText(uint32_t value, uint32_t version)
{
    // The version counts on another scale than the 230 of enumeratedValueText. An Exif version
    // such as 230 passed here would always choose the older table.
    return find(version < 2400 ? Words(altitudeRefBefore2400) : Words(altitudeRefFrom2400), value)
        .value_or(QString(""));
}

} // namespace chronoscribe
