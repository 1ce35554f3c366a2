/*
 * Describes a file's new bytes as splices over its old ones, finds such a splice by comparing two
 * versions, and turns a rewrite round so that it can be undone.
 */
#include "journal/JournalRewrite.h"

#include <algorithm>

namespace chronoscribe {

uint64_t JournalRewrite::keptBytes() const
{
    uint64_t bytes = 0;
    for (const ByteSplice& splice : splices)
        bytes += uint64_t(splice.original.size() + splice.replacement.size());
    return bytes;
}

std::vector<uint64_t> JournalRewrite::newOffsets() const
{
    std::vector<uint64_t> offsets;
    offsets.reserve(splices.size());
    int64_t grown = 0;
    for (const ByteSplice& splice : splices) {
        // Earlier splices shift later ones: if one at 10 turns 4 bytes into 6, the next at 50 lies
        // at 52 in the new file. This needs the splices in ascending order.
        offsets.push_back(uint64_t(int64_t(splice.offset) + grown));
        grown += int64_t(splice.replacement.size()) - int64_t(splice.original.size());
    }
    return offsets;
}

JournalRewrite JournalRewrite::reversed(uint64_t oldSize) const
{
    JournalRewrite back;
    back.sidecar = sidecar;
    back.created = removed;
    back.removed = created;
    back.newSize = oldSize;
    // The way back starts from the new file, so its splices need offsets there.
    const std::vector<uint64_t> offsets = newOffsets();
    for (size_t i = 0; i < splices.size(); ++i)
        back.splices.push_back({offsets[i], splices[i].replacement, splices[i].original});
    return back;
}

std::vector<ByteSplice> JournalRewrite::between(QByteArrayView before, QByteArrayView after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    // The tail stops where the head ended, so the two can't overlap: "aa" to "aaa" gives head 2,
    // tail 0 and one "a" inserted at 2.
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    if (head == before.size() && head == after.size())
        return {};
    return {{uint64_t(head), before.sliced(head, before.size() - head - tail).toByteArray(),
             after.sliced(head, after.size() - head - tail).toByteArray()}};
}

} // namespace chronoscribe
