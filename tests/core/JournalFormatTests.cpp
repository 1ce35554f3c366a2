/*
 * Checks that journal files read back as written and that broken bytes cost no more than the frame
 * they sit in. The tests build files in memory from a header, record frames and finish frames,
 * then cut, flip or patch them before reading. sampleRecord supplies the contents, while frameOf
 * and payloadOf let a test put a wrong payload behind a checksum that holds. Each test also calls
 * expectOutlineAgrees, so the full reading, the outline taken in memory and the outline read piece
 * by piece have to give the same result.
 */
#include "journal/JournalFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace chronoscribe;

namespace {
// The id is also added to the time, so samples with different ids differ in both. With photos at 0
// the record has an empty photo list, which must read back too.
JournalRecord sampleRecord(uint64_t id, int photos = 2)
{
    JournalRecord record;
    record.id = id;
    record.timeMs = 1766070000000 + int64_t(id);
    record.command = QStringLiteral("shift 0:0:0 1:0:0 – ü");
    for (int p = 0; p < photos; ++p) {
        JournalPhoto photo;
        // Not UTF-8: a path is whatever bytes the filesystem holds.
        photo.path = QByteArray("/photos/caf\xe9-") + QByteArray::number(p) + ".jpg";
        photo.device = 0x0803;
        photo.inode = 1234567 + uint64_t(p);
        photo.size = 65536;
        // Above 2^53, so a detour through a double would lose the last digits.
        photo.mtimeNs = 1766069999123456789;
        photo.spans = {{100, "2008:05:30 15:56:01", "2008:05:30 16:56:01"},
                       {300, "2008:07:31 10:38:11", "2008:07:31 11:38:11"}};
        record.photos.push_back(photo);
    }
    return record;
}

// A frame around any payload, with a checksum that holds.
QByteArray frameOf(const QByteArray& payload)
{
    // Least significant byte first: a payload of 300 bytes, 0x012C, gives 2C 01 00 00.
    QByteArray length(4, '\0');
    for (int i = 0; i < 4; ++i)
        length[i] = char(uint32_t(payload.size()) >> (8 * i));
    QByteArray crc(4, '\0');
    // The checksum runs over the length bytes and then on over the payload, the first sum seeding
    // the second. A changed length therefore breaks it just as a changed payload does.
    const uint32_t sum = JournalFormat::crc32(payload, JournalFormat::crc32(length));
    for (int i = 0; i < 4; ++i)
        crc[i] = char(sum >> (8 * i));
    return "CSJR" + length + crc + payload;
}

// Drops the marker, length and checksum from the front. It expects a single frame: the bytes of
// any frame after it would stay in the result.
QByteArray payloadOf(const QByteArray& frame)
{
    return frame.mid(JournalFormat::frameHeaderLength);
}

// Appending reads only an outline of the journal, frame by frame from the
// file; were it to take a frame the whole reading leaves out, or the other
// way round, a save could get an id already given or be appended after
// damage the reading stops at. The longest piece the frame by frame reading
// took of the file comes back.
qsizetype expectOutlineAgrees(const QByteArray& file, const std::string& what)
{
    // An outline carries no photos, so they are cleared here before the comparison; the rest of
    // each record has to match.
    auto whole = JournalFormat::read(file);
    for (JournalRecord& record : whole.records)
        record.photos.clear();
    qsizetype longest = 0;
    const auto streamed = JournalFormat::readOutline(file.size(),
                                                     [&](qsizetype at, qsizetype length, QByteArray* bytes) {
                                                         // QByteArray::mid would quietly return a shorter
                                                         // piece past the end, so a request outside the file
                                                         // is refused here and reported as a failure below.
                                                         if (at < 0 || length < 0 || at + length > file.size())
                                                             return false;
                                                         longest = std::max(longest, length);
                                                         *bytes = file.mid(at, length);
                                                         return true;
                                                     });
    if (!streamed) {
        ADD_FAILURE() << what << ": the frame by frame reading asked for bytes the file does not have";
        return longest;
    }
    for (const auto& outline : {JournalFormat::read(file, JournalFormat::Detail::Outline), *streamed}) {
        EXPECT_EQ(outline.headerValid, whole.headerValid) << what;
        EXPECT_EQ(outline.records, whole.records) << what;
        EXPECT_EQ(outline.validEnd, whole.validEnd) << what;
        EXPECT_EQ(outline.damagedFrames, whole.damagedFrames) << what;
    }
    return longest;
}
}

