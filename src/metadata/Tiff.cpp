#include "metadata/Tiff.h"

#include "metadata/ByteReader.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <algorithm>
#include <set>

namespace chronoscribe {

// A chain of directories that ends early is common in real files (a raw
// trimmed of its picture, a broken next-IFD offset) and read as far as it
// goes: a note for who debugs a reading (QT_LOGGING_RULES="chronoscribe.tiff=true"),
// not a line on every listing's standard error.
namespace {
Q_LOGGING_CATEGORY(tiffWalk, "chronoscribe.tiff", QtCriticalMsg)
}

// A hostile file can make IFDs overlap, point many entries at one large value,
// or chain thousands of distinct IFDs. Real photos hold a handful of IFDs and a
// few hundred entries whose values together are smaller than the file, so the
// walk stops well above that instead of growing without bound. The structure
// lives as long as its photo, and a window holds thousands: a value larger
// than any that is shown (layer data, previews, profiles of a large TIFF) is
// not held, and all held values together stay far below a large file's size.
struct Tiff::WalkBudget {
    static constexpr int maxChainIFDs = 256;
    static constexpr uint64_t maxEntries = 100000;
    static constexpr uint64_t maxHeldValue = 1024 * 1024;
    static constexpr uint64_t maxValueBytes = 64 * 1024 * 1024;
    uint64_t valueBytesLeft;
    uint64_t entriesLeft = maxEntries;
};

std::shared_ptr<Tiff> Tiff::fromBytes(const uint8_t* ptr, uint64_t location, uint64_t maxLocation)
{
    auto tiff = std::make_shared<Tiff>();
    if (!tiff->readBytes(ptr, location, maxLocation))
        return nullptr;
    return tiff;
}

bool Tiff::readBytes(const uint8_t* ptr, uint64_t location, uint64_t maxLocation)
{
    if (!ptr)
        return false;
    const ByteReader bytes(ptr, maxLocation);
    return searchDataIfdByIfd(bytes, location);
}

std::shared_ptr<Tiff> Tiff::fromReader(const ByteReader& bytes, uint64_t location, uint32_t firstIfdID)
{
    auto tiff = std::make_shared<Tiff>();
    if (!tiff->searchDataIfdByIfd(bytes, location, firstIfdID))
        return nullptr;
    return tiff;
}

std::optional<uint16_t> Tiff::read16(const ByteReader& bytes, uint64_t& cursor) const
{
    auto v = bytes.read16(cursor);
    if (v && isLittleEndian())
        *v = ByteReader::swap16(*v);
    return v;
}

std::optional<uint32_t> Tiff::read32(const ByteReader& bytes, uint64_t& cursor) const
{
    auto v = bytes.read32(cursor);
    if (v && isLittleEndian())
        *v = ByteReader::swap32(*v);
    return v;
}

// Header: "II" or "MM", 42 in that byte order, the 4-byte offset of IFD0.
bool Tiff::searchDataIfdByIfd(const ByteReader& bytes, uint64_t location, uint32_t firstIfdID)
{
    m_tiffHeaderLocation = location;
    uint64_t cursor = location;
    const auto mark = bytes.read16(cursor);
    if (mark == 0x4949)
        m_endian = Endian::Little;
    else if (mark == 0x4D4D)
        m_endian = Endian::Big;
    else
        return false;
    // 42 for TIFF; Olympus writes "RO" or "RS" ("OR" big-endian), Panasonic
    // "U\0", in its place, with directories as in TIFF.
    const auto magic = read16(bytes, cursor);
    if (magic != 42 && magic != 0x4F52 && magic != 0x5352 && magic != 0x0055)
        return false;
    const auto ifd0 = read32(bytes, cursor);
    if (!ifd0)
        return false;

    m_IFDs.clear();
    m_entryRecordLocations.clear();
    WalkBudget budget{std::min(4 * bytes.size() + 65536, WalkBudget::maxValueBytes)};
    std::set<uint64_t> visited;
    uint64_t next = *ifd0;
    while (next != 0) {
        if (!visited.insert(next).second || int(visited.size()) > WalkBudget::maxChainIFDs) {
            qCWarning(tiffWalk, "nextIFDLocation: (%u) loops back or the chain is too long; the walk ends",
                      unsigned(next));
            break;
        }
        const uint64_t offset = next;
        const uint32_t ifdID = m_IFDs.empty() ? firstIfdID : Ifd::TIFF;
        auto table = ifdEntriesWithPointer(bytes, offset, ifdID, &next, budget);
        if (!table)
            break;
        // Such a first IFD ends the structure: what follows it is no chain.
        if (ifdID != Ifd::TIFF) {
            if (ifdID == Ifd::Exif)
                addSubIfd(bytes, *table, Ifd::key(Ifd::Exif, Ifd::TagInteroperabilityIFDPointer), Ifd::Interoperability,
                          budget);
            m_IFDs.push_back(std::move(*table));
            break;
        }
        addSubIfd(bytes, *table, Ifd::key(Ifd::TIFF, Ifd::TagExifIFDPointer), Ifd::Exif, budget);
        addSubIfd(bytes, *table, Ifd::key(Ifd::TIFF, Ifd::TagGPSIFDPointer), Ifd::GPS, budget);
        m_IFDs.push_back(std::move(*table));
        if (next >= bytes.size()) {
            qCWarning(tiffWalk, "nextIFDLocation: (%u) maxLocation:(%lu)", unsigned(next),
                      static_cast<unsigned long>(bytes.size()));
            break;
        }
    }
    return true;
}

// Reads the IFD that the entry under pointerKey of pointerTable (the chain
// table itself when none is given) points to, and adds its entries to table.
// The Exif IFD brings the Interoperability IFD it points to along.
void Tiff::addSubIfd(const ByteReader& bytes, EntryTable& table, uint32_t pointerKey, uint32_t ifdID,
                     WalkBudget& budget, const EntryTable* pointerTable)
{
    const EntryTable& source = pointerTable ? *pointerTable : table;
    const auto pointer = source.find(pointerKey);
    if (pointer == source.end())
        return;
    uint64_t unusedNext = 0;
    auto sub = ifdEntriesWithPointer(bytes, pointer->second->data(), ifdID, &unusedNext, budget);
    if (!sub || sub->empty())
        return;
    if (ifdID == Ifd::Exif)
        addSubIfd(bytes, table, Ifd::key(Ifd::Exif, Ifd::TagInteroperabilityIFDPointer), Ifd::Interoperability, budget,
                  &*sub);
    table.merge(*sub);
}

namespace {
// GPSVersionID 2.2.0.0 becomes 2200: each byte written in decimal, one after
// another, read as one number.
uint32_t gpsVersionCode(const IfdEntry& entry)
{
    uint64_t code = 0;
    for (int i = 0; i < 4; ++i) {
        const unsigned byte = entry.dataPtr()[i];
        code = code * (byte >= 100 ? 1000 : byte >= 10 ? 100 : 10) + byte;
    }
    return uint32_t(code);
}
}

// One IFD: a 2-byte entry count, 12-byte records, a 4-byte next-IFD offset.
// A piece that does not lie wholly inside the data is absent: no further
// entries, next-IFD offset 0.
std::optional<Tiff::EntryTable> Tiff::ifdEntriesWithPointer(const ByteReader& bytes, uint64_t offset, uint32_t ifdID,
                                                            uint64_t* nextIFDLocation, WalkBudget& budget)
{
    if (m_tiffHeaderLocation + offset >= bytes.size())
        return std::nullopt;
    uint64_t cursor = m_tiffHeaderLocation + offset;
    EntryTable table;
    uint32_t version = 0;
    const auto count = read16(bytes, cursor);
    bool complete = count.has_value();
    for (uint32_t index = 0; complete && index < *count; ++index) {
        const uint8_t* record = budget.entriesLeft == 0 ? nullptr : bytes.span(cursor, 12);
        if (!record) {
            complete = false;
            break;
        }
        --budget.entriesLeft;
        m_entryRecordLocations.push_back(cursor);
        auto entry = std::make_shared<IfdEntry>();
        entry->setEndian(m_endian);
        entry->setEntry(record, ifdID);
        entry->setRecordLocation(cursor);
        cursor += 12;
        const uint64_t size = uint64_t(IfdEntry::bytesByType(entry->type())) * entry->dataCount();
        if (size >= 5) {
            // A byte size beyond 32 bits cannot be a real value: such an entry is absent.
            const uint64_t start = m_tiffHeaderLocation + entry->data();
            if (size > UINT32_MAX || !bytes.contains(start, size) || size > budget.valueBytesLeft)
                continue;
            if (size <= WalkBudget::maxHeldValue) {
                const uint8_t* value = bytes.span(start, size);
                if (!value)
                    continue;
                budget.valueBytesLeft -= size;
                entry->setValue(value, size);
            }
        }
        if (ifdID == Ifd::Exif && entry->ifdTag() == Ifd::TagExifVersion)
            version = entry->exifVersion();
        else if (ifdID == Ifd::GPS && entry->ifdTag() == Ifd::TagGPSVersionID)
            version = gpsVersionCode(*entry);
        table[Ifd::key(ifdID, entry->ifdTag())] = std::move(entry);
        if (cursor >= bytes.size())
            break;
    }
    if (version != 0) {
        for (auto& [key, entry] : table)
            std::const_pointer_cast<IfdEntry>(entry)->setVersion(version);
    }
    const auto next = complete ? read32(bytes, cursor) : std::nullopt;
    *nextIFDLocation = next.value_or(0);
    return table;
}

std::vector<Tiff::EntryTable> Tiff::subIfds(const ByteReader& bytes, const EntryTable& table) const
{
    // A raw has a handful of them: the full-size picture and its previews.
    constexpr uint32_t maxSubIfds = 16;
    constexpr uint16_t tagSubIfds = 0x014A;
    std::vector<EntryTable> result;
    const auto pointer = table.find(Ifd::key(Ifd::TIFF, tagSubIfds));
    if (pointer == table.end())
        return result;
    const IfdEntry& entry = *pointer->second;
    const uint32_t count = std::min(entry.dataCount(), maxSubIfds);
    // The walk notes its entry records; these go into a scratch structure.
    Tiff scratch;
    scratch.m_endian = m_endian;
    scratch.m_tiffHeaderLocation = m_tiffHeaderLocation;
    WalkBudget budget{std::min(4 * bytes.size() + 65536, WalkBudget::maxValueBytes)};
    uint64_t cursor = m_tiffHeaderLocation + entry.data();
    for (uint32_t index = 0; index < count; ++index) {
        const auto offset = count == 1 ? std::optional<uint32_t>(entry.data()) : read32(bytes, cursor);
        if (!offset)
            break;
        uint64_t unusedNext = 0;
        if (auto sub = scratch.ifdEntriesWithPointer(bytes, *offset, Ifd::TIFF, &unusedNext, budget))
            result.push_back(std::move(*sub));
    }
    return result;
}

bool Tiff::overlapsEntryRecords(uint64_t offset, uint64_t length) const
{
    return std::any_of(m_entryRecordLocations.begin(), m_entryRecordLocations.end(),
                       [&](uint64_t record) { return offset < record + 12 && record < offset + length; });
}

IfdEntryRef Tiff::entryWithIfdTag(uint16_t tag, uint32_t ifdID, const EntryTable* inEntries)
{
    if (!inEntries)
        return nullptr;
    const auto found = inEntries->find(Ifd::key(ifdID, tag));
    return found == inEntries->end() ? nullptr : found->second;
}

IfdEntryRef Tiff::entryWithIFDTag(uint16_t tag, uint32_t ifdID) const
{
    return entryWithIfdTag(tag, ifdID, entries());
}

std::vector<IfdEntryRef> Tiff::entriesWithIFDTags(const std::vector<uint16_t>& tags, uint32_t ifdID) const
{
    std::vector<IfdEntryRef> result;
    const EntryTable* table = entries();
    if (!table)
        return result;
    if (!tags.empty()) {
        for (uint16_t tag : tags) {
            if (auto entry = entryWithIfdTag(tag, ifdID, table))
                result.push_back(std::move(entry));
        }
        return result;
    }
    for (const auto& [key, entry] : *table) {
        if (key >= ifdID && key <= ifdID + 0xFFFF)
            result.push_back(entry);
    }
    std::sort(result.begin(), result.end(),
              [](const IfdEntryRef& a, const IfdEntryRef& b) { return a->ifdTag() < b->ifdTag(); });
    return result;
}

} // namespace chronoscribe
