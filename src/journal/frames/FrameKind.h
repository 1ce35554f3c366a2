#pragma once

#include <QtGlobal>

#include <cstdint>

namespace chronoscribe {

// The first byte of each frame's payload, and the constants of their bodies
// (journal/JournalFormat.h has the layout of each).
struct FrameKind {
    static constexpr uint8_t begun = 1;
    static constexpr uint8_t finished = 2;
    static constexpr uint8_t finishedEmpty = 3;
    static constexpr uint8_t forgotten = 4;
    static constexpr uint8_t more = 5;
    static constexpr uint8_t partSpanKinds = 1;
    static constexpr uint8_t partWritten = 2;
    static constexpr uint8_t photoRewritten = 6;
    static constexpr uint8_t sidecarRewritten = 7;
    static constexpr uint8_t rewriteCreated = 1;
    static constexpr uint8_t rewriteRemoved = 2;
    static constexpr uint8_t begunRenaming = 8;
    static constexpr qsizetype finishPayloadLength = 9;
};

} // namespace chronoscribe
