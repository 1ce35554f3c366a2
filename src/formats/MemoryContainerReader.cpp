/*
 * Copies a checked range of the memory block into the caller's buffer; a range that contains()
 * refuses leaves the buffer untouched.
 */
#include "formats/MemoryContainerReader.h"

#include <cstring>

namespace chronoscribe {

bool MemoryContainerReader::readAt(uint64_t offset, void* buf, size_t len) const
{
    if (!contains(offset, len))
        return false;
    if (len > 0)
        std::memcpy(buf, m_data + offset, len);
    return true;
}

} // namespace chronoscribe
