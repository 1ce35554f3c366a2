#pragma once

#include "formats/containers/IsoBox.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class ContainerReader;

// The item locations of a HEIF's iloc box, read whole so that they can be
// changed and written again with the same field widths:
//   offset_size(4 bits) length_size(4) base_offset_size(4) index_size(4, versions 1 and 2)
//   item_count(2; 4 in version 2), per item: item_ID(2; 4 in version 2)
//   [reserved(12 bits) construction_method(4), versions 1 and 2] data_reference_index(2)
//   base_offset(base_offset_size) extent_count(2), per extent:
//   [extent_index(index_size)] extent_offset(offset_size) extent_length(length_size)
struct IlocTable {
    struct Extent {
        uint64_t index = 0;
        uint64_t offset = 0;
        uint64_t length = 0;
    };
    struct Item {
        uint32_t id = 0;
        unsigned method = 0; // 0: in the file, 1: in idat, 2: in another item
        uint16_t dataReference = 0;
        uint64_t base = 0;
        std::vector<Extent> extents;
    };

    uint8_t version = 0;
    uint32_t flags = 0;
    unsigned offsetSize = 0, lengthSize = 0, baseOffsetSize = 0, indexSize = 0;
    std::vector<Item> items;

    // nullopt when the box lies, or holds more than maxExtents extents.
    static std::optional<IlocTable> read(const ContainerReader& reader, const IsoBox& iloc);
    // The whole box; nullopt when a value does not fit its field.
    std::optional<QByteArray> box() const;
    Item* item(uint32_t id);

    static constexpr uint64_t maxExtents = 1 << 20;
};

} // namespace chronoscribe
