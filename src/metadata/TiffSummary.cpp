#include "metadata/TiffSummary.h"

#include "metadata/DateTarget.h"
#include "metadata/Tiff.h"

#include <algorithm>
#include <cstring>

namespace chronoscribe {

namespace {
// The keys (Ifd::key) of the entries anything but the information window
// reads: the dates and the offset tags (written in place), Make, Model and
// the two serial numbers (the camera column, clock corrections by camera),
// GPSDateStamp and GPSTimeStamp (the GPS clock correction), Orientation (the
// shared thumbnails stand upright).
const std::vector<uint32_t>& keptKeys()
{
    static const std::vector<uint32_t> keys = [] {
        std::vector<uint32_t> all;
        for (const DateTarget& target : Dates::targets)
            all.push_back(Ifd::key(target.ifdID, target.tag));
        for (uint16_t offsetTag : {0x9010, 0x9011, 0x9012})
            all.push_back(Ifd::key(Ifd::Exif, offsetTag));
        // SubSecTime, SubSecTimeOriginal (names after dates), SubSecTimeDigitized: written in place
        for (uint16_t subSecondTag : {0x9290, 0x9291, 0x9292})
            all.push_back(Ifd::key(Ifd::Exif, subSecondTag));
        for (uint16_t cameraTag : {0x010F, 0x0110, 0xC62F})
            all.push_back(Ifd::key(Ifd::TIFF, cameraTag));
        all.push_back(Ifd::key(Ifd::Exif, 0xA431));
        all.push_back(Ifd::key(Ifd::TIFF, 0x0112));
        for (uint16_t gpsTag : {0x001D, 0x0007})
            all.push_back(Ifd::key(Ifd::GPS, gpsTag));
        return all;
    }();
    return keys;
}

template <typename T>
void put(std::vector<uint8_t>& into, T value)
{
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    into.insert(into.end(), bytes, bytes + sizeof value);
}

template <typename T>
T take(const uint8_t*& from)
{
    T value;
    std::memcpy(&value, from, sizeof value);
    from += sizeof value;
    return value;
}

// One kept entry of the packed list, read in place.
struct Packed {
    uint32_t ifdID;
    uint16_t tag;
    uint16_t type;
    uint32_t count;
    uint32_t data;
    uint32_t version;
    uint64_t recordLocation;
    int8_t endian;
    uint32_t valueLength;
    const uint8_t* value;

    static Packed at(const uint8_t*& cursor)
    {
        Packed packed{take<uint32_t>(cursor), take<uint16_t>(cursor),
                      take<uint16_t>(cursor), take<uint32_t>(cursor),
                      take<uint32_t>(cursor), take<uint32_t>(cursor),
                      take<uint64_t>(cursor), take<int8_t>(cursor),
                      take<uint32_t>(cursor), cursor};
        cursor += packed.valueLength;
        return packed;
    }

    // The tag and the identifier first, so that setValue knows a date; the
    // count last, as read (setValue shortens a date's).
    IfdEntry entry() const
    {
        IfdEntry made;
        made.setEndian(endian);
        made.setIFDID(ifdID);
        made.setIFDTag(tag);
        made.setType(type);
        made.setData(data);
        made.setVersion(version);
        made.setRecordLocation(recordLocation);
        made.setValue(value, valueLength);
        made.setDataCount(count);
        return made;
    }
};
}

TiffSummary::TiffSummary(const Tiff& tiff)
    : m_entryRecordLocations(tiff.entryRecordLocations()), m_tiffHeaderLocation(tiff.tiffHeaderLocation()),
      m_littleEndian(tiff.isLittleEndian())
{
    for (uint32_t key : keptKeys()) {
        if (const auto entry = tiff.entryWithIFDTag(uint16_t(key & 0xFFFF), key & 0xFFFF0000))
            keep(*entry);
    }
    m_entries.shrink_to_fit();
    m_entryRecordLocations.shrink_to_fit();
}

void TiffSummary::keep(const IfdEntry& entry)
{
    put(m_entries, entry.ifdID());
    put(m_entries, entry.ifdTag());
    put(m_entries, entry.type());
    put(m_entries, entry.dataCount());
    put(m_entries, entry.data());
    put(m_entries, entry.version());
    put(m_entries, entry.recordLocation());
    put(m_entries, entry.endian());
    put(m_entries, uint32_t(entry.valueLength()));
    if (entry.valueLength() > 0)
        m_entries.insert(m_entries.end(), entry.value(), entry.value() + entry.valueLength());
}

std::optional<IfdEntry> TiffSummary::entryWithIFDTag(uint16_t tag, uint32_t ifdID) const
{
    const uint8_t* cursor = m_entries.data();
    const uint8_t* end = cursor + m_entries.size();
    while (cursor < end) {
        const Packed packed = Packed::at(cursor);
        if (packed.tag == tag && packed.ifdID == ifdID)
            return packed.entry();
    }
    return std::nullopt;
}

bool TiffSummary::operator==(const TiffSummary& other) const
{
    return m_tiffHeaderLocation == other.m_tiffHeaderLocation && m_littleEndian == other.m_littleEndian
        && m_entryRecordLocations == other.m_entryRecordLocations && m_entries == other.m_entries;
}

} // namespace chronoscribe
