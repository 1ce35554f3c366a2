/*
 * Turns a change of Exif dates into the byte spans to write for a photo's date twins, and into old
 * and new texts for a listing. Both uses share rewriteOf, which decides whether a twin follows the
 * new Exif value, the recorded moves or nothing. For a save, spans then drops rewrites that do not
 * fit the file and works out the digests last, from the twin spans it has accepted. sourceAt goes
 * the other way, from a file offset to a label.
 */
#include "changes/TwinPlan.h"

#include "formats/twins/PhotoTwins.h"

#include <QFileInfo>

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr qsizetype dateLength = 19;
// No date text a program writes is this long; a longer one (thousands of
// fraction digits in a crafted packet) is left rather than carried whole
// through the save and its journal.
constexpr uint64_t maxSpanLength = 256;

QString exifText(const QString& text)
{
    return text.isNull() ? text : text.left(dateLength);
}

// Ranges are half-open, so neighbours that touch do not overlap: 8 bytes at 100 end before 108.
bool overlaps(uint64_t offset, uint64_t length, uint64_t otherOffset, uint64_t otherLength)
{
    return offset < otherOffset + otherLength && otherOffset < offset + length;
}

// Every span of the rewrite lies in the file and clear of what is planned
// already and of the structure's entry records (12 bytes each).
bool fits(const TwinRewriter::Rewrite& rewrite, uint64_t fileSize, const std::vector<DateSpan>& taken,
          const std::vector<uint64_t>& entryRecords)
{
    // One failing span rejects the whole rewrite, so a twin made of two spans is never planned by
    // halves.
    return std::all_of(rewrite.spans.begin(), rewrite.spans.end(), [&](const TwinRewriter::Span& span) {
        const uint64_t length = uint64_t(span.oldBytes.size());
        // The offset is compared before the subtraction, which could otherwise wrap. In a file of
        // 1000 bytes, 8 bytes at 996 are refused because only 4 remain.
        if (length > maxSpanLength || span.offset > fileSize || length > fileSize - span.offset)
            return false;
        const bool clearOfSpans = std::none_of(taken.begin(), taken.end(), [&](const DateSpan& other) {
            return overlaps(span.offset, length, other.offset, uint64_t(other.oldBytes.size()));
        });
        const bool clearOfRecords = std::none_of(entryRecords.begin(), entryRecords.end(), [&](uint64_t record) {
            return overlaps(span.offset, length, record, 12);
        });
        return clearOfSpans && clearOfRecords;
    });
}
}

// A rewrite leaves out a span it does not change, so an IPTC span is told by
// its length: a date is CCYYMMDD, a time HHMMSS with or without its zone.
SpanKind TwinPlan::kindOf(const DateTwin& twin, const QByteArray& oldBytes)
{
    if (twin.source != DateTwin::Source::Iptc)
        return SpanKind::XmpDate;
    return oldBytes.size() == 8 ? SpanKind::IptcDate : SpanKind::IptcTime;
}

// A new text as the twin's value reads: IPTC date and time apart.
QString TwinPlan::shownText(const DateTwin& twin, const QByteArray& text)
{
    QStringList parts;
    qsizetype at = 0;
    for (const DateTwin::Span& span : twin.spans) {
        // Spans are sized in bytes, the text in characters: 16 bytes of two-byte units take 8
        // characters. IPTC spans of 8 and 6 bytes turn "20240102130500" into "20240102 130500".
        const qsizetype characters = span.oldBytes.size() / twin.unitBytes();
        parts << QString::fromLatin1(text.mid(at, characters));
        at += characters;
    }
    return twin.spans.size() > 1 ? parts.join(QLatin1Char(' ')) : QString::fromLatin1(text);
}

TwinRewriter::Rewrite TwinPlan::rewriteOf(const DateTwin& twin, const DateStrings& before, const DateStrings& after,
                                          const TwinMoves& moves, const std::optional<ZoneChange>& zones)
{
    // An index outside the table must not reach the arrays below. followExifDate still gives the
    // outcome, NeverChanged for a NoDate twin.
    if (twin.followedDate < 0 || twin.followedDate >= Dates::Count)
        return TwinRewriter::followExifDate(twin, {}, {});
    const size_t own = size_t(twin.followedDate);
    // Tested before `after`: where the photo had no such date, a value in `after` is ignored and
    // only the moves count.
    if (before[own].isNull())
        return TwinRewriter::follow(twin, moves.of(twin.followedDate));
    if (!after[own].isNull())
        return TwinRewriter::followExifDate(twin, exifText(before[own]), exifText(after[own]), zones);
    // No writability test has run on this path, so the twin may have no form to take a text from.
    return {TwinRewriter::Outcome::Unchanged, {}, twin.form ? twin.form->text() : QByteArray()};
}

