#pragma once

#include "formats/ByteSpan.h"

#include <optional>

namespace chronoscribe {

class ContainerReader;

// Finds the JPEG a Fujifilm RAF embeds; its Exif APP1 carries the dates and
// is found by the JPEG walk, run on the JPEG at this position. The header:
//   0   "FUJIFILMCCD-RAW " (16)  format version (4)  camera ID (8)
//   28  camera name (32)  directory version (4)  unknown (20)
//   84  JPEG offset (4, big-endian)  88 JPEG length (4, big-endian)
//   92  CFA header offset, length, CFA offset, length ...
namespace RafLocator {
// The embedded JPEG: inside the file and beginning with its SOI marker.
// nullopt when the header lies (the file is then no photo).
std::optional<ByteSpan> locateJpeg(const ContainerReader& reader);

constexpr uint64_t jpegOffsetField = 84;
constexpr uint64_t jpegLengthField = 88;

} // namespace RafLocator

} // namespace chronoscribe
