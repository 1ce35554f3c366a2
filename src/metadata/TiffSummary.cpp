#include "TiffSummary.h"

#include "DateTarget.h"
#include "Tiff.h"

#include <algorithm>
#include <cstring>

namespace chronoscribe {

namespace {
// The keys (Ifd::key) of the entries anything but the information window
// reads: the dates and the offset tags (written in place), Make, Model and
// the two serial numbers (the camera column, clock corrections by camera),
// GPSDateStamp and GPSTimeStamp (the GPS clock correction).
const std::vector<uint32_t>& keptKeys()
{
    static const std::vector<uint32_t> keys = [] {
        std::vector<uint32_t> all;
        for (const DateTarget& target : Dates::targets)
            all.push_back(Ifd::key(target.ifdID, target.tag));
        for (uint16_t offsetTag : {0x9010, 0x9011, 0x9012})
            all.push_back(Ifd::key(Ifd::Exif, offsetTag));
        for (uint16_t cameraTag : {0x010F, 0x0110, 0xC62F})
            all.push_back(Ifd::key(Ifd::TIFF, cameraTag));
        all.push_back(Ifd::key(Ifd::Exif, 0xA431));
        for (uint16_t gpsTag : {0x001D, 0x0007})
            all.push_back(Ifd::key(Ifd::GPS, gpsTag));
        return all;
    }();
    return keys;
}

uint32_t keyOf(const IfdEntry& entry)
{
    return Ifd::key(entry.ifdID(), entry.ifdTag());
}

bool sameEntry(const IfdEntry& a, const IfdEntry& b)
{
    return a.ifdID() == b.ifdID() && a.endian() == b.endian() && a.ifdTag() == b.ifdTag() && a.type() == b.type()
        && a.dataCount() == b.dataCount() && a.data() == b.data() && a.valueLength() == b.valueLength()
        && (a.valueLength() == 0 || std::memcmp(a.value(), b.value(), a.valueLength()) == 0);
}
}

TiffSummary::TiffSummary(const Tiff& tiff)
    : m_entryRecordLocations(tiff.entryRecordLocations()), m_tiffHeaderLocation(tiff.tiffHeaderLocation()),
      m_littleEndian(tiff.isLittleEndian())
{
    for (uint32_t key : keptKeys()) {
        if (const auto entry = tiff.entryWithIFDTag(uint16_t(key & 0xFFFF), key & 0xFFFF0000))
            m_entries.push_back(*entry);
    }
    m_entries.shrink_to_fit();
    m_entryRecordLocations.shrink_to_fit();
}

const IfdEntry* TiffSummary::entryWithIFDTag(uint16_t tag, uint32_t ifdID) const
{
    const uint32_t key = Ifd::key(ifdID, tag);
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [key](const IfdEntry& entry) { return keyOf(entry) == key; });
    return found == m_entries.end() ? nullptr : &*found;
}

bool TiffSummary::operator==(const TiffSummary& other) const
{
    return m_tiffHeaderLocation == other.m_tiffHeaderLocation && m_littleEndian == other.m_littleEndian
        && m_entryRecordLocations == other.m_entryRecordLocations
        && std::equal(m_entries.begin(), m_entries.end(), other.m_entries.begin(), other.m_entries.end(), sameEntry);
}

} // namespace chronoscribe
