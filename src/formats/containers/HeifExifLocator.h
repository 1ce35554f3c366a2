#pragma once

#include "formats/ByteSpan.h"
#include "formats/containers/IsoBox.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace chronoscribe {

class ContainerReader;

// Finds the Exif and XMP items of a HEIF, HEIC or AVIF file: the top-level
// meta box names its items in iinf (infe entries of type "Exif", and "mime"
// with content type application/rdf+xml for XMP) and places them in iloc.
// The Exif item begins with a 4-byte big-endian offset from its end to the
// TIFF header.
namespace HeifExifLocator {
struct Location {
    // From the TIFF header to the end of the Exif item.
    std::optional<ByteSpan> tiff;
    std::optional<ByteSpan> xmp;
    // The file has an Exif (or XMP) item, but in pieces or built from
    // other items, so that its bytes cannot be changed where they lie.
    bool exifNotInPlace = false;
    bool xmpNotInPlace = false;
};

// nullopt when the boxes lie (the file is then no photo); a Location
// without spans when the file carries no Exif or XMP.
std::optional<Location> locate(const ContainerReader& reader);

// One entry of an iinf box. Versions 2 and 3 name the item's type (and a
// "mime" item its content type); earlier ones are listed by their version alone.
struct ItemInfo {
    uint8_t version = 0;
    uint32_t id = 0;
    uint32_t type = 0;
    QByteArray contentType;
};
// nullopt when the boxes lie.
std::optional<std::vector<ItemInfo>> itemInfos(const ContainerReader& reader, const IsoBox& iinf);

// Most extents one item may have before it counts as not in place.
constexpr int maxExtents = 64;

} // namespace HeifExifLocator

} // namespace chronoscribe
