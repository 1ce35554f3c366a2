/*
 * Turns the top-level meta box into byte spans for the Exif and XMP items. locate() first gathers
 * iinf, iloc and idat, then readItemInfos() picks the two item ids, and readItemLocations() looks
 * up those ids in iloc, so the ids must be known before the places. joinExtents() reduces an item
 * to one span when its pieces touch, and tiffOfExifItem() moves the start of the Exif span to the
 * TIFF header. Broken boxes give nullopt for the whole file, while an item that is merely
 * scattered only raises its NotInPlace flag.
 */
#include "formats/containers/HeifExifLocator.h"

#include "formats/ContainerReader.h"
#include "formats/containers/IsoBoxWalker.h"
#include "formats/FieldCursor.h"

#include <QByteArray>

#include <vector>

namespace chronoscribe {

namespace {
// Stands for an item that iinf does not name; locate() returns before reading iloc when both ids
// still hold it.
constexpr uint32_t noItem = 0xFFFFFFFFu;

struct ItemIds {
    uint32_t exif = noItem;
    uint32_t xmp = noItem;
};

bool readItemInfos(const ContainerReader& reader, const IsoBox& iinf, ItemIds* ids)
{
    const auto infos = HeifExifLocator::itemInfos(reader, iinf);
    if (!infos)
        return false;
    // The first item of each kind wins and later ones are ignored. Entries before infe version 2
    // keep type 0 and so match neither kind.
    for (const auto& info : *infos) {
        if (info.type == IsoBox::fourCC("Exif") && ids->exif == noItem)
            ids->exif = info.id;
        else if (info.type == IsoBox::fourCC("mime") && ids->xmp == noItem && info.contentType == "application/rdf+xml")
            ids->xmp = info.id;
    }
    return true;
}

// found says that iloc lists the item, inPlace that its bytes form one piece inside the file. The
// span may be used only when inPlace is true.
struct ItemPlace {
    bool found = false;
    bool inPlace = false;
    ByteSpan span;
};

// Joins an item's extents when each starts where the one before ends, so
// that the item lies in one piece.
ItemPlace joinExtents(const std::vector<ByteSpan>& extents, uint64_t fileSize)
{
    ItemPlace place;
    place.found = true;
    // No extents or too many is no error: the item stays found but not in place, and the file is
    // still accepted.
    if (extents.empty() || int(extents.size()) > HeifExifLocator::maxExtents)
        return place;
    ByteSpan joined = extents.front();
    for (size_t i = 1; i < extents.size(); ++i) {
        // Extents {1000, 50} and {1050, 30} join to {1000, 80}; were the second to start at 1060,
        // the item would not be in place.
        if (extents[i].offset != joined.end())
            return place;
        if (extents[i].length > UINT64_MAX - joined.length)
            return place;
        joined.length += extents[i].length;
    }
    place.inPlace = joined.liesWithin(fileSize);
    place.span = joined;
    return place;
}

// iloc: offset_size(4 bits) length_size(4) base_offset_size(4) index_size(4, versions 1 and 2)
// item_count(2; 4 in version 2), then per item: item_ID(2; 4 in version 2)
// [reserved(12 bits) construction_method(4), versions 1 and 2] data_reference_index(2)
// base_offset(base_offset_size) extent_count(2), per extent: [extent_index(index_size)]
// extent_offset(offset_size) extent_length(length_size).
// Construction method 0 places extents in the file, 1 in the meta box's idat.
bool readItemLocations(const ContainerReader& reader, const IsoBox& iloc, std::optional<ByteSpan> idat,
                       const ItemIds& ids, ItemPlace* exif, ItemPlace* xmp)
{
    uint8_t version = 0;
    const auto payload = IsoBoxWalker::fullBoxPayload(reader, iloc, &version);
    if (!payload || version > 2)
        return false;
    FieldCursor c(reader, *payload);
    const auto sizes = c.read(2);
    // Four widths of four bits each: 0x4480 gives offset 4, length 4, base offset 8 and index 0.
    const unsigned offsetSize = unsigned(sizes >> 12), lengthSize = unsigned(sizes >> 8) & 0xF;
    const unsigned baseOffsetSize = unsigned(sizes >> 4) & 0xF;
    const unsigned indexSize = version == 0 ? 0 : unsigned(sizes) & 0xF;
    for (unsigned s : {offsetSize, lengthSize, baseOffsetSize, indexSize})
        if (s != 0 && s != 4 && s != 8)
            return false;
    const uint64_t itemCount = c.read(version < 2 ? 2 : 4);
    // The bytes of one extent record, so that unwanted items can be passed over undecoded: with
    // 4-byte offsets and lengths and no index, three extents take 24 bytes.
    const uint64_t extentBytes = uint64_t(indexSize) + offsetSize + lengthSize;
    for (uint64_t i = 0; i < itemCount && !c.failed(); ++i) {
        const auto id = uint32_t(c.read(version < 2 ? 2 : 4));
        const unsigned method = version == 0 ? 0 : unsigned(c.read(2)) & 0xF;
        const auto dataReference = c.read(2);
        const uint64_t base = c.read(baseOffsetSize);
        const uint64_t extentCount = c.read(2);
        ItemPlace* wanted = id == ids.exif ? exif : id == ids.xmp ? xmp : nullptr;
        // An item listed twice keeps its first place. The extents must still be skipped, or the
        // next item would be read from the middle of this one.
        if (!wanted || wanted->found) {
            c.skip(extentCount * extentBytes); // at most 65535 * 20: cannot overflow
            continue;
        }
        std::vector<ByteSpan> extents;
        // A data reference other than 0 points away from this file, and construction method 2
        // builds the item from other items; neither has bytes that can be given as a span here.
        bool usable = dataReference == 0 && (method == 0 || (method == 1 && idat));
        for (uint64_t e = 0; e < extentCount && !c.failed(); ++e) {
            // Each extent is read in full even when the item is already unusable, so that the
            // cursor ends at the next item.
            c.read(indexSize);
            const uint64_t offset = c.read(offsetSize);
            uint64_t length = c.read(lengthSize);
            // The list never grows past 65 spans, however large extentCount is: a 66th extent
            // makes the item unusable here, and exactly 65 are turned down by joinExtents().
            if (!usable || int(extents.size()) > HeifExifLocator::maxExtents) {
                usable = false;
                continue;
            }
            uint64_t start = 0;
            if (method == 1) {
                // in idat: relative to its payload, and inside it
                const uint64_t inIdat = base + offset;
                // An unsigned sum smaller than one of its terms has wrapped around.
                if (inIdat < base || inIdat > idat->length) {
                    usable = false;
                    continue;
                }
                // A length of 0 means the rest of idat: at 100 in an idat of 500 bytes it becomes
                // 400.
                if (length == 0)
                    length = idat->length - inIdat;
                // Written as a subtraction, which cannot go below zero after the check above,
                // where a sum could wrap.
                if (length > idat->length - inIdat) {
                    usable = false;
                    continue;
                }
                start = idat->offset + inIdat;
            } else {
                start = base + offset;
                // Only the start is checked here; joinExtents() tests the end of the joined span
                // against the file size.
                if (start < base || start > reader.size()) {
                    usable = false;
                    continue;
                }
                if (length == 0) // the rest of the file
                    length = reader.size() - start;
            }
            extents.push_back({start, length});
        }
        *wanted = usable ? joinExtents(extents, reader.size()) : ItemPlace{true, false, {}};
    }
    // A box that ends before its counts are used up stops both loops and is reported here.
    return !c.failed();
}

// The Exif item: exif_tiff_header_offset(4, big-endian) then that many bytes
// (usually "Exif\0\0") before the TIFF header.
std::optional<ByteSpan> tiffOfExifItem(const ContainerReader& reader, ByteSpan item)
{
    if (item.length < 4)
        return std::nullopt;
    const auto skip = reader.be32At(item.offset);
    if (!skip || *skip > item.length - 4)
        return std::nullopt;
    // An item at 1000 of 106 bytes with a stored offset of 6 has its TIFF header at 1010, leaving
    // 96 bytes.
    const uint64_t header = item.offset + 4 + *skip;
    return ByteSpan{header, item.end() - header};
}
}

// infe version 2: item_ID(2) protection(2) item_type(4) item_name(string) [content_type(string) for "mime"]
// infe version 3: the same with a 4-byte item_ID. Earlier versions carry no item type.
std::optional<std::vector<HeifExifLocator::ItemInfo>> HeifExifLocator::itemInfos(const ContainerReader& reader,
                                                                                 const IsoBox& iinf)
{
    uint8_t version = 0;
    const auto payload = IsoBoxWalker::fullBoxPayload(reader, iinf, &version);
    if (!payload)
        return std::nullopt;
    // The entry count is only stepped over; the walk below runs to the end of iinf whatever the
    // count says.
    const uint64_t countSize = version == 0 ? 2 : 4;
    if (payload->length < countSize)
        return std::nullopt;
    std::vector<ItemInfo> infos;
    IsoBoxWalker walker(reader, {payload->offset + countSize, payload->length - countSize});
    while (const auto infe = walker.next()) {
        if (infe->type != IsoBox::fourCC("infe"))
            continue;
        ItemInfo info;
        const auto body = IsoBoxWalker::fullBoxPayload(reader, *infe, &info.version);
        if (!body)
            return std::nullopt;
        if (info.version >= 2) {
            FieldCursor c(reader, *body);
            info.id = uint32_t(c.read(info.version == 2 ? 2 : 4));
            c.read(2);
            info.type = uint32_t(c.read(4));
            if (c.failed())
                return std::nullopt;
            if (info.type == IsoBox::fourCC("mime")) {
                // The item name is read only to reach the content type behind it. If either string
                // cannot be read, the entry stays in the list with an empty content type.
                c.string();
                const QByteArray contentType = c.string();
                if (!c.failed())
                    info.contentType = contentType;
            }
        }
        infos.push_back(std::move(info));
    }
    if (walker.failed())
        return std::nullopt;
    return infos;
}

std::optional<HeifExifLocator::Location> HeifExifLocator::locate(const ContainerReader& reader)
{
    bool failed = false;
    const auto meta = IsoBoxWalker::find(reader, {0, reader.size()}, IsoBox::fourCC("meta"), &failed);
    // A file without meta gives an empty Location, a broken box on the way to it gives nullopt.
    if (!meta)
        return failed ? std::nullopt : std::optional<Location>(Location{});
    const auto children = IsoBoxWalker::fullBoxPayload(reader, *meta);
    if (!children)
        return std::nullopt;

    // The boxes are collected before any is read, because iloc may come before the iinf and idat
    // it depends on.
    std::optional<IsoBox> iinf, iloc;
    std::optional<ByteSpan> idat;
    IsoBoxWalker walker(reader, *children);
    while (const auto box = walker.next()) {
        if (box->type == IsoBox::fourCC("iinf") && !iinf)
            iinf = box;
        else if (box->type == IsoBox::fourCC("iloc") && !iloc)
            iloc = box;
        else if (box->type == IsoBox::fourCC("idat") && !idat)
            idat = box->payload();
    }
    if (walker.failed())
        return std::nullopt;

    Location location;
    ItemIds ids;
    if (!iinf)
        return location;
    if (!readItemInfos(reader, *iinf, &ids))
        return std::nullopt;
    // Without a wanted item iloc is not needed, so its absence is an error only past this point.
    if (ids.exif == noItem && ids.xmp == noItem)
        return location;
    ItemPlace exif, xmp;
    if (!iloc || !readItemLocations(reader, *iloc, idat, ids, &exif, &xmp))
        return std::nullopt;
    // An item named in iinf but not listed in iloc leaves both its span and its flag unset.
    if (exif.found) {
        if (exif.inPlace)
            location.tiff = tiffOfExifItem(reader, exif.span);
        // Also set when the item lies in one piece but its header offset points past its end.
        location.exifNotInPlace = !location.tiff;
    }
    if (xmp.found) {
        if (xmp.inPlace)
            location.xmp = xmp.span;
        location.xmpNotInPlace = !location.xmp;
    }
    return location;
}

} // namespace chronoscribe
