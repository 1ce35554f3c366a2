/*
 * Turns a change engine's photo items into the facts a clock correction is computed from, and
 * turns the computed changes back into per-photo instructions. On the way in, an item's current
 * date and pending offset text override what its file holds. On the way out, changes become maps
 * keyed by path, and offset texts that would alter nothing are filtered out. The selection helpers
 * only set edit flags on the items.
 */
#include "engines/ClockBatch.h"

#include "changes/OffsetTags.h"
#include "changes/ZoneChange.h"
#include "formats/ImageFile.h"

#include <algorithm>
#include <set>

namespace chronoscribe {

PhotoClockFacts ClockBatch::factsOf(const PhotoItem& item)
{
    PhotoClockFacts facts = PhotoClockFacts::ofPhoto(*item.imageFile());
    // The first 19 characters are exactly "YYYY:MM:DD HH:MM:SS"; anything after the seconds is
    // cut, and a date that cannot be shifted becomes null.
    facts.dateTimeOriginal = MultiFileEngine::isShiftable(item.dateTimeOriginalString())
        ? item.dateTimeOriginalString().left(19)
        : QString();
    // Null means nothing is pending. A photo without offset tags keeps the facts as read, even
    // while a text waits.
    const QString& pending = item.imageFile()->pendingOffsetText();
    if (!pending.isNull() && facts.hasOffsetTags)
        facts.offsetTimeOriginal = pending;
    return facts;
}

std::vector<PhotoClockFacts> ClockBatch::factsOf(const ItemList& items)
{
    std::vector<PhotoClockFacts> facts;
    facts.reserve(items.size());
    for (const auto& item : items)
        facts.push_back(factsOf(*item));
    return facts;
}

ItemIntervals ClockBatch::intervalsOf(const std::vector<PhotoClockChange>& photos, const MultiFileEngine& engine)
{
    ItemIntervals intervals;
    for (const PhotoClockChange& photo : photos) {
        if (photo.interval)
            intervals.intervals[photo.path] = *photo.interval;
        // One date set is enough to store the whole array; its null entries stand for dates left
        // alone.
        if (std::any_of(photo.fixedDates.begin(), photo.fixedDates.end(), [](const QString& s) { return !s.isNull(); }))
            intervals.fixedDates[photo.path] = photo.fixedDates;
        // A photo the engine does not hold still gets its interval and fixed dates; only the
        // offset text needs its file.
        const auto item = engine.itemWithPath(photo.path);
        if (photo.offsetText.isNull() || !item)
            continue;
        const QString text = offsetTextToWrite(*item->imageFile(), photo.offsetText);
        // A pending text the photo would keep is dropped, as it is what the file holds.
        if (!text.isNull() || !item->imageFile()->pendingOffsetText().isNull())
            intervals.offsetTexts[photo.path] = text;
    }
    return intervals;
}

QString ClockBatch::offsetTextToWrite(const ImageFile& photo, const QString& newText)
{
    if (newText.isNull())
        return {};
    const auto spans = OffsetTags::rewriteSpans(photo, newText);
    // False as well when there are no spans, so a photo without tags depends on the test below.
    const bool changes = std::any_of(spans.begin(), spans.end(),
                                     [](const DateSpan& span) { return span.oldBytes != span.newBytes; });
    // A photo without offset tags gains them as it is saved (a movie none),
    // and names its zone in its XMP dates and IPTC times.
    const bool gains = !OffsetTags::hasAny(photo)
        && (photo.kind() != FileKind::Movie || ZoneChange::namesZoneOutsideTags(photo));
    return changes || gains ? newText : QString();
}

void ClockBatch::checkOnly(const ItemList& items, const ItemList& selected)
{
    // Items are matched by address: the selection must hold the same objects as the list, not
    // equal copies.
    const std::set<const PhotoItem*> chosen = [&] {
        std::set<const PhotoItem*> set;
        for (const auto& item : selected)
            set.insert(item.get());
        return set;
    }();
    for (const auto& item : items)
        item->setEdit(chosen.count(item.get()) && !item->noDateTimes());
}

void ClockBatch::checkSameCamera(const ItemList& items, const ItemList& selected)
{
    std::set<CameraIdentity> cameras;
    for (const auto& item : selected)
        cameras.insert(item->camera());
    // Flags are cleared as well as set, so an empty selection turns every one off.
    for (const auto& item : items)
        item->setEdit(cameras.count(item->camera()) && !item->noDateTimes());
}

} // namespace chronoscribe
