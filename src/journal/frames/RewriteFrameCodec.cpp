/*
 * Packs a rewritten photo or sidecar into payload bytes and checks such bytes back into a
 * JournalPhoto. Both directions walk the fields in one fixed order and with the same integer
 * widths, so a change to either must be made in both. Reading begins after the kind byte and the
 * save's id, which the caller has already consumed.
 */
#include "journal/frames/RewriteFrameCodec.h"

#include "journal/frames/FrameKind.h"
#include "journal/frames/PayloadReader.h"
#include "journal/frames/PayloadWriter.h"

namespace chronoscribe {

namespace {
// An offset and the lengths of two empty texts, 16 bytes: with 40 bytes left, a count of 3 fails
// before any splice is read.
constexpr qsizetype minSpliceLength = 8 + 4 + 4;
}

QByteArray RewriteFrameCodec::body(const JournalPhoto& photo)
{
    // The photo must hold a rewrite; this is not checked.
    const JournalRewrite& rewrite = *photo.rewrite;
    PayloadWriter out;
    out.number(rewrite.sidecar ? FrameKind::sidecarRewritten : FrameKind::photoRewritten);
    out.text(photo.path);
    out.number(photo.device);
    out.number(photo.inode);
    out.number(photo.size);
    out.number(photo.mtimeNs);
    out.number(uint8_t((rewrite.created ? FrameKind::rewriteCreated : 0)
                       | (rewrite.removed ? FrameKind::rewriteRemoved : 0)));
    out.number(rewrite.newSize);
    out.number(uint32_t(rewrite.splices.size()));
    for (const ByteSplice& splice : rewrite.splices) {
        out.number(splice.offset);
        out.text(splice.original);
        out.text(splice.replacement);
    }
    return out.bytes;
}

bool RewriteFrameCodec::read(PayloadReader& in, bool sidecar, JournalPhoto* photo, uint64_t* keptBytes,
                             QByteArray* path)
{
    JournalPhoto read;
    read.path = in.text().toByteArray();
    read.device = in.number<uint64_t>();
    read.inode = in.number<uint64_t>();
    read.size = in.number<uint64_t>();
    read.mtimeNs = in.number<int64_t>();
    const uint8_t flags = in.number<uint8_t>();
    JournalRewrite rewrite;
    rewrite.sidecar = sidecar;
    rewrite.created = flags & FrameKind::rewriteCreated;
    rewrite.removed = flags & FrameKind::rewriteRemoved;
    rewrite.newSize = in.number<uint64_t>();
    const uint32_t splices = in.count(minSpliceLength);
    // `end` is how far the file before is accounted for, `after` the new length so far. With size
    // 100, a splice at 10 turning 4 bytes into 6 gives end 14 and after 16; the tail of 86 makes
    // newSize 102.
    uint64_t end = 0, after = 0;
    for (uint32_t i = 0; i < splices && in.ok(); ++i) {
        ByteSplice splice;
        splice.offset = in.number<uint64_t>();
        splice.original = in.text().toByteArray();
        splice.replacement = in.text().toByteArray();
        const auto length = uint64_t(splice.original.size());
        // Subtracting from the size, rather than adding offset and length, cannot overflow.
        // Splices may touch but not overlap.
        if (splice.offset < end || splice.offset > read.size || length > read.size - splice.offset)
            return false;
        after += splice.offset - end + uint64_t(splice.replacement.size());
        end = splice.offset + length;
        rewrite.splices.push_back(std::move(splice));
    }
    if (!in.ok() || !in.atEnd() || (flags & ~(FrameKind::rewriteCreated | FrameKind::rewriteRemoved)) != 0
        || read.path.isEmpty() || read.path.contains('\0') || after + (read.size - end) != rewrite.newSize
        || (rewrite.created && read.size != 0) || (rewrite.removed && rewrite.newSize != 0))
        return false;
    *keptBytes = rewrite.keptBytes();
    *path = read.path;
    // The outputs are written only once every check has passed, and keptBytes is taken before the
    // rewrite is moved away.
    if (photo) {
        read.rewrite = std::move(rewrite);
        *photo = std::move(read);
    }
    return true;
}

} // namespace chronoscribe
