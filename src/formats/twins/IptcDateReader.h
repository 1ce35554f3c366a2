#pragma once

#include "formats/ByteSpan.h"
#include "formats/twins/DateTwin.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// Finds the IPTC dates of a photo and where their bytes lie: 2:55
// DateCreated with 2:60 TimeCreated (the twin of DateTimeOriginal) and 2:62
// DigitalCreationDate with 2:63 DigitalCreationTime (DateTimeDigitized).
//
// IPTC-IIM data is a run of datasets:
//   0x1C, record (1 byte), dataset (1 byte), length (2 bytes, big-endian),
//   value. A length with its top bit set is instead the count (low 15
//   bits) of the big-endian length bytes that follow.
// In a JPEG it lies in the Photoshop image resources of APP13:
//   "Photoshop 3.0\0", then resources of
//   "8BIM", id (2 bytes), name (a length byte and its characters, padded
//   to an even total), size (4 bytes), data (padded to an even size).
// Resource 0x0404 holds the IIM data, 0x0425 the MD5 digest of that data as
// Photoshop last wrote it.
//
// Every length is checked against the bytes given; a dataset or resource
// that claims more than there is ends the walk.
namespace IptcDateReader {
// What keeps the Photoshop digest true: the IPTC data it covers and the
// digest, as read, and whether the one was the digest of the other.
struct Digest {
    uint64_t dataOffset = 0;
    QByteArray data;
    uint64_t digestOffset = 0;
    QByteArray digest; // 16 bytes
    bool matched = false;
    // The runs of the file the data lies in, in order, when the block is
    // continued over several APP13 segments; empty when it lies whole
    // at dataOffset.
    std::vector<ByteSpan> pieces;
    // Further places that hold the same digest; with hexText, the digest
    // is written as 32 hex digits in the case it was read. (Extended
    // XMP's GUID, in the main packet and in every segment, is kept true
    // this way: ExtendedXmpReader.)
    std::vector<uint64_t> digestCopies;
    bool hexText = false;

    // Where `length` bytes at `offset` in the file lie in the data;
    // nullopt for bytes not wholly inside it.
    std::optional<qsizetype> indexOf(uint64_t offset, uint64_t length) const;
};

struct Resources {
    std::vector<DateTwin> twins;
    // Present when the block has both the IPTC data and a 16-byte digest.
    std::optional<Digest> digest;
};

// An APP13 payload (after the length field, with or without its
// "Photoshop 3.0\0" signature) or a bare resource block (TIFF tag
// 34377), lying at `offset` in the file. The first IPTC resource counts.
Resources readPhotoshopResources(QByteArrayView bytes, uint64_t offset);

// IIM datasets as TIFF tag 33723 holds them, at `offset` in the file.
// The first of each dataset counts.
std::vector<DateTwin> readIIM(QByteArrayView bytes, uint64_t offset);

QByteArrayView photoshopSignature();

} // namespace IptcDateReader

} // namespace chronoscribe
