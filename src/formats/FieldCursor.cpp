/*
 * Steps a position through a span and makes the first failed read final: the position then stays
 * put, and later calls give 0 or an empty text without asking the reader.
 */
#include "formats/FieldCursor.h"

#include "formats/ContainerReader.h"

namespace chronoscribe {

FieldCursor::FieldCursor(const ContainerReader& reader, ByteSpan span)
    : m_reader(reader), m_at(span.offset), m_end(span.end()), m_failed(!span.liesWithin(reader.size()))
{
}

uint64_t FieldCursor::read(unsigned width)
{
    // Once m_failed is ruled out, m_at is at most m_end, so the difference cannot wrap.
    if (m_failed || width > 8 || m_end - m_at < width) {
        m_failed = true;
        return 0;
    }
    const auto v = m_reader.beAt(m_at, width);
    if (!v) {
        m_failed = true;
        return 0;
    }
    m_at += width;
    return *v;
}

void FieldCursor::skip(uint64_t bytes)
{
    if (m_failed || m_end - m_at < bytes)
        m_failed = true;
    else
        m_at += bytes;
}

QByteArray FieldCursor::string(int maxLength)
{
    QByteArray text;
    while (!m_failed) {
        const auto c = char(read(1));
        if (m_failed || c == 0)
            break;
        if (text.size() < maxLength)
            text.append(c);
    }
    return text;
}

} // namespace chronoscribe
