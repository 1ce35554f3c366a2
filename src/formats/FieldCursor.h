#pragma once

#include "formats/ByteSpan.h"

#include <QByteArray>

#include <cstdint>

namespace chronoscribe {

class ContainerReader;

// Reads big-endian fields one after another from a span of a file. A read
// that would leave the span marks the cursor failed and gives 0, so a run of
// reads needs a single check at its end, and nothing past the span is read.
class FieldCursor {
public:
    FieldCursor(const ContainerReader& reader, ByteSpan span);

    // A number of 0 to 8 bytes.
    uint64_t read(unsigned width);
    void skip(uint64_t bytes);
    // A NUL-terminated text; the cursor moves past the NUL. Only the first
    // maxLength bytes are kept; a text without its NUL fails.
    QByteArray string(int maxLength = 255);

    uint64_t position() const { return m_at; }
    uint64_t remaining() const { return m_end - m_at; }
    bool failed() const { return m_failed; }

private:
    const ContainerReader& m_reader;
    uint64_t m_at;
    uint64_t m_end;
    bool m_failed = false;
};

} // namespace chronoscribe
