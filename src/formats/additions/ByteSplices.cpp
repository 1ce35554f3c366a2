/*
 * Applies a list of replacements to a byte string and reverses them later. Both directions walk
 * forward once, copying the unchanged stretch before each piece and then the piece itself, so the
 * lists must be sorted by offset.
 */
#include "formats/additions/ByteSplices.h"

namespace chronoscribe::ByteSplices {

std::optional<QByteArray> apply(QByteArrayView original, const std::vector<ByteSplice>& splices)
{
    QByteArray out;
    uint64_t copied = 0;
    const auto size = uint64_t(original.size());
    for (const auto& splice : splices) {
        const auto length = uint64_t(splice.original.size());
        // The offset is compared with size before the subtraction, which therefore cannot wrap. An
        // offset equal to copied is allowed: adjoining splices work, and insertions at one place
        // keep their list order.
        if (splice.offset < copied || splice.offset > size || length > size - splice.offset
            || original.sliced(qsizetype(splice.offset), qsizetype(length)) != splice.original)
            return std::nullopt;
        out += original.sliced(qsizetype(copied), qsizetype(splice.offset - copied));
        out += splice.replacement;
        copied = splice.offset + length;
    }
    out += original.sliced(qsizetype(copied));
    return out;
}

std::vector<ReplacedRange> replacedRanges(const std::vector<ByteSplice>& splices)
{
    std::vector<ReplacedRange> ranges;
    ranges.reserve(splices.size());
    for (const auto& splice : splices)
        ranges.push_back({splice.offset, splice.original, uint64_t(splice.replacement.size())});
    return ranges;
}

std::optional<QByteArray> restore(QByteArrayView rewritten, const std::vector<ReplacedRange>& ranges)
{
    QByteArray out;
    // Positions in the rewritten file run ahead of (or behind) those of the
    // original by what the earlier ranges grew.
    uint64_t originalCopied = 0;
    uint64_t at = 0;
    const auto size = uint64_t(rewritten.size());
    for (const auto& range : ranges) {
        if (range.offset < originalCopied)
            return std::nullopt;
        const uint64_t unchanged = range.offset - originalCopied;
        // Tested by subtracting from what is left, so huge values cannot overflow a sum. The
        // replaced bytes themselves are not compared.
        if (unchanged > size - at || range.newLength > size - at - unchanged)
            return std::nullopt;
        out += rewritten.sliced(qsizetype(at), qsizetype(unchanged));
        out += range.original;
        // With offset 10, two original bytes and newLength 5, at moves to 15 and originalCopied to
        // 12.
        at += unchanged + range.newLength;
        originalCopied = range.offset + uint64_t(range.original.size());
    }
    out += rewritten.sliced(qsizetype(at));
    return out;
}

} // namespace chronoscribe::ByteSplices
