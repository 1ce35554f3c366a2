#pragma once

#include "journal/JournalRecord.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace chronoscribe {

// The bytes of the save journal. The file is read back after crashes and may
// have been damaged by anything, so reading trusts no length or count.
//
// File: the 8 bytes "CHSJRNL\1", then frames, one after the other:
//   0  4  "CSJR", so that a reader finds the next frame after a damaged one
//   4  4  payload length L, 1 .. maxPayload
//   8  4  CRC-32 (IEEE 802.3) over bytes 4..7 and the payload
//   12 L  payload
// Payloads (integers little-endian, texts without terminator):
//   u8 1 = save begun: u64 id, i64 time (ms since 1970 UTC), u64 id of the
//        save it resolves or 0, u32 n + n bytes command (UTF-8), u32 photos,
//        and per photo: u32 n + n bytes path, u64 device, u64 inode,
//        u64 size, i64 mtime (ns), u32 spans, and per span:
//        u64 offset, u16 n (1 .. maxSpanLength), n old bytes, n new bytes
//   u8 2 = save finished: u64 id
//   u8 3 = save finished having written nothing (each photo failed or was
//        refused): u64 id
//   u8 4 = damaged record forgotten by the user: u64 id it reads as
//   u8 8 = save begun that renames files (names after dates): u64 id, i64
//        time, u64 resolves, u32 n + n bytes command, u32 renames, and per
//        rename in the order made: u32 n + n bytes folder (absolute), u32 n + n bytes
//        old name, u32 n + n bytes new name (each a name in that folder:
//        no "/", NUL, "." or ".."), u64 device, u64 inode; then u32 photos
//        and the photos as kind 1 has them (none, as yet). Finished by
//        kind 2 or 3 as any save. A file has exactly one of its two names
//        at any moment, so the disk alone says how far the save came.
//   u8 9 = kept for the renames (not written as yet)
// A frame whose checksum fails is damage, unless it is the last and torn: a
// crash in its append leaves fewer bytes than its length says (or zeros).
// Damage in the last frame is kept, since photos may have been written
// after it; a damaged begun frame counts as settled once a finish, or the
// resolve of a finished recovery, names an id no whole record has, or a
// forget names what it reads as.
// A 19-byte date thus takes 48 bytes, plus the photo's share of 40 bytes and
// its path.
class JournalFormat {
public:
    static constexpr qsizetype headerLength = 8;
    static constexpr qsizetype frameHeaderLength = 12;
    static constexpr uint32_t maxPayload = 1u << 30;
    static constexpr uint16_t maxSpanLength = 4096;

    // Appending needs only the saves' ids, times and finishes; their photos
    // make up nearly all of the file. An outline checks every frame exactly
    // as a whole reading does, so both agree on which saves there are and
    // where the last whole frame ends, but copies out no photo.
    // A summary is an outline with each record's photo count
    // (photosCounted), for a history that shows no photo.
    enum class Detail {
        Whole,
        Outline,
        Summary
    };

    // A frame skipped as damaged: where it starts and the save id its bytes
    // read as (its payload's bytes 1..8, whatever the damage).
    struct Damage {
        qsizetype at = 0;
        uint64_t readsAs = 0;
        bool settled = false; // a finish frame, or its save is known finished or forgotten
        bool operator==(const Damage&) const = default;
    };

    struct Contents {
        bool headerValid = false;           // the file starts with the header (an empty file has none)
        std::vector<JournalRecord> records; // in the order begun; without photos in an outline
        qsizetype validEnd = 0;             // where the last whole frame ends
        int damagedFrames = 0;              // frames skipped before validEnd
        std::vector<Damage> damage;         // each damaged frame, in the order met
        bool unsettledDamage() const;
    };

    // The photos of a begun save as its frame holds them, built up photo by
    // photo: a save of a hundred thousand photos is recorded from these
    // bytes (about 250 each) without holding them as JournalPhotos.
    struct PhotoBytes {
        uint32_t count = 0;
        QByteArray bytes;
        void append(const JournalPhoto& photo);
        void append(const std::vector<JournalPhoto>& photos);
    };

    static QByteArray header();
    static QByteArray beginFrame(const JournalRecord& record);
    // The same frame for the record's fields and these photos (the record's
    // own are not read), in two pieces to be written one after the other:
    // the returned head, then photos.bytes, which is not copied.
    static QByteArray beginFrameHead(const JournalRecord& record, const PhotoBytes& photos);
    static QByteArray finishFrame(uint64_t id, bool wroteNothing = false);
    static QByteArray forgetFrame(uint64_t readsAs);
    // Every save whose frame is whole; a torn or damaged frame is left out.
    // `wholeId`, when not 0, names a record read whole whatever the detail.
    static Contents read(QByteArrayView file, Detail detail = Detail::Whole, uint64_t wholeId = 0);
    // The outline read through `fetch`, which puts the bytes [at, at + length)
    // of the file into *bytes (false when it cannot: then nothing): frame by
    // frame, so that a journal of many large saves is never held whole.
    // From a frame that is not whole on, the whole file is read as read()
    // reads it, so that both agree on every file.
    using Fetch = std::function<bool(qsizetype at, qsizetype length, QByteArray* bytes)>;
    static std::optional<Contents> readOutline(qsizetype fileSize, const Fetch& fetch,
                                               Detail detail = Detail::Outline, uint64_t wholeId = 0);

    static uint32_t crc32(QByteArrayView bytes, uint32_t crc = 0);

private:
    static QByteArray makeFrame(const QByteArray& payload);
};

} // namespace chronoscribe
