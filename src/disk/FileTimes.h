#pragma once

#include <cstdint>

namespace chronoscribe {

// Gives the open file the modification time (nanoseconds since 1970 UTC),
// leaving its access time. False when the system refuses.
bool setModificationTime(int fd, int64_t timeNs);

} // namespace chronoscribe
