#pragma once

#include "metadata/IfdEntry.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

class Tiff;

// What the table and the write-back read of a photo's TIFF structure, kept
// while the structure itself is dropped: the entries of the dates, the
// offset tags, the camera's make, model and serial number and the GPS date
// and time, each with a copy of its value as read, and where the header and
// every entry record lie. That is a few hundred bytes where the whole tree
// takes ten kilobytes or more (a maker note alone often holds several); a
// window of a hundred thousand photos keeps one of these for each.
//
// A Tiff converts to its summary, so whatever reads a summary reads a
// structure just parsed as well.
class TiffSummary {
public:
    TiffSummary() = default;
    TiffSummary(const Tiff& tiff); // NOLINT(google-explicit-constructor): see above

    // A copy of the kept entry, or none when the structure has none or it is
    // no kept one.
    std::optional<IfdEntry> entryWithIFDTag(uint16_t tag, uint32_t ifdID) const;
    uint64_t tiffHeaderLocation() const { return m_tiffHeaderLocation; }
    bool isLittleEndian() const { return m_littleEndian; }
    // As Tiff::entryRecordLocations: the records a write must leave whole.
    const std::vector<uint64_t>& entryRecordLocations() const { return m_entryRecordLocations; }

    // The same entries with the same values at the same places: a file read
    // again that gives an equal summary still holds what the write-back
    // would check and write.
    bool operator==(const TiffSummary& other) const;

private:
    void keep(const IfdEntry& entry);

    // The kept entries one after the other, each a head of host-order
    // integers and its value:
    //   ifdID 4, tag 2, type 2, count 4, data 4, version 4, record 8, endian 1,
    //   value length 4, then the value's bytes
    // One allocation for all of them, where entries of their own take one
    // each and another for each value.
    std::vector<uint8_t> m_entries;
    std::vector<uint64_t> m_entryRecordLocations;
    uint64_t m_tiffHeaderLocation = 0;
    bool m_littleEndian = false;
};

} // namespace chronoscribe
