#pragma once

#include "formats/ContainerReader.h"

namespace chronoscribe {

class ByteSource;

// A container reader over the source a photo is being loaded from, so the
// container walks and the TIFF walk share one open file and its window.
class ByteSourceReader : public ContainerReader {
public:
    explicit ByteSourceReader(ByteSource& bytes) : m_bytes(&bytes) {}

    uint64_t size() const override;
    bool readAt(uint64_t offset, void* buf, size_t len) const override;

private:
    ByteSource* m_bytes;
};

} // namespace chronoscribe
