#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// A rewrite of a file as pieces of the original replaced by new bytes, all
// else copied: what the journal keeps to restore the original byte for byte
// (the pieces it replaced, and how long their replacements are), without
// holding the whole file.
struct ByteSplice {
    uint64_t offset = 0; // in the original
    QByteArray original; // the bytes of the original it replaces (empty for an insertion)
    QByteArray replacement;

    bool operator==(const ByteSplice&) const = default;
};

// What undo needs of one splice: the original piece and the length of what
// replaced it.
struct ReplacedRange {
    uint64_t offset = 0; // in the original
    QByteArray original;
    uint64_t newLength = 0;
};

namespace ByteSplices {
// The rewritten file; nullopt when the splices overlap, are out of order or
// do not match the original.
std::optional<QByteArray> apply(QByteArrayView original, const std::vector<ByteSplice>& splices);
std::vector<ReplacedRange> replacedRanges(const std::vector<ByteSplice>& splices);
// The original again from the rewritten file; nullopt when the file does not
// have the length the ranges give it (it is then not the rewrite).
std::optional<QByteArray> restore(QByteArrayView rewritten, const std::vector<ReplacedRange>& ranges);
} // namespace ByteSplices

} // namespace chronoscribe
