/*
 * Gives a HEIF held in memory its missing dates through two splices: one replaces the top-level
 * meta box, the other appends an mdat box with the Exif item's data. The top-level boxes are
 * walked first, then the meta box's children are gathered into Meta and the iloc box into an
 * IlocTable. The Exif data is built next, and the meta box is written twice: once to learn its new
 * size, and again once the offsets that depend on that size are set. The table is changed between
 * the two passes, so the Exif item's entry must have its final shape before the first. A step that
 * cannot be done exactly ends the whole addition with nullopt.
 */
#include "formats/additions/HeifAddition.h"

#include "formats/FieldCursor.h"
#include "formats/MemoryContainerReader.h"
#include "formats/additions/AdditionTexts.h"
#include "formats/additions/IlocTable.h"
#include "formats/containers/HeifExifLocator.h"
#include "formats/containers/IsoBoxWalker.h"

#include <QtEndian>

#include <algorithm>

namespace chronoscribe::HeifAddition {

namespace {
using Result = std::optional<TiffAppender::Result>;

// The low width bytes of value, most significant first: be(6, 4) gives 00 00 00 06. Higher bytes
// are dropped without a check, so the caller has to know that the value fits.
QByteArray be(uint64_t value, int width)
{
    QByteArray out;
    for (int i = width; i > 0; --i)
        out += char(uint8_t(value >> (8 * (i - 1))));
    return out;
}

// The size counts its own four bytes and the four of the type, so an empty payload gives a size of
// 8. type must have at least four characters.
QByteArray box(const char* type, const QByteArray& payload)
{
    return be(uint64_t(payload.size()) + 8, 4) + QByteArray(type, 4) + payload;
}

// Copies the span, which must lie inside the file: sliced() does not clamp it.
QByteArray bytesOf(QByteArrayView file, ByteSpan span)
{
    return file.sliced(qsizetype(span.offset), qsizetype(span.length)).toByteArray();
}

// The boxes of the meta box and what the addition needs of them.
struct Meta {
    IsoBox box;
    std::vector<IsoBox> children;
    // The first child of each type. A second one stays in children and is copied unchanged.
    std::optional<IsoBox> iinf, iloc, iref, idat;
    uint32_t primary = 0;
    // Unset when no item entry has the type Exif; a new item, with its entry and its reference, is
    // then added.
    std::optional<uint32_t> exifItem;
    // The highest ID among the iinf entries only; splices() looks through the iloc entries too
    // before it picks a new one.
    uint32_t maxItem = 0;
};

bool readPrimary(const ContainerReader& reader, const IsoBox& pitm, Meta& meta)
{
    uint8_t version = 0;
    const auto payload = IsoBoxWalker::fullBoxPayload(reader, pitm, &version);
    if (!payload)
        return false;
    FieldCursor c(reader, *payload);
    // Version 0 holds a 16-bit item ID, later versions a 32-bit one.
    meta.primary = uint32_t(c.read(version == 0 ? 2 : 4));
    return !c.failed();
}

bool readItems(const ContainerReader& reader, Meta& meta)
{
    const auto infos = HeifExifLocator::itemInfos(reader, *meta.iinf);
    if (!infos)
        return false;
    for (const auto& info : *infos) {
        if (info.version < 2)
            return false; // an entry of no known form could name any item
        meta.maxItem = std::max(meta.maxItem, info.id);
        // With several Exif items the first one listed is taken.
        if (info.type == IsoBox::fourCC("Exif") && !meta.exifItem)
            meta.exifItem = info.id;
    }
    return true;
}

std::optional<Meta> readMeta(const ContainerReader& reader, const IsoBox& metaBox)
{
    Meta meta;
    meta.box = metaBox;
    const auto children = IsoBoxWalker::fullBoxPayload(reader, metaBox);
    if (!children)
        return std::nullopt;
    std::optional<IsoBox> pitm;
    IsoBoxWalker walker(reader, *children);
    while (const auto child = walker.next()) {
        meta.children.push_back(*child);
        const auto take = [&](std::optional<IsoBox>& slot) {
            if (!slot)
                slot = *child;
        };
        switch (child->type) {
        case IsoBox::fourCC("pitm"): take(pitm); break;
        case IsoBox::fourCC("iinf"): take(meta.iinf); break;
        case IsoBox::fourCC("iloc"): take(meta.iloc); break;
        case IsoBox::fourCC("iref"): take(meta.iref); break;
        case IsoBox::fourCC("idat"): take(meta.idat); break;
        default: break;
        }
    }
    // The loop above also ends when the walker fails, so that is asked first. The presence tests
    // must come before the two reads, which dereference what they found.
    if (walker.failed() || !pitm || !meta.iinf || !meta.iloc || !readPrimary(reader, *pitm, meta)
        || !readItems(reader, meta))
        return std::nullopt;
    // iinfWith() and irefWith() write these boxes back through box(), which makes only the 8-byte
    // header, so other header forms are refused.
    for (const auto* b : {&meta.iinf, &meta.iref}) {
        if (*b && (*b)->headerSize != 8)
            return std::nullopt;
    }
    return meta;
}

// The bytes of an item in one piece: in the file or in idat.
std::optional<ByteSpan> itemSpan(const IlocTable::Item& item, const Meta& meta, uint64_t fileSize)
{
    if (item.dataReference != 0 || item.extents.size() > 1 || (item.method != 0 && item.method != 1))
        return std::nullopt;
    // An item without extents has no data; its length of 0 makes exifItemData() start a fresh
    // TIFF.
    if (item.extents.empty())
        return ByteSpan{0, 0};
    const auto& extent = item.extents.front();
    const uint64_t start = item.base + extent.offset;
    // An unsigned sum that wrapped is smaller than its terms.
    if (start < item.base)
        return std::nullopt;
    ByteSpan within = item.method == 0 ? ByteSpan{0, fileSize}
                                       : (meta.idat ? meta.idat->payload() : ByteSpan{0, 0});
    if (item.method == 1 && !meta.idat)
        return std::nullopt;
    const ByteSpan span{within.offset + start, extent.length};
    // Testing start first keeps the subtraction from wrapping, and subtracting keeps a huge length
    // from doing so. With 100 bytes within, a start of 90 and a length of 20, 20 > 10 refuses the
    // extent.
    if (start > within.length || extent.length > within.length - start)
        return std::nullopt;
    return span;
}

// The Exif item's data:
//   exif_tiff_header_offset(4, big-endian) [that many bytes, "Exif\0\0"] TIFF
std::optional<QByteArray> exifItemData(QByteArrayView file, std::optional<ByteSpan> old, const AddedDates& dates,
                                       TiffAppender::Result& result, QString* reason)
{
    if (!old || old->length < 4) {
        // None, or an item emptied by a tool that took the Exif out.
        return be(6, 4) + QByteArray("Exif\0\0", 6) + TiffAppender::fresh(dates, &result.added);
    }
    const uint32_t skip = qFromBigEndian<uint32_t>(file.data() + old->offset);
    // The length is at least 4 here, so the subtraction cannot wrap.
    if (skip > old->length - 4) {
        // The item says its TIFF header lies beyond its own end.
        if (reason)
            *reason = AdditionTexts::unreadable();
        return std::nullopt;
    }
    // The skip counts from the end of its own field: with a skip of 6, an item of 100 bytes has
    // its TIFF at byte 10, 90 bytes long.
    const ByteSpan tiff{old->offset + 4 + skip, old->length - 4 - skip};
    const auto extended = TiffAppender::extended(bytesOf(file, tiff), dates, 0xFFFFFFFFu, reason, &result.added);
    if (!extended)
        return std::nullopt;
    // The field and the skipped bytes are kept as they were, so the skip still leads to the TIFF.
    return bytesOf(file, {old->offset, 4 + skip}) + *extended;
}

// Moves every file offset that points past the meta box by what it grew.
bool shiftOffsets(IlocTable& iloc, const IsoBox& meta, int64_t growth, uint32_t except)
{
    for (auto& item : iloc.items) {
        // Offsets into idat or another item do not count from the start of the file. The excepted
        // item is the Exif item, which gets its place after this call.
        if (item.id == except || item.method != 0 || item.dataReference != 0)
            continue;
        bool allAfter = !item.extents.empty();
        std::vector<bool> after;
        for (const auto& extent : item.extents) {
            const uint64_t at = item.base + extent.offset;
            if (extent.length == 0 || (at >= meta.offset && at < meta.end()))
                return false; // its bytes would change, or move with the box's inside
            after.push_back(at >= meta.end());
            allAfter = allAfter && after.back();
        }
        // Raising the base once moves all the extents: base 1000 with offsets 0 and 500, grown by
        // 40, gives 1040 and 1540. The offsets must then stay as they are, or they would move
        // twice. An item with extents on both sides of the box has only the later ones moved, one
        // by one.
        if (allAfter && iloc.baseOffsetSize > 0) {
            // A negative growth becomes a huge unsigned value whose addition wraps, which
            // subtracts. Whether the sum still fits its field is left to IlocTable::box().
            item.base += uint64_t(growth);
            continue;
        }
        for (size_t e = 0; e < item.extents.size(); ++e) {
            if (!after[e])
                continue;
            // With a width of 0 there is no field to write the moved offset in.
            if (iloc.offsetSize == 0)
                return false;
            item.extents[e].offset += uint64_t(growth);
        }
    }
    return true;
}

// Whether the last of the boxes in a span has a size of 0: it runs to the
// end of its parent, so an entry appended after it would lie inside it and
// never be read.
bool endsInOpenBox(QByteArrayView file, ByteSpan span)
{
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    IsoBoxWalker walker(reader, span);
    std::optional<IsoBox> last;
    while (const auto b = walker.next())
        last = *b;
    // The size field is read from the file itself. A span without boxes has no last one and gives
    // false.
    return last && reader.be32At(last->offset) == 0u;
}

QByteArray infeBox(uint32_t id)
{
    // Version 2 of the entry has a 16-bit ID and version 3 a 32-bit one, so an ID of 70000 takes
    // version 3. A protection index of 0, the type and an empty name follow.
    const bool wide = id > 0xFFFF;
    return box("infe", be(wide ? 3u << 24 : 2u << 24, 4) + be(id, wide ? 4 : 2) + be(0, 2) + "Exif" + '\0');
}

// The iinf box with one more entry; nullopt when its count is full.
std::optional<QByteArray> iinfWith(QByteArrayView file, const IsoBox& iinf, uint32_t id)
{
    const uint8_t version = uint8_t(file[qsizetype(iinf.payloadOffset())]);
    const uint64_t countSize = version == 0 ? 2 : 4;
    QByteArray payload = bytesOf(file, iinf.payload());
    // The length is tested first, as the span's subtraction would wrap on a shorter payload.
    if (uint64_t(payload.size()) < 4 + countSize
        || endsInOpenBox(file, {iinf.payloadOffset() + 4 + countSize, iinf.payloadSize() - 4 - countSize}))
        return std::nullopt;
    uint64_t count = 0;
    for (uint64_t i = 0; i < countSize; ++i)
        count = count << 8 | uint8_t(payload[qsizetype(4 + i)]);
    // The new count must fit the width the box already uses: a 2-byte count can rise to 65535 but
    // no further.
    if (count + 1 >= (uint64_t(1) << (8 * countSize)))
        return std::nullopt;
    // The count stands after version and flags and is replaced at its own width, so the old
    // entries follow it unchanged.
    payload.replace(4, qsizetype(countSize), be(count + 1, int(countSize)));
    return box("iinf", payload + infeBox(id));
}

// A "cdsc" reference from the Exif item to the primary item, in the iref
// there is (in its width of item IDs) or a new one.
std::optional<QByteArray> irefWith(QByteArrayView file, const std::optional<IsoBox>& iref, uint32_t from, uint32_t to)
{
    // A box too short for its version and flags is refused before the subtraction could wrap.
    if (iref && (iref->payloadSize() < 4 || endsInOpenBox(file, {iref->payloadOffset() + 4, iref->payloadSize() - 4})))
        return std::nullopt;
    // A new box gets version 1, with 32-bit IDs, only when one of the two IDs needs it.
    const uint8_t version = iref ? uint8_t(file[qsizetype(iref->payloadOffset())]) : (std::max(from, to) > 0xFFFF);
    if (version > 1)
        return std::nullopt;
    const int idSize = version == 0 ? 2 : 4;
    // be() would cut a wide ID to its low 16 bits and so name another item.
    if (idSize == 2 && std::max(from, to) > 0xFFFF)
        return std::nullopt;
    const QByteArray reference = box("cdsc", be(from, idSize) + be(1, 2) + be(to, idSize));
    const QByteArray payload = iref ? bytesOf(file, iref->payload()) : be(uint64_t(version) << 24, 4);
    return box("iref", payload + reference);
}
}

std::optional<TiffAppender::Result> splices(QByteArrayView file, const AddedDates& dates, QString* reason)
{
    const auto fail = [&](const QString& why) -> Result {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const MemoryContainerReader reader(file.data(), uint64_t(file.size()));
    std::optional<IsoBox> metaBox;
    IsoBoxWalker top(reader, {0, reader.size()});
    uint64_t end = 0;
    while (const auto b = top.next()) {
        if (b->type == IsoBox::fourCC("moov"))
            return fail(AdditionTexts::notInThisHeif());
        if (b->type == IsoBox::fourCC("meta") && !metaBox)
            metaBox = *b;
        // A box of size 0 runs to the end of the file: a box after it would be inside it.
        if (reader.be32At(b->offset) == 0u)
            return fail(AdditionTexts::notInThisHeif());
        end = b->end();
    }
    if (top.failed() || !metaBox)
        return fail(AdditionTexts::unreadable());
    // The mdat box goes at the end of the file, so the last box must end exactly there. The meta
    // box is written again with a 32-bit size, hence the 8-byte header.
    if (end != reader.size() || metaBox->headerSize != 8)
        return fail(AdditionTexts::notInThisHeif());
    const auto meta = readMeta(reader, *metaBox);
    if (!meta)
        return fail(AdditionTexts::notInThisHeif());
    auto iloc = IlocTable::read(reader, *meta->iloc);
    if (!iloc)
        return fail(AdditionTexts::notInThisHeif());

    TiffAppender::Result result;
    // iloc may locate an item that iinf does not list, so a new ID has to lie above the IDs of
    // both.
    uint32_t lastId = meta->maxItem;
    for (const auto& item : iloc->items)
        lastId = std::max(lastId, item.id);
    // One more would wrap to 0.
    if (!meta->exifItem && lastId == UINT32_MAX)
        return fail(AdditionTexts::notInThisHeif());
    const uint32_t exifId = meta->exifItem.value_or(lastId + 1);
    IlocTable::Item* exifEntry = iloc->item(exifId);
    std::optional<ByteSpan> oldExif;
    if (exifEntry) {
        oldExif = itemSpan(*exifEntry, *meta, reader.size());
        if (!oldExif)
            return fail(AdditionTexts::notInThisHeif());
    } else if (meta->exifItem) {
        // iinf lists the item but iloc does not locate it.
        return fail(AdditionTexts::notInThisHeif());
    }
    const auto data = exifItemData(file, oldExif, dates, result, reason);
    if (!data)
        return std::nullopt;
    // With no field added the result goes back without splices, and the file keeps its bytes.
    if (result.added.empty())
        return result;
    if (!exifEntry) {
        // push_back may move the items in memory, so the pointer is taken afterwards, and no item
        // may be added while it is in use.
        iloc->items.push_back({exifId, 0, 0, 0, {{}}});
        exifEntry = &iloc->items.back();
    }
    *exifEntry = {exifId, 0, 0, 0, {{0, 0, uint64_t(data->size())}}};

    // The meta box anew; its size, and so its growth, does not depend on
    // the offsets the iloc box holds.
    const auto metaWith = [&](const IlocTable& table) -> std::optional<QByteArray> {
        QByteArray children;
        for (const IsoBox& child : meta->children) {
            // Children are told apart by their offset, which is unique, and not by type, which can
            // repeat.
            if (child.offset == meta->iloc->offset) {
                const auto ilocBox = table.box();
                if (!ilocBox)
                    return std::nullopt;
                children += *ilocBox;
            } else if (!meta->exifItem && child.offset == meta->iinf->offset) {
                const auto iinf = iinfWith(file, child, exifId);
                const auto iref = irefWith(file, meta->iref, exifId, meta->primary);
                if (!iinf || !iref)
                    return std::nullopt;
                // The iref box goes right behind iinf, wherever the old one stood.
                children += *iinf + *iref;
            } else if (!meta->exifItem && meta->iref && child.offset == meta->iref->offset) {
                continue; // written after iinf, with the new reference
            } else {
                children += bytesOf(file, {child.offset, child.size});
            }
        }
        const QByteArray head = bytesOf(file, {meta->box.payloadOffset(), 4});
        // The 12 bytes are the size, the type, and the version and flags in head.
        if (uint64_t(children.size()) + 12 > 0xFFFFFFFFu)
            return std::nullopt;
        return be(uint64_t(children.size()) + 12, 4) + "meta" + head + children;
    };
    const auto sized = metaWith(*iloc);
    if (!sized)
        return fail(AdditionTexts::notInThisHeif());
    // Can be negative, as bytes of the old iloc box that the table does not hold are not written
    // again.
    const int64_t growth = int64_t(sized->size()) - int64_t(meta->box.size);
    if (!shiftOffsets(*iloc, meta->box, growth, exifId))
        return fail(AdditionTexts::notInThisHeif());
    // The 8 is the mdat header: a file of 10000 bytes whose meta box grows by 60 has the new box
    // at 10060 and its data at 10068.
    const uint64_t dataAt = reader.size() + uint64_t(growth) + 8;
    // Offset and base are added together, so the position goes into whichever has a field and the
    // other stays 0.
    if (iloc->offsetSize > 0)
        exifEntry->extents.front().offset = dataAt;
    else if (iloc->baseOffsetSize > 0)
        exifEntry->base = dataAt;
    else
        return fail(AdditionTexts::notInThisHeif());
    if (iloc->lengthSize == 0)
        return fail(AdditionTexts::notInThisHeif());
    // This pass fails if a moved offset no longer fits its field. The size must match the first
    // pass, since every moved offset was reckoned from it.
    const auto newMeta = metaWith(*iloc);
    if (!newMeta || newMeta->size() != sized->size())
        return fail(AdditionTexts::notInThisHeif());
    if (uint64_t(data->size()) + 8 > 0xFFFFFFFFu)
        return fail(AdditionTexts::tooLarge());
    // Both positions count in the original file and stand in ascending order; the second splice
    // replaces nothing.
    result.splices.push_back({meta->box.offset, bytesOf(file, {meta->box.offset, meta->box.size}), *newMeta});
    result.splices.push_back({reader.size(), {}, box("mdat", *data)});
    return result;
}

} // namespace chronoscribe::HeifAddition
