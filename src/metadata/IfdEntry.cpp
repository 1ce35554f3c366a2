/*
 * Edits one 12-byte directory record in place, so a field that is not set keeps the bytes the file
 * gave it. The accessors go through four helpers that follow the entry's endian flag, so setEndian
 * must come before a field is read or written. setValue also needs the directory and tag in place,
 * since it treats date texts apart. The indexed readers then decode the held bytes in that same
 * byte order.
 */
#include "metadata/IfdEntry.h"

#include "metadata/ByteReader.h"

#include <cstring>

namespace chronoscribe {

// A null record zeroes the 12 bytes, which gives tag, type and count 0. Endian flag, version and
// held value stay as they were.
void IfdEntry::setEntry(const uint8_t* record, uint32_t ifdID)
{
    m_ifdID = ifdID;
    if (record)
        std::memcpy(m_raw, record, sizeof m_raw);
    else
        std::memset(m_raw, 0, sizeof m_raw);
}

// Joins the bytes most significant first, whatever the host's own order, then swaps for a
// little-endian file: 32 01 gives 0x3201, swapped to 0x0132.
uint16_t IfdEntry::read16(const uint8_t* p) const
{
    const uint16_t big = uint16_t((p[0] << 8) | p[1]);
    return isLittleEndian() ? ByteReader::swap16(big) : big;
}

uint32_t IfdEntry::read32(const uint8_t* p) const
{
    const uint32_t big = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    return isLittleEndian() ? ByteReader::swap32(big) : big;
}

void IfdEntry::write16(uint8_t* p, uint16_t v) const
{
    const uint16_t big = isLittleEndian() ? ByteReader::swap16(v) : v;
    p[0] = uint8_t(big >> 8);
    p[1] = uint8_t(big);
}

void IfdEntry::write32(uint8_t* p, uint32_t v) const
{
    const uint32_t big = isLittleEndian() ? ByteReader::swap32(v) : v;
    p[0] = uint8_t(big >> 24);
    p[1] = uint8_t(big >> 16);
    p[2] = uint8_t(big >> 8);
    p[3] = uint8_t(big);
}

uint16_t IfdEntry::shortData1() const
{
    return read16(m_raw + 8);
}
uint16_t IfdEntry::shortData2() const
{
    return read16(m_raw + 10);
}
uint16_t IfdEntry::ifdTag() const
{
    return read16(m_raw);
}
void IfdEntry::setIFDTag(uint16_t tag)
{
    write16(m_raw, tag);
}
uint16_t IfdEntry::type() const
{
    return read16(m_raw + 2);
}
void IfdEntry::setType(uint16_t type)
{
    write16(m_raw + 2, type);
}
uint32_t IfdEntry::dataCount() const
{
    return read32(m_raw + 4);
}
void IfdEntry::setDataCount(uint32_t count)
{
    write32(m_raw + 4, count);
}
uint32_t IfdEntry::data() const
{
    return read32(m_raw + 8);
}
void IfdEntry::setData(uint32_t data)
{
    write32(m_raw + 8, data);
}

bool IfdEntry::isDateEntry() const
{
    const uint16_t tag = ifdTag();
    return (m_ifdID == Ifd::TIFF && tag == Ifd::TagDateTime)
        || (m_ifdID == Ifd::Exif && (tag == Ifd::TagDateTimeOriginal || tag == Ifd::TagDateTimeDigitized));
}

// A date text is 19 characters and a NUL. Longer values are cut to that form so
// that the write-back, which replaces 19 bytes, can never leave a stale tail.
void IfdEntry::setValue(const uint8_t* bytes, uint64_t count)
{
    m_value.clear();
    m_value.shrink_to_fit();
    if (!bytes || count == 0)
        return;
    const bool date = isDateEntry();
    // From 21 bytes on, the count in the record is cut to 20 as well, so that record and held
    // value agree. Shorter dates keep their length.
    if (date && count >= 21) {
        setDataCount(20);
        count = 20;
    }
    m_value.assign(bytes, bytes + count);
    if (date && count == 20)
        m_value[19] = 0;
}

uint32_t IfdEntry::bytesByType(uint16_t type)
{
    switch (type) {
    case FieldType::Short:
    case FieldType::SShort:
        return 2;
    case FieldType::Long:
    case FieldType::SLong:
    case FieldType::Float:
        return 4;
    case FieldType::Rational:
    case FieldType::SRational:
    case FieldType::Double:
        return 8;
    // Unknown types count as one byte per item, as BYTE, ASCII and UNDEFINED do.
    default:
        return 1;
    }
}

// The product wraps at 32 bits: 0x20000000 rationals of 8 bytes give 0.
uint32_t IfdEntry::byteCount() const
{
    return bytesByType(type()) * dataCount();
}

// Both unit readers bound themselves by the declared byte count and by the
// bytes really held, whichever is smaller.
uint32_t IfdEntry::unsignedIntAtIndex(uint64_t index) const
{
    // A rational takes two units, so a count of 3 gives 24 bytes and units 0 to 5. A partial unit
    // at the end is dropped.
    const uint64_t units = std::min<uint64_t>(byteCount(), m_value.size()) / 4;
    if (m_value.empty() || index >= units)
        return 0;
    return read32(m_value.data() + index * 4);
}

uint16_t IfdEntry::unsignedShortAtIndex(uint64_t index) const
{
    const uint64_t units = std::min<uint64_t>(byteCount(), m_value.size()) / 2;
    if (m_value.empty() || index >= units)
        return 0;
    return read16(m_value.data() + index * 2);
}

uint32_t IfdEntry::exifVersion() const
{
    if (m_ifdID != Ifd::Exif || ifdTag() != Ifd::TagExifVersion)
        return 0;
    uint32_t version = 0;
    // The version stands in the record as text, so byte order plays no part: "0230" gives 230. The
    // first non-digit ends the number.
    for (int i = 8; i < 12 && m_raw[i] >= '0' && m_raw[i] <= '9'; ++i)
        version = version * 10 + uint32_t(m_raw[i] - '0');
    return version;
}

} // namespace chronoscribe
