/*
 * Turns saves into the journal's frames and reads frames back into records. For writing, photos
 * are first gathered in a PhotoBytes, which keeps photos changed by spans apart from files
 * rewritten whole; the begun frame's head, the photo bytes and the following frames then go out in
 * that order, as recordFrames shows. For reading, FrameBytes finds a frame and a FrameCollector
 * takes its payload and builds the Contents. One reader works on the whole file in memory and
 * steps over damage, the other fetches a frame at a time and hands over to the first as soon as a
 * frame is not whole.
 */
#include "journal/JournalFormat.h"

#include "journal/frames/FrameBytes.h"
#include "journal/frames/FrameCollector.h"
#include "journal/frames/FrameKind.h"
#include "journal/frames/PayloadWriter.h"
#include "journal/frames/RewriteFrameCodec.h"
#include "metadata/Crc32.h"

#include <algorithm>

namespace chronoscribe {

namespace {
// The literal is 9 bytes long with its terminating NUL, so it is used only together with
// headerLength, which cuts it to 8.
constexpr char headerBytes[] = "CHSJRNL\1";
}

uint32_t JournalFormat::crc32(QByteArrayView bytes, uint32_t crc)
{
    return Crc32::update(crc, bytes.data(), size_t(bytes.size()));
}

QByteArray JournalFormat::header()
{
    return QByteArray(headerBytes, headerLength);
}

QByteArray JournalFormat::makeFrame(const QByteArray& payload)
{
    return FrameBytes::upTo(payload, {});
}

void JournalFormat::PhotoBytes::append(const JournalPhoto& photo)
{
    // A rewritten file goes neither into `bytes` nor into `count`: its body waits in `rewrites`
    // until the save's id is known, and the begun frame must not announce a photo it does not
    // hold.
    if (photo.rewrite) {
        rewrites.push_back(RewriteFrameCodec::body(photo));
        return;
    }
    PayloadWriter out;
    // The writer borrows the collected bytes and the second swap gives them back, so that adding a
    // photo does not copy all those before it. Until then `bytes` is empty.
    out.bytes.swap(bytes);
    out.text(photo.path);
    out.number(photo.device);
    out.number(photo.inode);
    out.number(photo.size);
    out.number(photo.mtimeNs);
    out.number(uint32_t(photo.spans.size()));
    for (const DateSpan& span : photo.spans) {
        out.number(span.offset);
        // One length stands for both the old and the new bytes, so the two must be equally long: a
        // 19-byte date takes 8 + 2 + 19 + 19 = 48 bytes here.
        out.number(uint16_t(span.oldBytes.size()));
        out.bytes.append(span.oldBytes);
        out.bytes.append(span.newBytes);
        kinds.append(char(span.kind));
    }
    out.bytes.swap(bytes);
    ++count;
}

void JournalFormat::PhotoBytes::append(const std::vector<JournalPhoto>& photos)
{
    for (const JournalPhoto& photo : photos)
        append(photo);
}

QByteArray JournalFormat::rewriteFrames(uint64_t id, const PhotoBytes& photos)
{
    QByteArray frames;
    for (const QByteArray& body : photos.rewrites) {
        PayloadWriter out;
        // A body is kept as its kind byte followed by the fields after the id. The id goes in
        // between, so a body is never empty here.
        out.bytes.append(body.front());
        out.number(id);
        out.bytes.append(QByteArrayView(body).sliced(1));
        frames += makeFrame(out.bytes);
    }
    return frames;
}

QByteArray JournalFormat::beginFrameHead(const JournalRecord& record, const PhotoBytes& photos)
{
    PayloadWriter out;
    // The kind must agree with whether the rename list follows, since the kind is all that tells a
    // reader to expect one.
    out.number(record.renames.empty() ? FrameKind::begun : FrameKind::begunRenaming);
    out.number(record.id);
    out.number(record.timeMs);
    out.number(record.resolves);
    out.text(record.command.toUtf8());
    if (!record.renames.empty()) {
        out.number(uint32_t(record.renames.size()));
        for (const JournalRename& rename : record.renames) {
            out.text(rename.folder);
            out.text(rename.from);
            out.text(rename.to);
            out.number(rename.device);
            out.number(rename.inode);
        }
    }
    out.number(photos.count);
    // The frame covers both pieces but only its head is returned. Unless exactly these photo bytes
    // are written right after it, the frame's length and checksum do not hold.
    return FrameBytes::upTo(out.bytes, photos.bytes);
}

QByteArray JournalFormat::finishFrame(uint64_t id, bool wroteNothing)
{
    PayloadWriter out;
    out.number(wroteNothing ? FrameKind::finishedEmpty : FrameKind::finished);
    out.number(id);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::forgetFrame(uint64_t readsAs)
{
    PayloadWriter out;
    out.number(FrameKind::forgotten);
    out.number(readsAs);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::spanKindsFrame(uint64_t id, const QByteArray& kinds)
{
    // An empty list passes this test as well, so a save without spans gets no frame of kinds.
    if (std::all_of(kinds.begin(), kinds.end(), [](char kind) { return kind == char(SpanKind::Unrecorded); }))
        return {};
    PayloadWriter out;
    out.number(FrameKind::more);
    out.number(id);
    out.number(FrameKind::partSpanKinds);
    out.text(kinds);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::writtenFrame(uint64_t id, int photos, const std::vector<bool>& written)
{
    QByteArray flags;
    for (const bool file : written)
        flags.append(char(file ? 1 : 0));
    PayloadWriter out;
    out.number(FrameKind::more);
    out.number(id);
    out.number(FrameKind::partWritten);
    // A negative count becomes 0 before the cast; otherwise -1 would be stored as 4294967295.
    out.number(uint32_t(std::max(photos, 0)));
    out.text(flags);
    return makeFrame(out.bytes);
}

QByteArray JournalFormat::recordFrames(const JournalRecord& record)
{
    PhotoBytes photos;
    photos.append(record.photos);
    return beginFrameHead(record, photos) + photos.bytes + followingFrames(record.id, photos);
}

QByteArray JournalFormat::followingFrames(uint64_t id, const PhotoBytes& photos)
{
    return spanKindsFrame(id, photos.kinds) + rewriteFrames(id, photos);
}

bool JournalFormat::Contents::unsettledDamage() const
{
    return std::any_of(damage.begin(), damage.end(), [](const Damage& d) { return !d.settled; });
}

JournalFormat::Contents JournalFormat::read(QByteArrayView file, Detail detail, uint64_t wholeId,
                                            const PhotoVisitor& visitor)
{
    FrameCollector collector(wholeId, visitor);
    Contents& contents = collector.contents;
    // Without the header nothing is searched for frames: headerValid stays false and validEnd
    // stays 0.
    if (file.size() < headerLength || file.first(headerLength) != QByteArrayView(headerBytes, headerLength))
        return contents;
    contents.headerValid = true;
    contents.validEnd = headerLength;
    qsizetype at = headerLength;
    // Where the present run of unreadable bytes began. A run counts as one damaged frame however
    // long it is: with damage at 8 and the next whole frame at 60, `at` walks from 8 to 60 and a
    // single damage at 8 is noted.
    std::optional<qsizetype> skippedFrom;
    while (at < file.size()) {
        const auto frame = FrameBytes::at(file, at);
        if (!frame || !collector.take(frame->payload, detail, at)) {
            // A frame whose checksum holds but whose payload is not one we
            // write is damage too: look for the next frame from the next byte.
            if (!skippedFrom)
                skippedFrom = at;
            ++at;
            continue;
        }
        if (skippedFrom) {
            ++contents.damagedFrames;
            collector.damaged(file, *skippedFrom);
        }
        skippedFrom.reset();
        at = frame->end;
        contents.validEnd = at;
    }
    // A torn tail is not counted, and validEnd stays behind the last whole frame. Other damage at
    // the end is counted, and validEnd moves to the end of the file so that the damaged bytes lie
    // before it.
    if (skippedFrom && !FrameBytes::isTornTail(file, *skippedFrom)) {
        ++contents.damagedFrames;
        collector.damaged(file, *skippedFrom);
        contents.validEnd = file.size();
    }
    return collector.done();
}

std::optional<JournalFormat::Contents> JournalFormat::readOutline(qsizetype fileSize, const Fetch& fetch,
                                                                  Detail detail, uint64_t wholeId,
                                                                  const PhotoVisitor& visitor)
{
    QByteArray bytes;
    // Starts over with a collector of its own, so nothing gathered frame by frame so far is mixed
    // into the result.
    const auto whole = [&]() -> std::optional<Contents> {
        if (!fetch(0, fileSize, &bytes))
            return std::nullopt;
        return read(bytes, detail, wholeId, visitor);
    };
    if (fileSize < headerLength)
        return whole();
    if (!fetch(0, headerLength, &bytes))
        return std::nullopt;
    if (bytes != header())
        return whole();
    FrameCollector collector(wholeId, visitor);
    collector.contents.headerValid = true;
    collector.contents.validEnd = headerLength;
    qsizetype at = headerLength;
    while (at < fileSize) {
        if (fileSize - at < frameHeaderLength)
            return whole();
        if (!fetch(at, frameHeaderLength, &bytes))
            return std::nullopt;
        // The length is checked against the limit and the bytes left before the payload is
        // fetched, so a damaged length cannot ask for a huge read. Subtracting from fileSize also
        // avoids a sum that could overflow.
        const uint32_t length = FrameBytes::littleEndian32(bytes, 4);
        if (bytes.first(4) != QByteArrayView(FrameBytes::magic, 4) || length == 0 || length > maxPayload
            || qsizetype(length) > fileSize - at - frameHeaderLength)
            return whole();
        if (!fetch(at, frameHeaderLength + qsizetype(length), &bytes))
            return std::nullopt;
        const auto frame = FrameBytes::at(bytes, 0);
        if (!frame || !collector.take(frame->payload, detail, at))
            return whole();
        // The frame was parsed from a buffer that starts at it, so its end is relative and is
        // added; read() parses within the whole file and assigns the end instead.
        at += frame->end;
        collector.contents.validEnd = at;
    }
    return collector.done();
}

} // namespace chronoscribe
