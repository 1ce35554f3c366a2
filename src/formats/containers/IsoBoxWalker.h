#pragma once

#include "formats/containers/IsoBox.h"

#include <optional>

namespace chronoscribe {

class ContainerReader;

// Steps through the boxes that follow one another in a span of the file (the
// top level, or a box's payload). A box whose size lies (smaller than its
// header, past the end of the span) ends the walk as failed: the caller treats
// the file as no photo. Every box is at least 8 bytes, so the walk always
// ends; a budget caps it for files of millions of tiny boxes.
class IsoBoxWalker {
public:
    IsoBoxWalker(const ContainerReader& reader, ByteSpan span);

    // The next box, or nullopt at the end of the span or on a lie.
    std::optional<IsoBox> next();
    bool failed() const { return m_failed; }

    // The first child of the given type in the span; nullopt when there is
    // none. *failed (when given) is set when the walk met a lie.
    static std::optional<IsoBox> find(const ContainerReader& reader, ByteSpan span, uint32_t type,
                                      bool* failed = nullptr);
    // The span after a full box's version and flags, and the version; nullopt
    // when the payload is too short for them.
    static std::optional<ByteSpan> fullBoxPayload(const ContainerReader& reader, const IsoBox& box,
                                                  uint8_t* version = nullptr, uint32_t* flags = nullptr);

    static constexpr int maxBoxesPerWalk = 1 << 16;

private:
    const ContainerReader& m_reader;
    uint64_t m_cursor;
    uint64_t m_end;
    int m_budget = maxBoxesPerWalk;
    bool m_failed = false;
};

} // namespace chronoscribe
