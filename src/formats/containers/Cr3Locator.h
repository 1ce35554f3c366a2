#pragma once

#include "formats/ByteSpan.h"
#include "formats/containers/IsoBox.h"

#include <optional>

namespace chronoscribe {

class ContainerReader;

// Finds the metadata of a Canon CR3 (and of Canon's movies, built the same
// way): inside moov, the uuid box 85c0b687-820f-11e0-8111-f4ce462b6a48 holds
// CMT1, a TIFF whose IFD0 carries DateTime, and CMT2, a TIFF whose first IFD
// is the Exif IFD with DateTimeOriginal and DateTimeDigitized; CMT4 is a
// TIFF whose first IFD is the GPS IFD (CMT3, built the same way, holds
// Canon's maker note), and THMB holds a small JPEG. XMP lies in Adobe's top-level uuid box
// be7acfcb-97a9-42e8-9c71-999491e3afac, the larger preview in Canon's
// top-level uuid box eaf42b5e-1c98-4b88-b9fb-b7dc406e4d16: 8 bytes, then a
// PRVW box.
//
// THMB and PRVW keep their JPEG 24 bytes into the box, its length before it:
//   THMB: size(4) type(4) version+flags(4) width(2) height(2) length(4) 4 bytes JPEG
//   PRVW: size(4) type(4) 4 bytes, 2 bytes width(2) height(2) 2 bytes length(4) JPEG
namespace Cr3Locator {
struct Location {
    std::optional<ByteSpan> ifd0Tiff;      // CMT1's payload
    std::optional<ByteSpan> exifTiff;      // CMT2's payload
    std::optional<ByteSpan> gpsTiff;       // CMT4's payload
    std::optional<ByteSpan> thumbnailJpeg; // in THMB
    std::optional<ByteSpan> xmp;
};

// nullopt when the boxes lie (the file is then no photo).
std::optional<Location> locate(const ContainerReader& reader);
// The CMT boxes of Canon's uuid box inside the given moov; false when the
// boxes lie.
bool locateInMovie(const ContainerReader& reader, const IsoBox& moov, Location* location);
// The payload of Adobe's XMP uuid box at the top level; *failed is set
// when the walk met a lie.
std::optional<ByteSpan> topLevelXmp(const ContainerReader& reader, bool* failed);
// The JPEG of the PRVW box; nullopt when there is none or its boxes lie.
std::optional<ByteSpan> previewJpeg(const ContainerReader& reader);

extern const IsoBox::UserType canonUuid;
extern const IsoBox::UserType xmpUuid;
extern const IsoBox::UserType previewUuid;

} // namespace Cr3Locator

} // namespace chronoscribe
