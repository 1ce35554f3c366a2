#pragma once

#include "engines/MultiFileEngine.h"
#include "saving/SavePlan.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace chronoscribe {

// A chunk's photos and plan as they wait for the journal's record to be on
// disk, packed: a shift of a hundred thousand photos keeps every chunk's
// plan so that no photo is read twice, and the photos as read (their items,
// structures and readings) would take several kilobytes each. Kept per photo
// is only what the writing and the telling need: its path, its dates before
// and after the change, and its plan (each file's identity, size and spans,
// old bytes for the check before writing and new bytes, the files given
// new bytes as a whole). Unpacked, the items are photos of their own that
// hold just those, with no structure: a plan over them writes, checks and
// tells as the first one would have.
class KeptChunk {
public:
    using ItemList = MultiFileEngine::ItemList;

    // The plan's items are among the chunk's.
    KeptChunk(const ItemList& items, const std::vector<DateStrings>& before, SavePlan plan);

    void unpack(ItemList* items, std::vector<DateStrings>* before, SavePlan* plan) const;

private:
    SaveOptions m_options;
    std::vector<QString> m_paths;          // by item
    std::vector<uint32_t> m_planItems;     // each plan item's place among the items
    std::vector<JournalPhoto> m_rewrites;  // records of files given new bytes as a whole
    std::vector<QString> m_texts;          // refusals and paths other than a photo's own
    QByteArray m_bytes;                    // the items' dates, then the plan's photos
};

} // namespace chronoscribe
