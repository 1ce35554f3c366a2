#pragma once

#include <QString>

#include <cstdint>

// The words of enumerated tag values. Every word is an English key of the
// translation context "IFD"; the empty text is a value of its own (an empty
// cell), not a missing word.

namespace chronoscribe {

// TIFF 0x0103, 0x0106, 0x0112, 0x0128, 0x0213 and Exif 0x8822, 0x9207,
// 0x9208, 0xA001, 0xA300, 0xA301, 0xA401, 0xA402, 0xA403. A value outside the
// list, and any other tag, gives the value as a signed decimal ("-1" for a
// signed byte 0xFF). The version matters only for LightSource (0x9208).
QString enumeratedValueText(uint32_t value, uint16_t tag, uint32_t ifdID, uint32_t version);

// Exif 0x9209; a value not listed gives its decimal digits.
QString flashText(uint32_t value);

// Exif 0xA210, 0xA217, 0xA406, 0xA407, 0xA408, 0xA409, 0xA40A, 0xA40C; a
// value not listed, and any other tag, gives "".
QString exifDirectListText(uint16_t tag, uint32_t value);

// GPS tag 5, by the GPS version code (below 2400 or from 2400); "" outside.
QString gpsAltitudeRefText(uint32_t value, uint32_t version);

} // namespace chronoscribe
