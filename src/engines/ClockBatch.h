#pragma once

#include "clock/PhotoClockChange.h"
#include "clock/PhotoClockFacts.h"
#include "engines/MultiFileEngine.h"

#include <vector>

namespace chronoscribe {

// Clock corrections over the photos of a change engine: what they read of
// each photo, the change they make, and the edit flags a selection sets.
class ClockBatch {
public:
    using ItemList = MultiFileEngine::ItemList;

    // The facts of a photo as it stands in its window: its current
    // DateTimeOriginal and the offset text it waits to get, if any.
    static PhotoClockFacts factsOf(const PhotoItem& item);
    static std::vector<PhotoClockFacts> factsOf(const ItemList& items);

    // The interval and offset text of each photo; an offset text is left out
    // when every offset tag of the photo already reads it or none can be
    // rewritten, so that no photo is saved for nothing.
    static ItemIntervals intervalsOf(const std::vector<PhotoClockChange>& photos, const MultiFileEngine& engine);

    // The text to give the photo's offset tags: the new one when it changes
    // any of them or the photo has none (it gains them as it is saved; a
    // movie only when its text dates name a zone), else null (what the
    // file holds).
    static QString offsetTextToWrite(const ImageFile& photo, const QString& newText);

    // The edit flag on exactly for the selected photos, or for every photo
    // of a camera that took one of them. A photo without dates stays off.
    static void checkOnly(const ItemList& items, const ItemList& selected);
    static void checkSameCamera(const ItemList& items, const ItemList& selected);
};

} // namespace chronoscribe
