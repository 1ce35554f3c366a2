#pragma once

#include "library/PhotoItem.h"

#include <functional>
#include <memory>
#include <vector>

namespace chronoscribe {

// The order of the photo list: the table's columns by precedence, each
// ascending or descending. The first decides; the others break its ties.
class PhotoSortOrder {
public:
    struct Descriptor {
        int column;
        bool ascending;
    };
    using ItemRef = std::shared_ptr<PhotoItem>;
    using Less = std::function<bool(const ItemRef&, const ItemRef&)>;

    // By file name, then the edited, digitized and original dates, the
    // edited mark and the edit checkbox, each ascending.
    PhotoSortOrder();

    const std::vector<Descriptor>& descriptors() const { return m_descriptors; }
    const Descriptor& front() const { return m_descriptors.front(); }
    // A click on a column's title: the column goes first, ascending, or turns
    // its direction when it is first already.
    const Descriptor& clickColumn(int column);
    // Puts one of the order's columns first with the given direction; false
    // for a column the order does not hold.
    bool putFirst(int column, bool ascending);
    Less less() const;
    // The items in this order, ties kept as they stand. Each item's sort
    // keys are taken once, so that 100,000 rows sort as fast as their keys
    // compare.
    void sort(std::vector<ItemRef>& items) const;
    // A sorted list with more items merged in: the new ones sorted, then
    // each placed after the equal ones already there. Only the new items
    // are compared, a few times each, against the list.
    std::vector<ItemRef> merged(const std::vector<ItemRef>& sorted, std::vector<ItemRef> added) const;

private:
    std::vector<Descriptor> m_descriptors;
};

} // namespace chronoscribe
