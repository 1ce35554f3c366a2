#pragma once

#include "engines/MultiFileEngine.h"
#include "timeline/TimelineLane.h"

#include <optional>
#include <vector>

namespace chronoscribe {

// The lanes of a multi-photo window's photos, each with a pending shift that
// a drag or a typed offset sets before it is applied. Lanes come in the order
// cameras, phones, movies, folders, each kind by name.
class TimelineModel {
public:
    using ItemRef = MultiFileEngine::ItemRef;
    using ItemList = MultiFileEngine::ItemList;

    // Builds the lanes anew from the items' current dates; pending shifts go.
    void setItems(ItemList items);
    const ItemList& items() const { return m_items; }
    const std::vector<TimelineLane>& lanes() const { return m_lanes; }
    int laneCount() const { return int(m_lanes.size()); }

    // The item's place in items(), or -1.
    int indexOfItem(const PhotoItem* item) const { return m_indexOfItem.value(item, -1); }
    // The lane and mark of an item, or -1 (an undated photo has no mark).
    int laneOfItem(const PhotoItem* item) const;
    int markOfItem(const PhotoItem* item) const;
    const ItemRef& itemOfMark(int lane, int mark) const;

    // The pending shift of a lane, in seconds; marks show it.
    qint64 shift(int lane) const;
    void setShift(int lane, qint64 seconds);
    void clearShifts();
    qint64 shownSeconds(int lane, int mark) const;

    // The earliest and latest shown time; nullopt when no photo has a date.
    std::optional<std::pair<qint64, qint64>> span() const;
    // Every shown time, sorted: what the folds of long gaps are found in.
    std::vector<qint64> shownTimes() const;

    // The photo whose mark stands for the reference of a reference sync.
    void setReferencePath(const QString& path) { m_referencePath = path; }
    bool isReference(int lane, int mark) const;

    // The change that moves every photo of the lane by the seconds, as one
    // clock correction of the engine; empty when nothing would move, or
    // when a date would leave the years 1 to 9999 (*leavesRange then true):
    // the lane moves as a whole or not at all.
    BatchChange shiftChange(const MultiFileEngine& engine, int lane, qint64 seconds, int targetMask,
                            const QString& actionName, bool* leavesRange = nullptr) const;

    // What the timeline reads of a photo.
    static TimelineLane::Kind kindOf(const PhotoItem& item);
    static bool isPhone(const CameraIdentity& camera);
    // The time of a photo's mark: DateTimeOriginal, else its first date.
    static std::optional<qint64> markSeconds(const PhotoItem& item);
    static std::optional<qint64> secondsOfDateText(const QString& text);

private:
    static bool leavesLegalRange(const PhotoItem& item, const DateValues& interval, int targetMask);
    int laneFor(const PhotoItem& item, std::map<std::tuple<int, CameraIdentity, QString>, int>* keys);
    void addMark(TimelineLane* lane, int index);
    void sortLanes();

    ItemList m_items;
    std::vector<TimelineLane> m_lanes;
    std::vector<qint64> m_shifts;
    std::vector<std::pair<int, int>> m_placeOfItem; // lane, mark by item index
    QHash<const PhotoItem*, int> m_indexOfItem;
    QString m_referencePath;
};

} // namespace chronoscribe
