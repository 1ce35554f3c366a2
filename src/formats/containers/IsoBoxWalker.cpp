/*
 * Reads one box header after another and keeps the position and the failure state between calls.
 * next() returns nullopt both at the end and on failure, so a caller must ask failed() once its
 * loop is over. find() wraps such a walk, and fullBoxPayload() works on a box already found.
 */
#include "formats/containers/IsoBoxWalker.h"

#include "formats/ContainerReader.h"

namespace chronoscribe {

IsoBoxWalker::IsoBoxWalker(const ContainerReader& reader, ByteSpan span)
    : m_reader(reader), m_cursor(span.offset), m_end(span.end())
{
    if (!span.liesWithin(reader.size())) {
        m_failed = true;
        m_cursor = m_end = 0;
    }
}

std::optional<IsoBox> IsoBoxWalker::next()
{
    if (m_failed || m_cursor >= m_end)
        return std::nullopt;
    const auto fail = [this]() -> std::optional<IsoBox> {
        m_failed = true;
        return std::nullopt;
    };
    // One to seven bytes left over at the end of the span count as a failure, as does an exhausted
    // budget.
    if (--m_budget < 0 || m_end - m_cursor < 8)
        return fail();
    const auto size32 = m_reader.be32At(m_cursor);
    const auto type = m_reader.be32At(m_cursor + 4);
    if (!size32 || !type)
        return fail();
    IsoBox box;
    box.type = *type;
    box.offset = m_cursor;
    box.headerSize = 8;
    const uint64_t room = m_end - m_cursor;
    if (*size32 == 1) {
        if (room < 16)
            return fail();
        const auto large = m_reader.be64At(m_cursor + 8);
        if (!large)
            return fail();
        box.size = *large;
        box.headerSize = 16;
    } else if (*size32 == 0) {
        box.size = room;
    } else {
        box.size = *size32;
    }
    if (box.type == IsoBox::fourCC("uuid")) {
        // The user type is read where the payload would start, so headerSize may grow only
        // afterwards.
        if (box.size < box.headerSize + 16 || !m_reader.readAt(box.payloadOffset(), box.userType.data(), 16))
            return fail();
        box.headerSize += 16;
    }
    if (box.size < box.headerSize || box.size > room)
        return fail();
    // The size is at least 8 and at most room, so the cursor always advances and never passes
    // m_end.
    m_cursor += box.size;
    return box;
}

std::optional<IsoBox> IsoBoxWalker::find(const ContainerReader& reader, ByteSpan span, uint32_t type, bool* failed)
{
    IsoBoxWalker walker(reader, span);
    while (const auto box = walker.next()) {
        if (box->type == type)
            return box;
    }
    // Written only when nothing was found; on a hit the caller's flag keeps its old value.
    if (failed)
        *failed = walker.failed();
    return std::nullopt;
}

std::optional<ByteSpan> IsoBoxWalker::fullBoxPayload(const ContainerReader& reader, const IsoBox& box, uint8_t* version,
                                                     uint32_t* flags)
{
    if (box.payloadSize() < 4)
        return std::nullopt;
    const auto head = reader.be32At(box.payloadOffset());
    if (!head)
        return std::nullopt;
    if (version)
        *version = uint8_t(*head >> 24);
    if (flags)
        *flags = *head & 0xFFFFFFu;
    return ByteSpan{box.payloadOffset() + 4, box.payloadSize() - 4};
}

} // namespace chronoscribe
