#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace chronoscribe {

// Builds a frame's payload: integers little-endian, texts after their u32 length.
class PayloadWriter {
public:
    QByteArray bytes;
    template <typename T>
    void number(T value)
    {
        for (size_t i = 0; i < sizeof(T); ++i)
            bytes.append(char(uint64_t(value) >> (8 * i)));
    }
    void text(const QByteArray& value)
    {
        number(uint32_t(value.size()));
        bytes.append(value);
    }
};

} // namespace chronoscribe
