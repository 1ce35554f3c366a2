#pragma once

#include <cstddef>
#include <cstdint>

namespace chronoscribe {

// The CRC-32 of ISO 3309 (as zlib's crc32), which PNG chunks carry and the
// save journal's frames are checked by. update(0, ...) starts a checksum;
// passing the result on continues it over more bytes.
namespace Crc32 {
uint32_t update(uint32_t crc, const void* bytes, size_t length);

} // namespace Crc32

} // namespace chronoscribe
