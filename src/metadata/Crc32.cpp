#include "metadata/Crc32.h"

#include <zlib.h>

#include <algorithm>

namespace chronoscribe {

// zlib's, several times faster than a byte at a time: every append to the
// save journal checks every frame of it, megabytes once it holds many saves.
uint32_t Crc32::update(uint32_t crc, const void* bytes, size_t length)
{
    const auto* p = static_cast<const Bytef*>(bytes);
    uLong sum = crc;
    while (length > 0) {
        const uInt part = uInt(std::min<size_t>(length, 1u << 30));
        sum = ::crc32(sum, p, part);
        p += part;
        length -= part;
    }
    return uint32_t(sum);
}

} // namespace chronoscribe
