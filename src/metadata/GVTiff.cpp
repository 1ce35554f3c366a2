#include "GVTiff.h"

#include "GVByteReader.h"

#include <QtGlobal>

#include <algorithm>
#include <set>

// A hostile file can make IFDs overlap, point many entries at one large value,
// or chain thousands of distinct IFDs. Real photos hold a handful of IFDs and a
// few hundred entries whose values together are smaller than the file, so the
// walk stops well above that instead of growing without bound.
struct GVTiff::WalkBudget {
    static constexpr int maxChainIFDs = 256;
    static constexpr uint64_t maxEntries = 100000;
    uint64_t valueBytesLeft;
    uint64_t entriesLeft = maxEntries;
};

std::shared_ptr<GVTiff> GVTiff::exifWithPtr(const uint8_t* ptr, uint64_t location, uint64_t maxLocation)
{
    auto tiff = std::make_shared<GVTiff>();
    if (!tiff->initWithPtr(ptr, location, maxLocation))
        return nullptr;
    return tiff;
}

bool GVTiff::initWithPtr(const uint8_t* ptr, uint64_t location, uint64_t maxLocation)
{
    if (!ptr)
        return false;
    const GVByteReader bytes(ptr, maxLocation);
    return pSearchDataIFDByIFD(bytes, location);
}

std::optional<uint16_t> GVTiff::read16(const GVByteReader& bytes, uint64_t& cursor) const
{
    auto v = bytes.read16(cursor);
    if (v && isLittleEndian())
        *v = GVByteReader::swap16(*v);
    return v;
}

std::optional<uint32_t> GVTiff::read32(const GVByteReader& bytes, uint64_t& cursor) const
{
    auto v = bytes.read32(cursor);
    if (v && isLittleEndian())
        *v = GVByteReader::swap32(*v);
    return v;
}

// Header: "II" or "MM", 42 in that byte order, the 4-byte offset of IFD0.
bool GVTiff::pSearchDataIFDByIFD(const GVByteReader& bytes, uint64_t location)
{
    m_tiffHeaderLocation = location;
    uint64_t cursor = location;
    const auto mark = bytes.read16(cursor);
    if (mark == 0x4949)
        m_endian = GVEndian::Little;
    else if (mark == 0x4D4D)
        m_endian = GVEndian::Big;
    else
        return false;
    if (read16(bytes, cursor) != 42)
        return false;
    const auto ifd0 = read32(bytes, cursor);
    if (!ifd0)
        return false;

    m_IFDs.clear();
    m_entryRecordLocations.clear();
    WalkBudget budget{4 * bytes.size() + 65536};
    std::set<uint64_t> visited;
    uint64_t next = *ifd0;
    while (next != 0) {
        if (!visited.insert(next).second || int(visited.size()) > WalkBudget::maxChainIFDs) {
            qWarning("nextIFDLocation: (%u) loops back or the chain is too long; the walk ends", unsigned(next));
            break;
        }
        const uint64_t offset = next;
        auto table = pGetIFDEntriesWithPtr(bytes, offset, GVIFD::TIFF, &next, budget);
        if (!table)
            break;
        pAddSubIFD(bytes, *table, GVIFD::key(GVIFD::TIFF, GVIFD::TagExifIFDPointer), GVIFD::Exif, budget);
        pAddSubIFD(bytes, *table, GVIFD::key(GVIFD::TIFF, GVIFD::TagGPSIFDPointer), GVIFD::GPS, budget);
        m_IFDs.push_back(std::move(*table));
        if (next >= bytes.size()) {
            qWarning("nextIFDLocation: (%u) maxLocation:(%lu)", unsigned(next), static_cast<unsigned long>(bytes.size()));
            break;
        }
    }
    return true;
}

// Reads the IFD that the entry under pointerKey of pointerTable (the chain
// table itself when none is given) points to, and adds its entries to table.
// The Exif IFD brings the Interoperability IFD it points to along.
void GVTiff::pAddSubIFD(const GVByteReader& bytes, EntryTable& table, uint32_t pointerKey, uint32_t ifdID,
                        WalkBudget& budget, const EntryTable* pointerTable)
{
    const EntryTable& source = pointerTable ? *pointerTable : table;
    const auto pointer = source.find(pointerKey);
    if (pointer == source.end())
        return;
    uint64_t unusedNext = 0;
    auto sub = pGetIFDEntriesWithPtr(bytes, pointer->second->data(), ifdID, &unusedNext, budget);
    if (!sub || sub->empty())
        return;
    if (ifdID == GVIFD::Exif)
        pAddSubIFD(bytes, table, GVIFD::key(GVIFD::Exif, GVIFD::TagInteroperabilityIFDPointer),
                   GVIFD::Interoperability, budget, &*sub);
    table.merge(*sub);
}

