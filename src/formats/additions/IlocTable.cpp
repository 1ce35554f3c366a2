/*
 * Reads an iloc box into a table that can be edited, and writes the table out as a box again. The
 * field widths found when reading are kept for writing, so a changed value is tested against its
 * width only in box(), which gives nullopt for one that has outgrown it.
 */
#include "formats/additions/IlocTable.h"

#include "formats/FieldCursor.h"
#include "formats/containers/IsoBoxWalker.h"

#include <algorithm>

namespace chronoscribe {

namespace {
bool fits(uint64_t value, unsigned width)
{
    // A shift by 64 bits is undefined, so a width of 8 is answered first. A width of 0 takes only
    // the value 0, and append() then writes nothing.
    return width >= 8 || value < (uint64_t(1) << (8 * width));
}

// false when the value does not fit the width.
bool append(QByteArray& out, uint64_t value, unsigned width)
{
    if (!fits(value, width))
        return false;
    for (unsigned i = width; i > 0; --i)
        out += char(uint8_t(value >> (8 * (i - 1))));
    return true;
}
}

std::optional<IlocTable> IlocTable::read(const ContainerReader& reader, const IsoBox& iloc)
{
    IlocTable table;
    const auto payload = IsoBoxWalker::fullBoxPayload(reader, iloc, &table.version, &table.flags);
    if (!payload || table.version > 2)
        return std::nullopt;
    FieldCursor c(reader, *payload);
    // Four widths of 4 bits each: 0x4480 means offsets of 4 bytes, lengths of 4, bases of 8 and no
    // index.
    const auto sizes = c.read(2);
    table.offsetSize = unsigned(sizes >> 12);
    table.lengthSize = unsigned(sizes >> 8) & 0xF;
    table.baseOffsetSize = unsigned(sizes >> 4) & 0xF;
    table.indexSize = table.version == 0 ? 0 : unsigned(sizes) & 0xF;
    for (const unsigned s : {table.offsetSize, table.lengthSize, table.baseOffsetSize, table.indexSize}) {
        if (s != 0 && s != 4 && s != 8)
            return std::nullopt;
    }
    const uint64_t itemCount = c.read(table.version < 2 ? 2 : 4);
    uint64_t extents = 0;
    // A count larger than the box can hold ends with the first read that fails.
    for (uint64_t i = 0; i < itemCount && !c.failed(); ++i) {
        Item item;
        item.id = uint32_t(c.read(table.version < 2 ? 2 : 4));
        item.method = table.version == 0 ? 0 : unsigned(c.read(2)) & 0xF;
        item.dataReference = uint16_t(c.read(2));
        item.base = c.read(table.baseOffsetSize);
        const uint64_t count = c.read(2);
        extents += count;
        // Extents whose widths are all 0 take no bytes, so the end of the box would not stop the
        // inner loop. The running total over all items does, and is tested before any of them are
        // stored.
        if (extents > maxExtents)
            return std::nullopt;
        for (uint64_t e = 0; e < count && !c.failed(); ++e) {
            Extent extent;
            extent.index = c.read(table.indexSize);
            extent.offset = c.read(table.offsetSize);
            extent.length = c.read(table.lengthSize);
            item.extents.push_back(extent);
        }
        table.items.push_back(std::move(item));
    }
    if (c.failed())
        return std::nullopt;
    return table;
}

std::optional<QByteArray> IlocTable::box() const
{
    QByteArray payload;
    append(payload, uint64_t(version) << 24 | flags, 4);
    append(payload, offsetSize << 12 | lengthSize << 8 | baseOffsetSize << 4 | (version == 0 ? 0 : indexSize), 2);
    const unsigned idSize = version < 2 ? 2 : 4;
    // Once ok is false nothing more is appended, and the partial payload is dropped at the end.
    bool ok = append(payload, items.size(), idSize);
    for (const Item& item : items) {
        ok = ok && append(payload, item.id, idSize);
        // Version 0 has no field for the method, so only method 0 can be written there.
        if (version > 0)
            ok = ok && item.method <= 0xF && append(payload, item.method, 2);
        else
            ok = ok && item.method == 0;
        ok = ok && append(payload, item.dataReference, 2) && append(payload, item.base, baseOffsetSize)
            && append(payload, item.extents.size(), 2);
        for (const Extent& extent : item.extents) {
            ok = ok && append(payload, extent.index, version == 0 ? 0 : indexSize)
                && append(payload, extent.offset, offsetSize) && append(payload, extent.length, lengthSize);
        }
    }
    QByteArray box;
    // The size is a 32-bit field that includes the 8 bytes of the header.
    ok = ok && append(box, uint64_t(payload.size()) + 8, 4);
    if (!ok)
        return std::nullopt;
    return box + "iloc" + payload;
}

// The first item with this ID, or null. The pointer holds only until items are added or removed.
IlocTable::Item* IlocTable::item(uint32_t id)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.id == id; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace chronoscribe
