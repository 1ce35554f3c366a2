/*
 * Keeps the columns in order of precedence and applies that order to lists of photos. Clicks and
 * putFirst() move a column to the front, and the others keep their sequence behind it as
 * tie-breakers. A whole list is sorted through PhotoSortKeys, by index, while merged() places a
 * few new items with the comparison from less(), so both ways have to order alike.
 */
#include "ui/multiphoto/PhotoSortOrder.h"

#include "ui/multiphoto/PhotoSortKeys.h"
#include "ui/multiphoto/PhotoTableModel.h"

#include <algorithm>
#include <numeric>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;
}

PhotoSortOrder::PhotoSortOrder()
    : m_descriptors{{Model::FileName, true},         {Model::DateTime, true}, {Model::DateTimeDigitized, true},
                    {Model::DateTimeOriginal, true}, {Model::Edited, true},   {Model::Edit, true}}
{
}

const PhotoSortOrder::Descriptor& PhotoSortOrder::clickColumn(int column)
{
    auto it = std::find_if(m_descriptors.begin(), m_descriptors.end(),
                           [column](const Descriptor& d) { return d.column == column; });
    // Copied before the erase below, which invalidates the iterator. A column the order lacks,
    // such as Camera at the start, is added here, whereas putFirst() refuses it.
    Descriptor descriptor = it != m_descriptors.end() ? *it : Descriptor{column, true};
    if (it == m_descriptors.begin())
        descriptor.ascending = !descriptor.ascending;
    else
        descriptor.ascending = true;
    if (it != m_descriptors.end())
        m_descriptors.erase(it);
    m_descriptors.insert(m_descriptors.begin(), descriptor);
    // The reference holds only until the order is changed again.
    return m_descriptors.front();
}

bool PhotoSortOrder::putFirst(int column, bool ascending)
{
    auto it = std::find_if(m_descriptors.begin(), m_descriptors.end(),
                           [column](const Descriptor& d) { return d.column == column; });
    if (it == m_descriptors.end())
        return false;
    m_descriptors.erase(it);
    m_descriptors.insert(m_descriptors.begin(), Descriptor{column, ascending});
    return true;
}

PhotoSortOrder::Less PhotoSortOrder::less() const
{
    struct Key {
        PhotoItem::Comparison comparison;
        bool ascending;
    };
    // The function returned owns a copy of these keys, so later clicks do not change a comparison
    // already handed out.
    std::vector<Key> keys;
    for (const Descriptor& d : m_descriptors) {
        if (const auto comparison = PhotoItem::comparisonForColumn(Model::identifier(d.column)))
            keys.push_back({comparison, d.ascending});
    }
    return [keys](const ItemRef& a, const ItemRef& b) {
        for (const Key& key : keys) {
            const std::weak_ordering order = ((*a).*key.comparison)(*b);
            if (order != std::weak_ordering::equivalent)
                return key.ascending ? order == std::weak_ordering::less : order == std::weak_ordering::greater;
        }
        return false;
    };
}

void PhotoSortOrder::sort(std::vector<ItemRef>& items) const
{
    // Indexes are sorted rather than the items, because the keys are looked up by the item's place
    // in the unsorted list.
    std::vector<uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0u);
    {
        // The keys refer to items, so they are confined to this block and gone before the items
        // are moved out below.
        const PhotoSortKeys keys(items, m_descriptors);
        std::stable_sort(order.begin(), order.end(), [&keys](uint32_t a, uint32_t b) { return keys.less(a, b); });
    }
    std::vector<ItemRef> sorted;
    sorted.reserve(items.size());
    for (const uint32_t index : order)
        sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

std::vector<PhotoSortOrder::ItemRef> PhotoSortOrder::merged(const std::vector<ItemRef>& sorted,
                                                            std::vector<ItemRef> added) const
{
    sort(added);
    const Less before = less();
    std::vector<ItemRef> result;
    result.reserve(sorted.size() + added.size());
    auto from = sorted.begin();
    for (ItemRef& item : added) {
        // The added items are sorted, so each search can begin where the last one ended. Merging b
        // and d into a, c, e copies a, puts b, copies c, puts d, and the rest, e, follows after
        // the loop.
        const auto until = std::upper_bound(from, sorted.end(), item, before);
        result.insert(result.end(), from, until);
        result.push_back(std::move(item));
        from = until;
    }
    result.insert(result.end(), from, sorted.end());
    return result;
}

} // namespace chronoscribe
