/*
 * Sorts photos into lanes by camera or folder and turns each dated photo into a mark on its lane.
 * setItems() runs the steps in a fixed order: find or create the lanes, add the marks, sort both,
 * then reset the shifts. Lane and mark numbers hold only until the next setItems(). A pending
 * shift is kept beside its lane and added when times are read, so the marks keep their stored
 * times; shiftChange() builds the change that would move the photos themselves.
 */
#include "timeline/TimelineModel.h"

#include "changes/ElapsedInterval.h"
#include "clock/GpsClockError.h"
#include "datetime/Date.h"
#include "datetime/ZoneOffset.h"
#include "engines/ClockBatch.h"

#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <map>

namespace chronoscribe {

namespace {
// Phones name themselves by maker or by a model line; a phone's clock keeps
// network time, so it is the lane others are usually aligned to.
bool isPhoneMaker(const QString& make)
{
    // The whole maker name has to match, in upper or lower case; a name that only contains one of
    // these does not count.
    static const QStringList makers = {"Apple", "Google", "samsung", "Xiaomi", "HUAWEI", "HONOR", "OnePlus",
                                       "OPPO", "vivo", "realme", "motorola", "HMD Global", "Fairphone", "Nothing"};
    return makers.contains(make, Qt::CaseInsensitive);
}

// GPS time is UTC; the timeline shows wall clocks, so it moves to the photo's
// own zone, else to the zone of this computer at that instant.
std::optional<qint64> gpsWallSeconds(const PhotoClockFacts& facts)
{
    if (!facts.gpsUtcSeconds)
        return std::nullopt;
    // With a GPS time of 10:00 UTC and an offset of +02:00 the result is 12:00. An offset text
    // that cannot be read falls through to the computer's zone, just as a missing one does.
    if (!facts.offsetTimeOriginal.isNull())
        if (const auto zone = ZoneOffset::fromOffsetText(facts.offsetTimeOriginal))
            return *facts.gpsUtcSeconds + zone->secondsEastAtInstant(double(*facts.gpsUtcSeconds) * 1000);
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(*facts.gpsUtcSeconds, QTimeZone::utc());
    return *facts.gpsUtcSeconds + QTimeZone::systemTimeZone().offsetFromUtc(utc);
}
}

bool TimelineModel::isPhone(const CameraIdentity& camera)
{
    // The model prefixes catch phones whose maker is missing or not in the list; unlike the maker,
    // they are matched with case.
    const QString& model = camera.model();
    return isPhoneMaker(camera.make()) || model.startsWith(QLatin1String("iPhone")) ||
        model.startsWith(QLatin1String("Pixel")) || model.startsWith(QLatin1String("SM-"));
}

TimelineLane::Kind TimelineModel::kindOf(const PhotoItem& item)
{
    // Tested first, so a movie goes to a movie lane even when a phone recorded it.
    if (item.imageFile()->kind() == FileKind::Movie)
        return TimelineLane::Kind::Movie;
    if (item.camera().isUnknown())
        return TimelineLane::Kind::Folder;
    return isPhone(item.camera()) ? TimelineLane::Kind::Phone : TimelineLane::Kind::Camera;
}

std::optional<qint64> TimelineModel::secondsOfDateText(const QString& text)
{
    if (!MultiFileEngine::isShiftable(text))
        return std::nullopt;
    // The first 19 characters hold the date and time down to the second; whatever follows them is
    // left out.
    const auto date = Date::fromTiffText(text.left(19));
    if (!date)
        return std::nullopt;
    // Rounds down before 1970 too: -1500 ms becomes -2 s, where integer division would give -1 s.
    return qint64(std::floor(date->millis() / 1000.0));
}

std::optional<qint64> TimelineModel::markSeconds(const PhotoItem& item)
{
    // The order is the preference: a date that is missing or unreadable passes the choice on to
    // the next one.
    for (const int date : {int(Dates::Original), int(Dates::Digitized), int(Dates::Edited)})
        if (const auto seconds = secondsOfDateText(item.dateString(date)))
            return seconds;
    return std::nullopt;
}

void TimelineModel::setItems(ItemList items)
{
    m_items = std::move(items);
    m_lanes.clear();
    m_indexOfItem.clear();
    std::map<std::tuple<int, CameraIdentity, QString>, int> keys;
    // Lane numbers in order of creation, good only until sortLanes() reorders the lanes. Marks are
    // added in a second pass because addMark() takes a pointer into m_lanes, which a further
    // push_back could move.
    std::vector<int> laneOfIndex(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        m_indexOfItem.insert(m_items[i].get(), int(i));
        laneOfIndex[i] = laneFor(*m_items[i], &keys);
    }
    for (size_t i = 0; i < m_items.size(); ++i)
        addMark(&m_lanes[size_t(laneOfIndex[i])], int(i));
    sortLanes();
    m_shifts.assign(m_lanes.size(), 0);
}

int TimelineModel::laneFor(const PhotoItem& item, std::map<std::tuple<int, CameraIdentity, QString>, int>* keys)
{
    const TimelineLane::Kind kind = kindOf(item);
    // A movie that names no camera is also grouped by folder, but keeps its kind, so it stays
    // apart from the photos of that folder.
    const bool byFolder = kind == TimelineLane::Kind::Folder || item.camera().isUnknown();
    const QString folder = byFolder ? QFileInfo(item.filePath()).absolutePath() : QString();
    const CameraIdentity camera = byFolder ? CameraIdentity() : item.camera();
    // The number offered is the one a new lane would get: with two lanes present a new key maps to
    // 2, and the push_back fills that place. A known key keeps its number.
    const auto [place, added] = keys->try_emplace({int(kind), camera, folder}, int(m_lanes.size()));
    if (added)
        m_lanes.push_back({kind, camera, folder, {}, {}, 0});
    return place->second;
}

void TimelineModel::addMark(TimelineLane* lane, int index)
{
    const PhotoItem& item = *m_items[size_t(index)];
    const auto seconds = markSeconds(item);
    if (!seconds) {
        ++lane->undated;
        return;
    }
    const PhotoClockFacts facts = ClockBatch::factsOf(item);
    lane->marks.push_back({*seconds, index, gpsWallSeconds(facts), facts.offsetTimeOriginal});
}

// Sorts the lanes and their marks, then notes the zone changes and where each item stands.
void TimelineModel::sortLanes()
{
    std::stable_sort(m_lanes.begin(), m_lanes.end(), [](const TimelineLane& a, const TimelineLane& b) {
        return std::tie(a.kind, a.camera, a.folder) < std::tie(b.kind, b.camera, b.folder);
    });
    // Filled after the lanes are sorted, so the numbers are final. Undated photos have no mark and
    // keep -1 for both.
    m_placeOfItem.assign(m_items.size(), {-1, -1});
    for (size_t l = 0; l < m_lanes.size(); ++l) {
        TimelineLane& lane = m_lanes[l];
        std::stable_sort(lane.marks.begin(), lane.marks.end(),
                         [](const TimelineMark& a, const TimelineMark& b) { return a.seconds < b.seconds; });
        QString zone;
        for (size_t m = 0; m < lane.marks.size(); ++m) {
            const TimelineMark& mark = lane.marks[m];
            m_placeOfItem[size_t(mark.item)] = {int(l), int(m)};
            // Photos without an offset do not end a zone, and the first offset found counts as a
            // change. For +01:00, none, +01:00, +02:00 the first and the last are noted.
            if (!mark.offsetText.isNull() && mark.offsetText != zone) {
                lane.zoneChanges.push_back({mark.seconds, mark.offsetText});
                zone = mark.offsetText;
            }
        }
    }
}

int TimelineModel::laneOfItem(const PhotoItem* item) const
{
    const int index = indexOfItem(item);
    // Also -1 for an undated photo, although it is counted in a lane.
    return index < 0 ? -1 : m_placeOfItem[size_t(index)].first;
}

int TimelineModel::markOfItem(const PhotoItem* item) const
{
    const int index = indexOfItem(item);
    return index < 0 ? -1 : m_placeOfItem[size_t(index)].second;
}

const TimelineModel::ItemRef& TimelineModel::itemOfMark(int lane, int mark) const
{
    // Neither number is checked: both must come from the current lanes.
    return m_items[size_t(m_lanes[size_t(lane)].marks[size_t(mark)].item)];
}

qint64 TimelineModel::shift(int lane) const
{
    return lane >= 0 && lane < laneCount() ? m_shifts[size_t(lane)] : 0;
}

void TimelineModel::setShift(int lane, qint64 seconds)
{
    if (lane >= 0 && lane < laneCount())
        m_shifts[size_t(lane)] = seconds;
}

void TimelineModel::clearShifts()
{
    std::fill(m_shifts.begin(), m_shifts.end(), 0);
}

qint64 TimelineModel::shownSeconds(int lane, int mark) const
{
    return m_lanes[size_t(lane)].marks[size_t(mark)].seconds + m_shifts[size_t(lane)];
}

std::optional<std::pair<qint64, qint64>> TimelineModel::span() const
{
    std::optional<std::pair<qint64, qint64>> span;
    for (int l = 0; l < laneCount(); ++l) {
        const auto& marks = m_lanes[size_t(l)].marks;
        if (marks.empty())
            continue;
        // Marks are sorted and one shift moves them all, so the two ends suffice. Lanes of 100 to
        // 200 shifted by 50 and 180 to 220 unshifted give a span of 150 to 250.
        const qint64 first = marks.front().seconds + shift(l), last = marks.back().seconds + shift(l);
        span = span ? std::pair(std::min(span->first, first), std::max(span->second, last)) : std::pair(first, last);
    }
    return span;
}

std::vector<qint64> TimelineModel::shownTimes() const
{
    std::vector<qint64> times;
    for (int l = 0; l < laneCount(); ++l)
        for (const TimelineMark& mark : m_lanes[size_t(l)].marks)
            times.push_back(mark.seconds + shift(l));
    // Each lane is in order by itself, but the lanes overlap and their shifts differ.
    std::sort(times.begin(), times.end());
    return times;
}

bool TimelineModel::isReference(int lane, int mark) const
{
    return !m_referencePath.isEmpty() && itemOfMark(lane, mark)->filePath() == m_referencePath;
}

BatchChange TimelineModel::shiftChange(const MultiFileEngine& engine, int lane, qint64 seconds, int targetMask,
                                       const QString& actionName, bool* leavesRange) const
{
    // Cleared before any return, so the caller never reads an old value.
    if (leavesRange)
        *leavesRange = false;
    const auto interval = intervalOfSeconds(seconds);
    if (lane < 0 || lane >= laneCount() || !interval || interval->isZero())
        return {};
    ItemIntervals intervals;
    ItemList photos;
    // Walks the marks, so undated photos take no part. The seconds are the caller's; the lane's
    // pending shift is neither read nor cleared here.
    for (const TimelineMark& mark : m_lanes[size_t(lane)].marks) {
        const ItemRef& item = m_items[size_t(mark.item)];
        if (leavesLegalRange(*item, *interval, targetMask)) {
            if (leavesRange)
                *leavesRange = true;
            return {};
        }
        intervals.intervals[item->filePath()] = *interval;
        photos.push_back(item);
    }
    return engine.batchChange(intervals, targetMask, actionName, photos);
}

bool TimelineModel::leavesLegalRange(const PhotoItem& item, const DateValues& interval, int targetMask)
{
    for (int date = 0; date < Dates::Count; ++date) {
        // Only dates that are in the mask and can be shifted are tried; a null result means the
        // moved date cannot be written.
        const QString& current = item.dateString(date);
        if (Dates::inMask(targetMask, date) && MultiFileEngine::isShiftable(current) &&
            shiftedDateTimeString(current, interval).isNull())
            return true;
    }
    return false;
}

} // namespace chronoscribe
