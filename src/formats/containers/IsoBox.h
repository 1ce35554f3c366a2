#pragma once

#include "formats/ByteSpan.h"

#include <array>
#include <cstdint>

namespace chronoscribe {

// One box of an ISO base media file as it lies in the file:
//   size(4) type(4) [largesize(8) when size is 1] [usertype(16) when type is "uuid"] payload
// A size of 0 runs to the end of the enclosing box (or file).
struct IsoBox {
    using UserType = std::array<uint8_t, 16>;

    uint32_t type = 0;
    uint64_t offset = 0;     // of the size field
    uint64_t size = 0;       // of the whole box, header included
    uint64_t headerSize = 0; // 8, 16, 24 or 32
    UserType userType{};     // of a "uuid" box

    uint64_t payloadOffset() const { return offset + headerSize; }
    uint64_t payloadSize() const { return size - headerSize; }
    uint64_t end() const { return offset + size; }
    ByteSpan payload() const { return {payloadOffset(), payloadSize()}; }
    bool isUuid(const UserType& uuid) const { return type == fourCC("uuid") && userType == uuid; }

    static constexpr uint32_t fourCC(const char (&s)[5])
    {
        return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8
            | uint32_t(uint8_t(s[3]));
    }
};

} // namespace chronoscribe
