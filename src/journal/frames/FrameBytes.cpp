/*
 * Lays out and checks the journal's frames: magic, length and checksum of the payload, then the
 * payload itself. The checksum runs over the length and the payload but not the magic, and writer
 * and reader must feed it in that order. at() yields a whole frame or nothing; isTornTail() then
 * judges the bytes where no whole frame was found.
 */
#include "journal/frames/FrameBytes.h"

#include "journal/JournalFormat.h"
#include "journal/frames/PayloadWriter.h"

#include <algorithm>

namespace chronoscribe {

// The caller makes sure that four bytes lie at the position. The bytes 2C 01 00 00 read as 300.
// Going through uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher
// ones.
uint32_t FrameBytes::littleEndian32(QByteArrayView bytes, qsizetype at)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= uint32_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

QByteArray FrameBytes::upTo(const QByteArray& first, const QByteArray& second)
{
    PayloadWriter length;
    length.number(uint32_t(first.size() + second.size()));
    PayloadWriter frame;
    frame.bytes.reserve(JournalFormat::frameHeaderLength + first.size());
    frame.bytes.append(magic, 4);
    frame.bytes.append(length.bytes);
    // Each call carries on from the checksum before it, which equals one run over the joined
    // bytes, so the second piece need not be copied. It must follow unchanged, since the length
    // and checksum already count it.
    frame.number(JournalFormat::crc32(second, JournalFormat::crc32(first, JournalFormat::crc32(length.bytes))));
    frame.bytes.append(first);
    return frame.bytes;
}

std::optional<FrameBytes::Frame> FrameBytes::at(QByteArrayView file, qsizetype at)
{
    if (file.size() - at < JournalFormat::frameHeaderLength || file.sliced(at, 4) != QByteArrayView(magic, 4))
        return std::nullopt;
    const uint32_t length = littleEndian32(file, at + 4);
    // A payload holds at least its kind byte, so a length of 0 is no frame. The length is held
    // against the bytes left before anything is sliced by it.
    if (length == 0 || length > JournalFormat::maxPayload
        || qsizetype(length) > file.size() - at - JournalFormat::frameHeaderLength)
        return std::nullopt;
    const QByteArrayView payload = file.sliced(at + JournalFormat::frameHeaderLength, length);
    const uint32_t crc = JournalFormat::crc32(payload, JournalFormat::crc32(file.sliced(at + 4, 4)));
    if (crc != littleEndian32(file, at + 8))
        return std::nullopt;
    // The payload is a view into the file's bytes, which must outlive it; end is where a next
    // frame would start.
    return Frame{payload, at + JournalFormat::frameHeaderLength + qsizetype(length)};
}

// Torn when it is too short for a frame, is all zeros, or says it is longer
// than what is there and does not check out as what is there: no photo is
// written before the append is flushed. Anything else is damage.
bool FrameBytes::isTornTail(QByteArrayView file, qsizetype at)
{
    const qsizetype rest = file.size() - at;
    if (rest < JournalFormat::frameHeaderLength)
        return true;
    const QByteArrayView tail = file.sliced(at);
    // Comes before the test of the magic, which zeros would fail and so count as damage.
    if (std::all_of(tail.begin(), tail.end(), [](char c) { return c == 0; }))
        return true;
    if (tail.first(4) != QByteArrayView(magic, 4))
        return false;
    const qsizetype length = qsizetype(littleEndian32(file, at + 4));
    const qsizetype present = rest - JournalFormat::frameHeaderLength;
    // The bytes the frame claims are all there, so a cut-off append does not explain why it was
    // refused.
    if (length <= present)
        return false;
    // Tries the checksum with the length really present. If the frame claims 300 bytes, 120 are
    // there and the checksum holds for 120, the payload is complete and its length field is what
    // went wrong: damage, not a torn append.
    PayloadWriter presentLength;
    presentLength.number(uint32_t(present));
    const uint32_t crc = JournalFormat::crc32(tail.sliced(JournalFormat::frameHeaderLength),
                                              JournalFormat::crc32(presentLength.bytes));
    return crc != littleEndian32(file, at + 8);
}

} // namespace chronoscribe
