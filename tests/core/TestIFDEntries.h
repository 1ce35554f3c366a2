#pragma once

// Builds single IFD entries as the TIFF walk would, or as a synthetic entry
// that lies about its count, so that a renderer test shows the bytes it reads.

#include "metadata/ByteReader.h"
#include "metadata/IfdEntry.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace chronoscribe {

struct TestIFDEntrySpec {
    uint32_t ifdID = 0;
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    // In the file's byte order. With a byte count of 4 or less they fill the
    // data field; otherwise they are the value buffer, however long.
    std::vector<uint8_t> bytes;
    uint32_t version = 0;
    bool little = false;
};

inline std::shared_ptr<IfdEntry> testIFDEntry(const TestIFDEntrySpec& spec)
{
    auto entry = std::make_shared<IfdEntry>();
    entry->setEndian(spec.little ? Endian::Little : Endian::Big);
    entry->setIFDID(spec.ifdID);
    entry->setIFDTag(spec.tag);
    entry->setType(spec.type);
    entry->setDataCount(spec.count);
    if (entry->byteCount() <= 4) {
        uint32_t data = 0;
        for (size_t i = 0; i < 4; ++i)
            data = (data << 8) | (i < spec.bytes.size() ? spec.bytes[i] : 0);
        // setData writes in the entry's byte order; the bytes are already in it.
        entry->setData(spec.little ? ByteReader::swap32(data) : data);
    } else {
        entry->setValue(spec.bytes.data(), spec.bytes.size());
    }
    entry->setVersion(spec.version);
    return entry;
}

inline std::vector<uint8_t> testBig16(std::initializer_list<uint16_t> values)
{
    std::vector<uint8_t> out;
    for (uint16_t v : values) {
        out.push_back(uint8_t(v >> 8));
        out.push_back(uint8_t(v));
    }
    return out;
}

inline std::vector<uint8_t> testBigRationals(std::initializer_list<std::pair<uint32_t, uint32_t>> values)
{
    std::vector<uint8_t> out;
    auto put = [&out](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(uint8_t(v >> shift));
    };
    for (auto [n, d] : values) {
        put(n);
        put(d);
    }
    return out;
}

} // namespace chronoscribe
