#pragma once

#include <cstddef>
#include <cstdint>

namespace chronoscribe {

// Reads and writes at a position until all is done, through interruptions
// and short transfers. False with errno set otherwise; a read that meets the
// end of the file first fails with errno 0.
namespace PositionedIO {
bool readAt(int fd, char* into, size_t length, uint64_t offset);
bool writeAt(int fd, const char* from, size_t length, uint64_t offset);
} // namespace PositionedIO

} // namespace chronoscribe
