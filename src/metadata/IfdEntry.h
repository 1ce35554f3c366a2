#pragma once

#include "metadata/IfdTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace chronoscribe {

// One directory entry of a TIFF/Exif IFD, kept as the file holds it.
//
// The 12-byte record is stored unchanged, in the file's byte order:
//   bytes 0-1 tag, 2-3 type, 4-7 count, 8-11 value or value offset
// and every accessor converts on each read and write. When the value needs
// more than 4 bytes the entry owns a copy of them, so it never points back
// into the file's bytes.
class IfdEntry {
public:
    IfdEntry() = default;

    void setEntry(const uint8_t* record, uint32_t ifdID);
    const uint8_t* dataPtr() const { return m_raw + 8; }
    uint16_t shortData1() const;
    uint16_t shortData2() const;

    uint16_t ifdTag() const;
    void setIFDTag(uint16_t tag);
    uint16_t type() const;
    void setType(uint16_t type);
    uint32_t dataCount() const;
    void setDataCount(uint32_t count);
    uint32_t data() const;
    void setData(uint32_t data);

    int8_t endian() const { return m_endian; }
    void setEndian(int8_t endian) { m_endian = endian; }
    bool isBigEndian() const { return m_endian == Endian::Big; }
    bool isLittleEndian() const { return m_endian == Endian::Little; }
    uint32_t ifdID() const { return m_ifdID; }
    void setIFDID(uint32_t ifdID) { m_ifdID = ifdID; }
    uint32_t version() const { return m_version; }
    void setVersion(uint32_t version) { m_version = version; }
    // Where the 12-byte record lies in the data read: a value of 4 bytes or
    // less stands in its last 4 bytes.
    uint64_t recordLocation() const { return m_recordLocation; }
    void setRecordLocation(uint64_t location) { m_recordLocation = location; }

    void setValue(const uint8_t* bytes, uint64_t count);
    const uint8_t* value() const { return m_value.empty() ? nullptr : m_value.data(); }
    // The number of bytes actually held, which may be less than byteCount()
    // when the count's byte size does not fit in 32 bits.
    uint64_t valueLength() const { return m_value.size(); }

    uint32_t byteCount() const;
    static uint32_t bytesByType(uint16_t type);

    uint32_t unsignedIntAtIndex(uint64_t index) const;
    uint16_t unsignedShortAtIndex(uint64_t index) const;
    uint32_t exifVersion() const;

    bool isDateEntry() const;

private:
    uint16_t read16(const uint8_t* p) const;
    uint32_t read32(const uint8_t* p) const;
    void write16(uint8_t* p, uint16_t v) const;
    void write32(uint8_t* p, uint32_t v) const;

    uint8_t m_raw[12] = {};
    std::vector<uint8_t> m_value;
    int8_t m_endian = Endian::Big;
    uint32_t m_ifdID = 0;
    uint32_t m_version = 0;
    uint64_t m_recordLocation = 0;
};

using IfdEntryRef = std::shared_ptr<const IfdEntry>;

} // namespace chronoscribe