std::vector<DateSpan>
TwinPlan::spans(const std::vector<DateTwin>& twins, const std::vector<IptcDateReader::Digest>& digests,
                const DateStrings& before, const DateStrings& after, const TwinMoves& moves, uint64_t fileSize,
                const std::vector<DateSpan>& taken, const std::vector<uint64_t>& entryRecords,
                const std::optional<ZoneChange>& zones)
{
    // Starting from `taken` lets one list serve every overlap test. Each accepted twin joins it,
    // so of two overlapping twins the earlier in `twins` wins.
    std::vector<DateSpan> planned = taken;
    std::vector<TwinRewriter::Span> written;
    for (const DateTwin& twin : twins) {
        const TwinRewriter::Rewrite rewrite = rewriteOf(twin, before, after, moves, zones);
        if (rewrite.outcome != TwinRewriter::Outcome::Changed || !fits(rewrite, fileSize, planned, entryRecords))
            continue;
        for (const TwinRewriter::Span& span : rewrite.spans) {
            planned.push_back(
                {span.offset, span.oldBytes, span.newBytes, twin.followedDate, kindOf(twin, span.oldBytes)});
            written.push_back(span);
        }
    }
    // Digests wait until the twins are settled, because each sum must cover the bytes that will be
    // written. A twin left out above is not in `written` and so does not alter a sum.
    for (const IptcDateReader::Digest& digest : digests) {
        const std::vector<TwinRewriter::Span> digestSpans = TwinRewriter::digestSpans(digest, written);
        if (digestSpans.empty())
            continue;
        // Every copy or none: a digest true in one place and stale in another
        // would be worse than one left stale.
        TwinRewriter::Rewrite rewrite{TwinRewriter::Outcome::Changed, digestSpans, {}};
        if (!fits(rewrite, fileSize, planned, entryRecords))
            continue;
        // A digest can cover several dates, yet a span carries one date index, so digests are
        // entered under Dates::Original.
        for (const TwinRewriter::Span& span : digestSpans)
            planned.push_back({span.offset, span.oldBytes, span.newBytes, Dates::Original,
                               digest.hexText ? SpanKind::HexDigest : SpanKind::Digest});
    }
    // Spans were only appended, so skipping the first taken.size() leaves just the new ones: 3
    // taken and 7 planned return 4.
    return {planned.begin() + qsizetype(taken.size()), planned.end()};
}

std::vector<TwinPlan::Following> TwinPlan::following(const PhotoTwins& twins, int date, const DateStrings& before,
                                                     const DateStrings& after, const TwinMoves& moves)
{
    std::vector<Following> list;
    auto add = [&](const DateTwin& twin, const QString& source) {
        if (twin.followedDate == date)
            list.push_back(followingOf(twin, source, before, after, moves));
    };
    for (const DateTwin& twin : twins.twins)
        add(twin, sourceOf(twin));
    for (const PhotoTwins::Sidecar& sidecar : twins.sidecars) {
        for (const DateTwin& twin : sidecar.twins)
            add(twin, twin.titleWith(QFileInfo(sidecar.path).fileName()));
    }
    return list;
}

TwinPlan::Following TwinPlan::followingOf(const DateTwin& twin, const QString& source, const DateStrings& before,
                                          const DateStrings& after, const TwinMoves& moves)
{
    const TwinRewriter::Rewrite rewrite = rewriteOf(twin, before, after, moves);
    const bool changed = rewrite.outcome == TwinRewriter::Outcome::Changed;
    // NeverChanged is not counted as left, since such a twin has no date to follow.
    const bool left = rewrite.outcome == TwinRewriter::Outcome::NotWritable
        || rewrite.outcome == TwinRewriter::Outcome::OutOfRange;
    // Refused rewrites carry an empty newText, so the twin's present value is shown unless the
    // outcome is Changed.
    return {source, twin.value, changed ? shownText(twin, rewrite.newText) : twin.value, left};
}

QString TwinPlan::sourceOf(const DateTwin& twin)
{
    return twin.titleWith(DateTwin::sourceName(twin.source));
}

QString TwinPlan::sourceAt(const std::vector<DateTwin>& twins, const std::vector<IptcDateReader::Digest>& digests,
                           uint64_t offset)
{
    for (const DateTwin& twin : twins) {
        for (const DateTwin::Span& span : twin.spans) {
            // Any byte inside a span finds its twin, so 8 bytes at 500 answer to 500 through 507.
            // Digests below match only at their first byte.
            if (offset >= span.offset && offset < span.offset + uint64_t(span.oldBytes.size()))
                return sourceOf(twin);
        }
    }
    for (const IptcDateReader::Digest& digest : digests) {
        const bool copy = std::find(digest.digestCopies.begin(), digest.digestCopies.end(), offset)
            != digest.digestCopies.end();
        if (offset == digest.digestOffset || copy)
            return digest.hexText ? QStringLiteral("extended XMP GUID") : QStringLiteral("IPTC digest");
    }
    return {};
}

} // namespace chronoscribe
