/*
 * Passes container reads on to the shared ByteSource, and counts a read that comes back short as
 * failed.
 */
#include "formats/ByteSourceReader.h"

#include "formats/ByteSource.h"

namespace chronoscribe {

uint64_t ByteSourceReader::size() const
{
    return m_bytes->size();
}

bool ByteSourceReader::readAt(uint64_t offset, void* buf, size_t len) const
{
    return contains(offset, len) && m_bytes->readAt(offset, buf, len) == len;
}

} // namespace chronoscribe
