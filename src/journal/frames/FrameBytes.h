#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace chronoscribe {

// The frame around a payload: its magic, length and checksum, written and
// found again in a file that may be torn or damaged anywhere.
class FrameBytes {
public:
    struct Frame {
        QByteArrayView payload;
        qsizetype end = 0;
    };
    static constexpr char magic[] = "CSJR";

    static uint32_t littleEndian32(QByteArrayView bytes, qsizetype at);
    // The frame of a payload that comes in two pieces, up to the end of the
    // first: the second is written after it as it is.
    static QByteArray upTo(const QByteArray& first, const QByteArray& second);
    // The frame at this position when it is whole and its checksum holds.
    static std::optional<Frame> at(QByteArrayView file, qsizetype at);
    // What follows the last whole frame, from `at`, is torn by a crash in its
    // append (and can go) rather than damaged.
    static bool isTornTail(QByteArrayView file, qsizetype at);
};

} // namespace chronoscribe
