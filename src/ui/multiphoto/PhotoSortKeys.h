#pragma once

#include "ui/multiphoto/PhotoSortOrder.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace chronoscribe {

// What a sort of the photo list compares, taken from each item once before
// the sort instead of from both items at every comparison: the edit and
// edited flags, each date as a number where its text is a plain date-time,
// each camera's place among the cameras of the list, and a prefix of each
// file name's case-folded key. Kept side by side in arrays, they compare
// without reaching into the items, which lie all over memory; only ties go to
// the items' own comparisons. Orders exactly as PhotoSortOrder::less() does.
//
// The file name ends every comparison but the dates' (the flags and the
// camera fall to it), and two names are equal only when the paths differ in
// case alone: the columns after the first that ends in the name are left to
// the items' comparisons, as they almost never decide.
class PhotoSortKeys {
public:
    using ItemList = std::vector<PhotoSortOrder::ItemRef>;

    // The items must outlive the keys and stay as they are meanwhile.
    PhotoSortKeys(const ItemList& items, const std::vector<PhotoSortOrder::Descriptor>& order);

    // Whether the item at index a comes before the one at index b.
    bool less(uint32_t a, uint32_t b) const;

    // "YYYY:MM:DD HH:MM:SS" of ASCII digits as the number of its fourteen
    // digits, which orders as the text does; absentDate or irregularDate
    // (any other text, compared as text) otherwise.
    static qint64 dateNumber(const QString& text);
    static constexpr qint64 absentDate = -1;
    static constexpr qint64 irregularDate = -2;

private:
    struct Key {
        int column;
        bool ascending;
        bool keyed;
        PhotoItem::Comparison comparison;
    };
    // Six units of a name key after the part all names share, 21 bits each
    // (a unit plus one, 0 past the end): compared as a pair, they order as
    // the keys' first units do.
    struct NamePrefix {
        uint64_t high;
        uint64_t low;
        auto operator<=>(const NamePrefix&) const = default;
    };

    std::weak_ordering compareColumn(const Key& key, uint32_t a, uint32_t b) const;
    std::weak_ordering compareDates(const Key& key, uint32_t a, uint32_t b) const;
    std::weak_ordering compareFlags(const std::vector<uint8_t>& flags, uint32_t a, uint32_t b) const;
    std::weak_ordering compareFileNames(uint32_t a, uint32_t b) const;
    size_t commonNameStartLength() const;
    void makeCameraRanks();
    void takeKeys(size_t begin, size_t end, size_t commonStart);

    const ItemList& m_items;
    std::vector<Key> m_order;
    std::vector<uint8_t> m_edit;
    std::vector<uint8_t> m_edited;
    std::array<std::vector<qint64>, 3> m_dates;
    std::vector<uint32_t> m_cameraRanks;
    std::vector<NamePrefix> m_namePrefixes;
};

} // namespace chronoscribe
