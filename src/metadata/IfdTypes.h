#pragma once

#include <array>
#include <cstdint>

namespace chronoscribe {

// Identifiers of the directories a TIFF structure holds. They are multiples of
// 0x10000, so identifier + tag is a unique 32-bit key for every entry.
namespace Ifd {
constexpr uint32_t TIFF = 0x10000;
constexpr uint32_t Exif = 0x20000;
constexpr uint32_t Interoperability = 0x30000;
constexpr uint32_t GPS = 0x40000;

constexpr uint16_t TagDateTime = 0x0132;
constexpr uint16_t TagExifIFDPointer = 0x8769;
constexpr uint16_t TagGPSIFDPointer = 0x8825;
constexpr uint16_t TagExifVersion = 0x9000;
constexpr uint16_t TagDateTimeOriginal = 0x9003;
constexpr uint16_t TagDateTimeDigitized = 0x9004;
constexpr uint16_t TagInteroperabilityIFDPointer = 0xA005;
constexpr uint16_t TagGPSVersionID = 0x0000;

constexpr uint32_t key(uint32_t ifdID, uint16_t tag)
{
    return ifdID + tag;
}
}

// TIFF 6.0 field types, plus 129 (UTF-8) from Exif 3.0.
namespace FieldType {
constexpr uint16_t Byte = 1;
constexpr uint16_t ASCII = 2;
constexpr uint16_t Short = 3;
constexpr uint16_t Long = 4;
constexpr uint16_t Rational = 5;
constexpr uint16_t SByte = 6;
constexpr uint16_t Undefined = 7;
constexpr uint16_t SShort = 8;
constexpr uint16_t SLong = 9;
constexpr uint16_t SRational = 10;
constexpr uint16_t Float = 11;
constexpr uint16_t Double = 12;
constexpr uint16_t UTF8 = 129;
}

// Byte-order flag as the header gives it: "MM" is 0, "II" is 1.
namespace Endian {
constexpr int8_t Big = 0;
constexpr int8_t Little = 1;
}

struct RationalValue {
    uint32_t numerator = 0;
    uint32_t denominator = 0;
};

// The 8-byte blocks that open a text value of type UNDEFINED (Exif UserComment).
namespace CharacterCode {
using Block = std::array<uint8_t, 8>;
constexpr Block ASCII = {'A', 'S', 'C', 'I', 'I', 0, 0, 0};
constexpr Block JIS = {'J', 'I', 'S', 0, 0, 0, 0, 0};
constexpr Block Unicode = {'U', 'N', 'I', 'C', 'O', 'D', 'E', 0};
constexpr Block Undefined = {0, 0, 0, 0, 0, 0, 0, 0};
}

} // namespace chronoscribe
