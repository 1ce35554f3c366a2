/*
 * Turns the items to be sorted into arrays of plain numbers and then tells, from two indexes into
 * the list, which item comes first. The constructor prepares them in a fixed sequence: it picks
 * and sizes the arrays the columns need, ranks the cameras, measures the start the names share,
 * and then fills the rest block by block. After that less() walks the columns by precedence and
 * only reads. The arrays run parallel to the item list, so an index stands for the same item in
 * each of them as long as the list is not reordered.
 */
#include "ui/multiphoto/PhotoSortKeys.h"

#include "ui/multiphoto/PhotoTableModel.h"

#include <QtConcurrent>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;

// Taking the keys reads every item, each a few cache misses away: a long
// list is read on several threads, in blocks large enough to be worth it.
void forEachBlock(size_t count, const std::function<void(size_t, size_t)>& work)
{
    // Up to 4096 items are handled in one call on the calling thread. An empty list gets a call
    // too, so work must cope with begin equal to end.
    constexpr size_t block = 4096;
    if (count <= block) {
        work(0, count);
        return;
    }
    std::vector<size_t> starts;
    for (size_t start = 0; start < count; start += block)
        starts.push_back(start);
    // Returns only when every block is done, so work may refer to the caller's locals. Blocks can
    // run at the same time: work writes only elements of its own range or takes a lock. For 10,000
    // items the starts are 0, 4096 and 8192, and the last block ends at 10,000, not at 12,288.
    QtConcurrent::blockingMap(starts, [&](size_t start) { work(start, std::min(start + block, count)); });
}

bool endsInFileName(int column)
{
    return column == Model::FileName || column == Model::Edit || column == Model::Edited || column == Model::Camera;
}
}

PhotoSortKeys::PhotoSortKeys(const ItemList& items, const std::vector<PhotoSortOrder::Descriptor>& order)
    : m_items(items)
{
    bool keyed = true;
    bool names = false;
    const size_t n = items.size();
    for (const PhotoSortOrder::Descriptor& d : order) {
        const PhotoItem::Comparison comparison = PhotoItem::comparisonForColumn(Model::identifier(d.column));
        if (!comparison)
            continue;
        // keyed still has its value from before this column, so the first column that ends in the
        // name is keyed itself and those after it are not. With Camera, FileName, DateTime only
        // Camera is keyed; with DateTime, FileName, Edited the first two are.
        m_order.push_back({d.column, d.ascending, keyed, comparison});
        if (!keyed)
            continue;
        if (d.column == Model::Edit)
            m_edit.resize(n);
        else if (d.column == Model::Edited)
            m_edited.resize(n);
        else if (d.column == Model::Camera)
            m_cameraRanks.resize(n);
        else if (d.column != Model::FileName)
            m_dates[size_t(Model::dateOfColumn(d.column))].resize(n);
        if (endsInFileName(d.column)) {
            names = true;
            keyed = false;
        }
    }
    if (names)
        m_namePrefixes.resize(n);
    // A rank depends on all cameras of the list, so the ranks cannot be taken item by item in
    // takeKeys().
    if (!m_cameraRanks.empty())
        makeCameraRanks();
    const size_t commonStart = names ? commonNameStartLength() : 0;
    forEachBlock(n, [this, commonStart](size_t begin, size_t end) { takeKeys(begin, end, commonStart); });
}

qint64 PhotoSortKeys::dateNumber(const QString& text)
{
    if (text.isNull())
        return absentDate;
    // Positions 4 and 7 ':', 10 ' ', 13 and 16 ':', digits elsewhere.
    static constexpr char pattern[] = "0000:00:00 00:00:00";
    // "2024:05:06 07:08:09" becomes 20240506070809, which fits easily in 64 bits. The parts are
    // not checked as a calendar date: month 13 gives a number too, since only the order matters.
    if (text.size() != 19)
        return irregularDate;
    qint64 number = 0;
    for (int i = 0; i < 19; ++i) {
        const char16_t c = text[i].unicode();
        if (pattern[i] != '0') {
            if (c != char16_t(pattern[i]))
                return irregularDate;
        } else if (c < u'0' || c > u'9') {
            return irregularDate;
        } else {
            number = number * 10 + (c - u'0');
        }
    }
    return number;
}

// Names of one camera share their start ("img_"), which would otherwise
// fill the prefix; it is left out, as it orders nothing.
size_t PhotoSortKeys::commonNameStartLength() const
{
    if (m_items.empty())
        return 0;
    const std::u32string& first = m_items.front()->fileNameKey();
    std::mutex lock;
    size_t shared = first.size();
    forEachBlock(m_items.size(), [&](size_t begin, size_t end) {
        size_t mine = first.size();
        for (size_t i = begin; i < end; ++i) {
            const std::u32string& key = m_items[i]->fileNameKey();
            size_t k = 0;
            // The shared length can only shrink, so no name is compared beyond what is shared so
            // far. With img_0012 first, img_0034 leaves 6 units and a later img_0100 leaves 5.
            const size_t limit = std::min(mine, key.size());
            while (k < limit && key[k] == first[k])
                ++k;
            mine = k;
        }
        std::lock_guard guard(lock);
        shared = std::min(shared, mine);
    });
    return shared;
}

