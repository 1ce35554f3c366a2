/*
 * Computes the checksum one byte at a time through a table built at compile time.
 */
#include "Crc32.h"

#include <array>

namespace chronoscribe {

namespace {
constexpr std::array<uint32_t, 256> crcTable = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();
}

uint32_t Crc32::update(uint32_t crc, const void* bytes, size_t length)
{
    const auto* p = static_cast<const uint8_t*>(bytes);
    // Inverting on entry undoes the inversion on return, so a checksum continued over several
    // calls equals one made in a single call.
    crc = ~crc;
    for (size_t i = 0; i < length; ++i)
        crc = crcTable[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

} // namespace chronoscribe
