#pragma once

#include "formats/ByteSpan.h"
#include "formats/twins/DateTwin.h"
#include "formats/twins/IptcDateReader.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// Reads the dates of a JPEG's extended XMP: a packet too long for one APP1
// segment, continued in segments of
//   "http://ns.adobe.com/xmp/extension/\0" GUID(32 hex digits)
//   full length(4, big-endian) offset(4, big-endian) data
// The main packet names the extension it belongs to in xmpNote:HasExtendedXMP,
// and the GUID is the MD5 digest of the whole extended packet, in hex. A
// changed date changes the digest, so the GUID is kept true like the IPTC
// digest: where it matched, it is written anew in the main packet and in
// every segment (the same 32 digits, in the case they were read). A reader
// that matches them would otherwise take the extension for a torn one.
class ExtendedXmpReader {
public:
    struct Extension {
        std::vector<DateTwin> twins;
        std::optional<IptcDateReader::Digest> guid;
    };

    // A segment's payload (after the length field) lying at `offset`; other
    // APP1 segments are passed over.
    void addSegment(QByteArrayView payload, uint64_t offset);

    // The twins of the extension the main packet (lying at `mainOffset`)
    // names, read from its joined pieces, and its GUID; nothing when its
    // pieces do not cover it exactly once.
    Extension read(QByteArrayView mainPacket, uint64_t mainOffset) const;

    static QByteArrayView signature();

    // No extension of this size holds anything but pictures.
    static constexpr uint32_t maxLength = 16 * 1024 * 1024;

private:
    struct Piece {
        QByteArray guid;
        uint32_t fullLength = 0;
        uint32_t at = 0; // in the extended packet
        ByteSpan data;   // in the file
        QByteArray bytes;
    };
    std::vector<Piece> m_pieces;
    uint64_t m_total = 0;
};

} // namespace chronoscribe
