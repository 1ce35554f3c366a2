#pragma once

#include <cstdint>

namespace chronoscribe {

// A run of bytes in a file: where it starts and how long it is.
struct ByteSpan {
    uint64_t offset = 0;
    uint64_t length = 0;

    uint64_t end() const { return offset + length; }
    // True when the span lies wholly inside a file of the given size; written
    // so that no sum can wrap.
    bool liesWithin(uint64_t size) const { return offset <= size && length <= size - offset; }
    bool operator==(const ByteSpan&) const = default;
};

} // namespace chronoscribe