TEST(JournalFormat, RecordsReadBackAsWrittenWithTheirFinishes)
{
    // The second record has no photos and gets no finish frame: the third one's resolves of 2 is
    // what finishes it. The third stays unfinished, since nothing names it.
    JournalRecord first = sampleRecord(1), second = sampleRecord(2, 0), resolving = sampleRecord(3, 1);
    resolving.resolves = 2;
    const QByteArray file = JournalFormat::header() + JournalFormat::recordFrames(first)
        + JournalFormat::recordFrames(second) + JournalFormat::finishFrame(1) + JournalFormat::recordFrames(resolving);
    const auto contents = JournalFormat::read(file);
    ASSERT_TRUE(contents.headerValid);
    EXPECT_EQ(contents.validEnd, file.size());
    EXPECT_EQ(contents.damagedFrames, 0);
    first.finished = true;
    second.finished = true; // resolved by the third
    ASSERT_EQ(contents.records.size(), 3u);
    EXPECT_EQ(contents.records[0], first);
    EXPECT_EQ(contents.records[1], second);
    EXPECT_EQ(contents.records[2], resolving);
    // A sound journal is read a frame at a time, never whole.
    EXPECT_EQ(expectOutlineAgrees(file, "whole file"), JournalFormat::recordFrames(first).size());
    EXPECT_EQ(JournalFormat::crc32("123456789"), 0xCBF43926u) << "the standard check value";
}

TEST(JournalFormat, ATornLastFrameIsLeftOutAtEveryLength)
{
    const QByteArray whole = JournalFormat::header() + JournalFormat::recordFrames(sampleRecord(1));
    // The cuts run from nothing to one byte short of the whole frame. The finish names save 1, so
    // a torn one that still took effect would show up as finished.
    for (const QByteArray& last : {JournalFormat::recordFrames(sampleRecord(2)), JournalFormat::finishFrame(1)}) {
        for (qsizetype cut = 0; cut < last.size(); ++cut) {
            const auto contents = JournalFormat::read(whole + last.left(cut));
            ASSERT_EQ(contents.records.size(), 1u) << cut;
            EXPECT_FALSE(contents.records[0].finished) << cut;
            EXPECT_EQ(contents.validEnd, whole.size()) << cut;
            expectOutlineAgrees(whole + last.left(cut), "cut at " + std::to_string(cut));
        }
    }
}

TEST(JournalFormat, ADamagedFrameCostsOnlyItselfWhereverTheDamageIs)
{
    const QByteArray first = JournalFormat::recordFrames(sampleRecord(1));
    const QByteArray rest = JournalFormat::recordFrames(sampleRecord(2)) + JournalFormat::finishFrame(2);
    // The flip visits the marker, length, checksum and payload in turn. Even when the length can't
    // be used to step over the frame, the second record and its finish have to be found.
    for (qsizetype at = 0; at < first.size(); ++at) {
        QByteArray file = JournalFormat::header() + first + rest;
        file[JournalFormat::headerLength + at] = char(file[JournalFormat::headerLength + at] ^ 0x10);
        const auto contents = JournalFormat::read(file);
        ASSERT_EQ(contents.records.size(), 1u) << at;
        EXPECT_EQ(contents.records[0].id, 2u) << at;
        EXPECT_TRUE(contents.records[0].finished) << at;
        EXPECT_EQ(contents.damagedFrames, 1) << at;
        // Unlike a torn tail, damage followed by sound frames doesn't hold validEnd back.
        EXPECT_EQ(contents.validEnd, file.size()) << at;
        expectOutlineAgrees(file, "damage at " + std::to_string(at));
    }
}

