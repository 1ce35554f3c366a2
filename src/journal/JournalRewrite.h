#pragma once

#include "formats/additions/ByteSplices.h"

#include <cstdint>
#include <vector>

namespace chronoscribe {

// A file a save gives new bytes as a whole, by a new file renamed over it,
// rather than in place: a photo that gains the dates it lacks, or a sidecar
// made or extended. The journal keeps the pieces of the file before the save
// that the new bytes replace, with what replaced them, so that undo and
// recovery can make either state from the other byte for byte without
// holding a whole photo.
struct JournalRewrite {
    bool sidecar = false; // an XMP sidecar rather than a photo
    bool created = false; // no file was there before: going back removes it
    bool removed = false; // no file is there after: going forward removes it
    uint64_t newSize = 0; // the file's length after the save
    // In order, offsets in the file before the save; a made file is one
    // insertion at 0, a removed one the whole file replaced by nothing.
    std::vector<ByteSplice> splices;

    // The bytes the journal keeps of it.
    uint64_t keptBytes() const;
    // The rewrite that goes back: offsets in the file after the save, its
    // pieces replaced by those of before.
    JournalRewrite reversed(uint64_t oldSize) const;
    // Where each splice's replacement lies in the file after the save.
    std::vector<uint64_t> newOffsets() const;

    // The splices from one whole file to another: one piece, between their
    // common beginning and end.
    static std::vector<ByteSplice> between(QByteArrayView before, QByteArrayView after);

    bool operator==(const JournalRewrite&) const = default;
};

} // namespace chronoscribe
