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
//   u8 5 = more of a begun save: u64 id, u8 part, and for
//     part 1, what its spans hold, appended with its begun frame: u32 n,
//        n bytes, one SpanKind for each span of the record in its order,
//        photo after photo. A record without one (an older journal, or a
//        damaged one) has spans of no recorded kind; one whose count
//        differs from the record's spans has spans of none (SpanKind::Unfit).
//     part 2, the files it wrote, for a save stopped part-way (cancelled):
//        u32 photos (as photoCount counts them), u32 n, n bytes, 1 for each
//        file of the record it may have written, 0 for one left as it was,
//        those of the begun frame first, then those of its frames of kinds
//        6 and 7. The record is read as one of the files written alone; a count that
//        differs from the record's files leaves it whole.
//   u8 6 = photo of a save given new bytes as a whole (a new file renamed
//        over it, for dates it lacked); u8 7 = the same for an XMP sidecar
//        made, extended or removed. Both follow their save's begun frame in
//        the same append, before anything of the save is written:
//        u64 id of the save, u32 n + n bytes path, u64 device, u64 inode,
//        u64 size, i64 mtime (ns) of the file before (all 0 for one the save
//        makes), u8 flags (1 = no file before, 2 = no file after), u64 size
//        after, u32 splices, and per splice, in order within the file
//        before: u64 offset, u32 n + n bytes replaced, u32 m + m bytes that
//        replace them. Older readers take these frames as damage.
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
// forget names what it reads as. A damaged frame that reads as kind 5 of a
// whole record before it is settled too: its record speaks for itself.
// A 19-byte date in place thus takes 48 bytes and a byte for its kind, plus
// the photo's share of 40 bytes and its path. A damaged frame of kind 5 costs
// its record no more than what the frame adds: its spans' kinds (the record
// is then undone as one of an older journal) or the files left out of it.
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
        QByteArray kinds; // one for each span, as the frame of kind 5 holds them
        // The photos given new bytes as a whole: each a frame of its own
        // once the save's id is known (rewriteFrames).
        std::vector<QByteArray> rewrites;
        bool empty() const { return count == 0 && rewrites.empty(); }
        void append(const JournalPhoto& photo);
        void append(const std::vector<JournalPhoto>& photos);
    };

    // Shown each photo of each save read, whatever the detail, for a reader
    // that wants from the photos no more than it keeps (what Saved Changes
    // lists): the record holds its own fields, without photos, and the photo
    // all but its spans; a file rewritten whole (a photo or sidecar that
    // gained dates) is shown too, and a file a save renamed under its old and
    // its new name. A photo may be shown again when the reading starts
    // over from a damaged frame, and a save stopped part-way shows every
    // photo it meant to write (JournalRecord::writtenInPart).
    using PhotoVisitor = std::function<void(const JournalRecord& record, const JournalPhoto& photo)>;

    static QByteArray header();
    // The same frame for the record's fields and these photos (the record's
    // own are not read), in two pieces to be written one after the other:
    // the returned head, then photos.bytes, which is not copied.
    static QByteArray beginFrameHead(const JournalRecord& record, const PhotoBytes& photos);
    // The frames of the photos' rewritten files, to follow the begun frame
    // of save `id` in the same append.
    static QByteArray rewriteFrames(uint64_t id, const PhotoBytes& photos);
    static QByteArray finishFrame(uint64_t id, bool wroteNothing = false);
    static QByteArray forgetFrame(uint64_t readsAs);
    // The frame of kind 5 for these kinds; empty when no span has a kind.
    static QByteArray spanKindsFrame(uint64_t id, const QByteArray& kinds);
    // The frame of kind 5 that keeps of the record only the files written,
    // which make `photos` photos.
    static QByteArray writtenFrame(uint64_t id, int photos, const std::vector<bool>& written);
    // The begun frame of the record and the frames that follow it.
    static QByteArray recordFrames(const JournalRecord& record);
    // What follows a begun frame in its append: the frame of its span kinds
    // and those of the files it rewrites whole.
    static QByteArray followingFrames(uint64_t id, const PhotoBytes& photos);
    // Every save whose frame is whole; a torn or damaged frame is left out.
    // `wholeId`, when not 0, names a record read whole whatever the detail.
    static Contents read(QByteArrayView file, Detail detail = Detail::Whole, uint64_t wholeId = 0,
                         const PhotoVisitor& visitor = {});
    // The outline read through `fetch`, which puts the bytes [at, at + length)
    // of the file into *bytes (false when it cannot: then nothing): frame by
    // frame, so that a journal of many large saves is never held whole.
    // From a frame that is not whole on, the whole file is read as read()
    // reads it, so that both agree on every file.
    using Fetch = std::function<bool(qsizetype at, qsizetype length, QByteArray* bytes)>;
    static std::optional<Contents> readOutline(qsizetype fileSize, const Fetch& fetch,
                                               Detail detail = Detail::Outline, uint64_t wholeId = 0,
                                               const PhotoVisitor& visitor = {});

    static uint32_t crc32(QByteArrayView bytes, uint32_t crc = 0);

private:
    static QByteArray makeFrame(const QByteArray& payload);
};

} // namespace chronoscribe