// Frames whose checksum holds but whose contents no writer makes: each is
// left out, and none makes the reader reserve what the payload cannot hold.
TEST(JournalFormat, ImpossiblePayloadsAreLeftOut)
{
    const QByteArray good = payloadOf(JournalFormat::recordFrames(sampleRecord(7, 1)));
    // Offsets into the payload of one photo with two spans, as laid out.
    const qsizetype commandLength = 1 + 8 + 8 + 8, photoCount = commandLength + 4 + good.mid(commandLength, 1).at(0);
    // The 18 is the sample path's length: 13 bytes up to the dash, one digit and four for the
    // extension. Changing that path in sampleRecord moves the offsets after it.
    const qsizetype pathLength = photoCount + 4, pathEnd = pathLength + 4 + 18;
    // Device, inode, size and modification time take 8 bytes each, hence 32. A span begins with an
    // 8-byte offset, so its 2-byte length lies at firstSpan + 8.
    const qsizetype spanCount = pathEnd + 32, firstSpan = spanCount + 4;
    // Works on a copy and overwrites as many bytes as it is given, so the later fields keep their
    // places.
    auto patched = [&](qsizetype at, QByteArray bytes) { return QByteArray(good).replace(at, bytes.size(), bytes); };
    const struct {
        const char* what;
        QByteArray payload;
    } cases[] = {
        {"unknown kind", patched(0, "\x09")},
        {"id 0", patched(1, QByteArray(8, '\0'))},
        {"command longer than the payload", patched(commandLength, "\xff\xff\xff\x7f")},
        {"four billion photos", patched(photoCount, "\xff\xff\xff\xff")},
        {"path longer than the payload", patched(pathLength, "\xff\xff\xff\xff")},
        {"four billion spans", patched(spanCount, "\xff\xff\xff\xff")},
        {"offset at the end of all numbers", patched(firstSpan, QByteArray(8, '\xff'))},
        {"span of length 0", patched(firstSpan + 8, QByteArray(2, '\0'))},
        {"span longer than allowed", patched(firstSpan + 8, "\xff\xff")},
        {"bytes after the record", good + "x"},
        {"record cut short", good.left(good.size() - 1)},
        {"path with a NUL", patched(pathLength + 4, QByteArray(1, '\0'))},
        {"empty path", patched(pathLength, QByteArray(4, '\0'))},
        {"finish without id", "\x02"},
        {"finish with more", QByteArray("\x02") + QByteArray(9, '\1')},
    };
    // A sound record behind the bad frame shows that the reader goes on past it; an empty result
    // could also mean that it gave up.
    const QByteArray after = JournalFormat::recordFrames(sampleRecord(8, 1));
    for (const auto& c : cases) {
        const QByteArray file = JournalFormat::header() + frameOf(c.payload) + after;
        const auto contents = JournalFormat::read(file);
        ASSERT_EQ(contents.records.size(), 1u) << c.what;
        EXPECT_EQ(contents.records[0].id, 8u) << c.what;
        expectOutlineAgrees(file, c.what);
    }
    // Guards the cases above: if frameOf built bad checksums, they would be left out for that
    // reason and still pass.
    EXPECT_EQ(JournalFormat::read(JournalFormat::header() + frameOf(good)).records.size(), 1u)
        << "the unpatched payload reads";
}

TEST(JournalFormat, AFileWithoutTheHeaderHoldsNoSaves)
{
    // The last of these is a sound frame, yet without the header in front it doesn't count.
    for (const QByteArray& file : {QByteArray(), QByteArray("CHSJR"), QByteArray("not a journal at all"),
                                   JournalFormat::recordFrames(sampleRecord(1))}) {
        const auto contents = JournalFormat::read(file);
        EXPECT_FALSE(contents.headerValid);
        EXPECT_TRUE(contents.records.empty());
        expectOutlineAgrees(file, "no header");
    }
}
