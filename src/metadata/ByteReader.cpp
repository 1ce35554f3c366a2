/*
 * Builds numbers from single bytes, so neither the host's byte order nor alignment matters.
 */
#include "metadata/ByteReader.h"

namespace chronoscribe {

std::optional<uint16_t> ByteReader::read16(uint64_t& cursor) const
{
    const uint8_t* p = span(cursor, 2);
    if (!p)
        return std::nullopt;
    cursor += 2;
    return uint16_t((p[0] << 8) | p[1]);
}

std::optional<uint32_t> ByteReader::read32(uint64_t& cursor) const
{
    const uint8_t* p = span(cursor, 4);
    if (!p)
        return std::nullopt;
    cursor += 4;
    // Widened first: as a promoted int, 0x80 << 24 would overflow.
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace chronoscribe
