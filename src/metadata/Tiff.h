#pragma once

#include "metadata/IfdEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace chronoscribe {

class ByteReader;

// The parsed TIFF structure of one photo: the chain of IFDs (IFD0, IFD1, ...),
// each table also holding the entries of the Exif, Interoperability and GPS
// IFDs it points to. Offsets in the file are relative to tiffHeaderLocation.
// The structure keeps no reference to the bytes it was built from.
class Tiff {
public:
    using EntryTable = std::unordered_map<uint32_t, IfdEntryRef>;

    Tiff() = default;

    // The structure whose header lies at location of the bytes at ptr, no
    // offset reaching maxLocation; nullptr when they hold none.
    static std::shared_ptr<Tiff> fromBytes(const uint8_t* ptr, uint64_t location, uint64_t maxLocation);
    // The same walk over bytes read where the walk asks, for files that are
    // not held whole; offsets are bounded by the reader's size. A TIFF whose
    // first IFD is itself the Exif or GPS IFD (Canon's CMT2 and CMT4) names
    // it: its entries then carry that identifier.
    static std::shared_ptr<Tiff> fromReader(const ByteReader& bytes, uint64_t location,
                                            uint32_t firstIfdID = Ifd::TIFF);

    const EntryTable* entries() const { return m_IFDs.empty() ? nullptr : &m_IFDs.front(); }
    IfdEntryRef entryWithIFDTag(uint16_t tag, uint32_t ifdID) const;
    std::vector<IfdEntryRef> entriesWithIFDTags(const std::vector<uint16_t>& tags, uint32_t ifdID) const;

    uint64_t tiffHeaderLocation() const { return m_tiffHeaderLocation; }
    int8_t endian() const { return m_endian; }
    bool isBigEndian() const { return m_endian == Endian::Big; }
    bool isLittleEndian() const { return m_endian == Endian::Little; }
    const std::vector<EntryTable>& IFDs() const { return m_IFDs; }
    // Where the 12-byte entry records of every IFD read start, as offsets
    // into the data (not from the TIFF header): the structure that a write
    // into the file must leave whole.
    const std::vector<uint64_t>& entryRecordLocations() const { return m_entryRecordLocations; }
    // Whether bytes [offset, offset + length) of the data touch an entry
    // record: a value laid over them (a crafted file can point a date into
    // its own IFD) would, once written, break the entries the file is read by.
    bool overlapsEntryRecords(uint64_t offset, uint64_t length) const;
    // The directories that the SubIFDs entry (tag 330) of one of this
    // structure's tables points to, where raws keep their previews and the
    // full-size picture; their entries carry Ifd::TIFF. They are read on
    // request and are no part of the structure.
    std::vector<EntryTable> subIfds(const ByteReader& bytes, const EntryTable& table) const;

private:
    struct WalkBudget;

    bool readBytes(const uint8_t* ptr, uint64_t location, uint64_t maxLocation);
    bool searchDataIfdByIfd(const ByteReader& bytes, uint64_t location, uint32_t firstIfdID = Ifd::TIFF);
    std::optional<EntryTable> ifdEntriesWithPointer(const ByteReader& bytes, uint64_t offset, uint32_t ifdID,
                                                    uint64_t* nextIFDLocation, WalkBudget& budget);
    void addSubIfd(const ByteReader& bytes, EntryTable& table, uint32_t pointerKey, uint32_t ifdID, WalkBudget& budget,
                   const EntryTable* pointerTable = nullptr);
    static IfdEntryRef entryWithIfdTag(uint16_t tag, uint32_t ifdID, const EntryTable* inEntries);
    std::optional<uint32_t> read32(const ByteReader& bytes, uint64_t& cursor) const;
    std::optional<uint16_t> read16(const ByteReader& bytes, uint64_t& cursor) const;

    int8_t m_endian = Endian::Big;
    std::vector<EntryTable> m_IFDs;
    std::vector<uint64_t> m_entryRecordLocations;
    uint64_t m_tiffHeaderLocation = 0;
};

} // namespace chronoscribe
