#pragma once

// Builds small TIFF and JPEG files byte by byte, so that each test shows the
// exact layout it is about.

#include <QByteArray>
#include <QString>

#include "TestQtPrinters.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct TestEntry {
    uint16_t tag = 0;
    uint16_t type = 0;
    uint32_t count = 0;
    std::vector<uint8_t> value; // in the file's byte order
    // When set, the record's data field is written as this number and the
    // value is not laid out (for offsets that point anywhere a test wants).
    std::optional<uint32_t> rawData;
};

class TestTiffBuilder {
public:
    explicit TestTiffBuilder(bool littleEndian = true) : m_little(littleEndian) {}

    TestEntry ascii(uint16_t tag, const std::string& text, bool withNul = true) const;
    TestEntry shorts(uint16_t tag, std::vector<uint16_t> values) const;
    TestEntry longs(uint16_t tag, std::vector<uint32_t> values) const;
    TestEntry rationals(uint16_t tag, std::vector<std::pair<uint32_t, uint32_t>> values) const;
    TestEntry bytes(uint16_t tag, uint16_t type, std::vector<uint8_t> values) const;

    std::vector<TestEntry> ifd0, exif, interop, gps, ifd1;

    // Header, then IFD0 and its values, then the Exif, Interoperability, GPS
    // IFDs and IFD1, each followed by its values. Pointer entries are added
    // for every sub-IFD that has entries.
    QByteArray build() const;

    void put16(std::vector<uint8_t>& out, uint16_t v) const;
    void put32(std::vector<uint8_t>& out, uint32_t v) const;

private:
    bool m_little;
};

// A real decodable JPEG (8x8 pixels), without APP segments after SOI.
QByteArray testPlainJPEG();
// SOI, the given segments (each: marker byte after 0xFF, then payload without
// the length field), then the scan of testPlainJPEG().
QByteArray testJPEGWithSegments(const std::vector<std::pair<uint8_t, QByteArray>>& segments);
// The payload of an Exif APP1 segment: "Exif\0\0" and the TIFF bytes.
QByteArray testExifPayload(const QByteArray& tiff);
QByteArray testJFIFPayload(uint8_t major, uint8_t minor, uint8_t unit, uint16_t x, uint16_t y, uint8_t tw, uint8_t th);

// Writes bytes into a file of a temporary folder and gives its path.
QString testWriteFile(const QString& dir, const QString& name, const QByteArray& bytes);