namespace {
// GPSVersionID 2.2.0.0 becomes 2200: each byte written in decimal, one after
// another, read as one number.
uint32_t gpsVersionCode(const GVIFDEntry& entry)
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
std::optional<GVTiff::EntryTable> GVTiff::pGetIFDEntriesWithPtr(const GVByteReader& bytes, uint64_t offset,
                                                                uint32_t ifdID, uint64_t* nextIFDLocation,
                                                                WalkBudget& budget)
{
    if (m_tiffHeaderLocation + offset >= bytes.size())
        return std::nullopt;
    uint64_t cursor = m_tiffHeaderLocation + offset;
    EntryTable table;
    uint32_t version = 0;
    const auto count = read16(bytes, cursor);
    bool complete = count.has_value();
    for (uint32_t index = 0; complete && index < *count; ++index) {
        if (!bytes.contains(cursor, 12) || budget.entriesLeft == 0) {
            complete = false;
            break;
        }
        --budget.entriesLeft;
        m_entryRecordLocations.push_back(cursor);
        auto entry = GVIFDEntry::IFDEntry();
        entry->setEndian(m_endian);
        entry->setEntry(bytes.bytes() + cursor, ifdID);
        cursor += 12;
        const uint64_t size = uint64_t(GVIFDEntry::bytesByType(entry->type())) * entry->dataCount();
        if (size >= 5) {
            // A byte size beyond 32 bits cannot be a real value: such an entry is absent.
            const uint64_t start = m_tiffHeaderLocation + entry->data();
            if (size > UINT32_MAX || start + size > bytes.size() || size > budget.valueBytesLeft)
                continue;
            budget.valueBytesLeft -= size;
            entry->setValue(bytes.bytes() + start, size);
        }
        if (ifdID == GVIFD::Exif && entry->ifdTag() == GVIFD::TagExifVersion)
            version = entry->exifVersion();
        else if (ifdID == GVIFD::GPS && entry->ifdTag() == GVIFD::TagGPSVersionID)
            version = gpsVersionCode(*entry);
        table[GVIFD::key(ifdID, entry->ifdTag())] = std::move(entry);
        if (cursor >= bytes.size())
            break;
    }
    if (version != 0) {
        for (auto& [key, entry] : table)
            std::const_pointer_cast<GVIFDEntry>(entry)->setVersion(version);
    }
    const auto next = complete ? read32(bytes, cursor) : std::nullopt;
    *nextIFDLocation = next.value_or(0);
    return table;
}

GVIFDEntryRef GVTiff::pGetEntryWithIFDTag(uint16_t tag, uint32_t ifdID, const EntryTable* inEntries)
{
    if (!inEntries)
        return nullptr;
    const auto found = inEntries->find(GVIFD::key(ifdID, tag));
    return found == inEntries->end() ? nullptr : found->second;
}

GVIFDEntryRef GVTiff::entryWithIFDTag(uint16_t tag, uint32_t ifdID) const
{
    return pGetEntryWithIFDTag(tag, ifdID, entries());
}

std::vector<GVIFDEntryRef> GVTiff::entriesWithIFDTags(const std::vector<uint16_t>& tags, uint32_t ifdID) const
{
    std::vector<GVIFDEntryRef> result;
    const EntryTable* table = entries();
    if (!table)
        return result;
    if (!tags.empty()) {
        for (uint16_t tag : tags) {
            if (auto entry = pGetEntryWithIFDTag(tag, ifdID, table))
                result.push_back(std::move(entry));
        }
        return result;
    }
    for (const auto& [key, entry] : *table) {
        if (key >= ifdID && key <= ifdID + 0xFFFF)
            result.push_back(entry);
    }
    std::sort(result.begin(), result.end(),
              [](const GVIFDEntryRef& a, const GVIFDEntryRef& b) { return a->ifdTag() < b->ifdTag(); });
    return result;
}
