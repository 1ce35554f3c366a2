#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>

namespace chronoscribe {

// Reads a payload; every read fails once anything is missing, so a count
// never makes the reader reserve or walk more than the payload holds.
class PayloadReader {
public:
    explicit PayloadReader(QByteArrayView bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_pos == m_bytes.size(); }
    qsizetype left() const { return m_bytes.size() - m_pos; }

    template <typename T>
    T number()
    {
        if (!take(sizeof(T)))
            return T{};
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            value |= uint64_t(uint8_t(m_bytes[m_pos - qsizetype(sizeof(T)) + qsizetype(i)])) << (8 * i);
        return T(value);
    }
    QByteArrayView bytes(qsizetype length)
    {
        if (!take(length))
            return {};
        return m_bytes.sliced(m_pos - length, length);
    }
    QByteArrayView text() { return bytes(qsizetype(number<uint32_t>())); }
    // A count of items of at least minItemLength bytes each that cannot all
    // be there fails at once.
    uint32_t count(qsizetype minItemLength)
    {
        const uint32_t n = number<uint32_t>();
        if (m_ok && qsizetype(n) > left() / minItemLength)
            m_ok = false;
        return m_ok ? n : 0;
    }

private:
    bool take(qsizetype length)
    {
        if (!m_ok || length < 0 || length > left()) {
            m_ok = false;
            return false;
        }
        m_pos += length;
        return true;
    }
    QByteArrayView m_bytes;
    qsizetype m_pos = 0;
    bool m_ok = true;
};

} // namespace chronoscribe