// The cameras in the camera column's order: by the name shown, then by the
// whole identity; photos of one camera share a rank and fall to their names.
void PhotoSortKeys::makeCameraRanks()
{
    std::set<CameraIdentity> found;
    std::mutex lock;
    forEachBlock(m_items.size(), [&](size_t begin, size_t end) {
        std::set<CameraIdentity> mine;
        for (size_t i = begin; i < end; ++i)
            mine.insert(m_items[i]->camera());
        std::lock_guard guard(lock);
        found.merge(mine);
    });
    // The pointers lead into found, which must stay unchanged while they are in use.
    std::vector<std::pair<QString, const CameraIdentity*>> cameras;
    for (const CameraIdentity& camera : found)
        cameras.emplace_back(camera.displayName(), &camera);
    std::sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
        const int byName = QString::compare(a.first, b.first, Qt::CaseInsensitive);
        return byName != 0 ? byName < 0 : *a.second < *b.second;
    });
    std::map<CameraIdentity, uint32_t> ranks;
    for (size_t i = 0; i < cameras.size(); ++i)
        ranks.emplace(*cameras[i].second, uint32_t(i));
    // The map is complete by now and only looked up, and each block writes the ranks of its own
    // range, so no lock is taken. Each item's camera went into the map above, so find() has a
    // result to dereference.
    forEachBlock(m_items.size(), [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i)
            m_cameraRanks[i] = ranks.find(m_items[i]->camera())->second;
    });
}

void PhotoSortKeys::takeKeys(size_t begin, size_t end, size_t commonStart)
{
    for (size_t i = begin; i < end; ++i) {
        const PhotoItem& item = *m_items[i];
        // An array left empty belongs to a column without keys and is skipped. The flags take a
        // whole byte each, so that threads can write neighbouring elements at once.
        if (!m_edit.empty())
            m_edit[i] = item.isEdit();
        if (!m_edited.empty())
            m_edited[i] = item.isEdited();
        for (int date = 0; date < int(m_dates.size()); ++date) {
            if (!m_dates[size_t(date)].empty())
                m_dates[size_t(date)][i] = dateNumber(item.dateString(date));
        }
        if (!m_namePrefixes.empty()) {
            const std::u32string& key = item.fileNameKey();
            // The highest code point, 0x10FFFF, plus one still fits in 21 bits. Zero past the end
            // puts the shorter name first: after the common start, "a" gives 98, 0, 0 and "ab"
            // gives 98, 99, 0.
            auto unit = [&key, commonStart](size_t k) -> uint64_t {
                return commonStart + k < key.size() ? uint64_t(key[commonStart + k]) + 1 : 0;
            };
            m_namePrefixes[i] = {unit(0) << 42 | unit(1) << 21 | unit(2), unit(3) << 42 | unit(4) << 21 | unit(5)};
        }
    }
}

bool PhotoSortKeys::less(uint32_t a, uint32_t b) const
{
    for (const Key& key : m_order) {
        const std::weak_ordering order = compareColumn(key, a, b);
        // Descending asks for greater instead of negating less, so equal items give false in both
        // directions, as a sort requires.
        if (order != std::weak_ordering::equivalent)
            return key.ascending ? order == std::weak_ordering::less : order == std::weak_ordering::greater;
    }
    return false;
}

std::weak_ordering PhotoSortKeys::compareColumn(const Key& key, uint32_t a, uint32_t b) const
{
    if (!key.keyed)
        return ((*m_items[a]).*key.comparison)(*m_items[b]);
    switch (key.column) {
    case Model::Edit:
        return compareFlags(m_edit, a, b);
    case Model::Edited:
        return compareFlags(m_edited, a, b);
    case Model::FileName:
        return compareFileNames(a, b);
    case Model::Camera: {
        const uint32_t ra = m_cameraRanks[a], rb = m_cameraRanks[b];
        return ra != rb ? ra <=> rb : compareFileNames(a, b);
    }
    default:
        return compareDates(key, a, b);
    }
}

// As PhotoItem::compareForEdit and compareForEdited: set flags first, then by name.
std::weak_ordering PhotoSortKeys::compareFlags(const std::vector<uint8_t>& flags, uint32_t a, uint32_t b) const
{
    if (flags[a] != flags[b])
        return flags[a] ? std::weak_ordering::less : std::weak_ordering::greater;
    return compareFileNames(a, b);
}

std::weak_ordering PhotoSortKeys::compareFileNames(uint32_t a, uint32_t b) const
{
    const NamePrefix& pa = m_namePrefixes[a];
    const NamePrefix& pb = m_namePrefixes[b];
    // Equal prefixes do not yet mean equal names: they may differ after the sixth unit, which the
    // items' own comparison finds out.
    if (pa != pb)
        return pa < pb ? std::weak_ordering::less : std::weak_ordering::greater;
    return m_items[a]->compareForFileName(*m_items[b]);
}

// Two plain date-times compare as numbers; anything else goes to the items'
// own comparison, which compares the texts.
std::weak_ordering PhotoSortKeys::compareDates(const Key& key, uint32_t a, uint32_t b) const
{
    const std::vector<qint64>& numbers = m_dates[size_t(Model::dateOfColumn(key.column))];
    const qint64 na = numbers[a], nb = numbers[b];
    // Both marks for dates without a number are negative, so one such date is enough to send the
    // pair to the items' comparison.
    if (na >= 0 && nb >= 0)
        return na <=> nb;
    return ((*m_items[a]).*key.comparison)(*m_items[b]);
}

} // namespace chronoscribe
