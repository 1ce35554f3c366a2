#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

// What a span holds, as its planner knows it: the save journal records it
// beside the span, so that an undo or a recovery writes only bytes of the
// shape their kind has (SpanShape). The numbers are stored; never reuse one.
enum class SpanKind : uint8_t {
    Unrecorded = 0, // a span of a journal written before kinds were recorded
    ExifDate = 1,   // a TIFF entry's or a CR3 box's 19-byte date text
    OffsetText = 2, // an offset tag's "+HH:MM", with its NUL
    MovieText = 3,  // a movie's ISO 8601 text date, zone and all
    MovieTime = 4,  // a movie header's big-endian seconds, 4 or 8 bytes
    XmpDate = 5,    // an XMP date text, in whatever precision it has
    IptcDate = 6,   // an IPTC date, CCYYMMDD
    IptcTime = 7,   // an IPTC time, HHMMSS and its zone
    PngCrc = 8,     // the CRC-32 of a PNG chunk whose data the save changes
    Digest = 9,     // the MD5 digest of IPTC data, 16 bytes
    HexDigest = 10, // the same as 32 hex digits (extended XMP's GUID)
    SubSecText = 11, // a SubSecTime* tag's digits, in the tag's own length
    Unfit = 255,    // a kind a reader cannot take: no bytes have its shape
};

// One run of bytes a save writes: where it lies in its file, the bytes found
// there when the file was read, and as many bytes to put in their place.
// Planners of every format produce these (the TIFF dates, their XMP and IPTC
// twins, a container's own time fields, offset tags, checksums); the writer
// and the save journal take them as they are.
struct DateSpan {
    // The date of a span that rewrites the offset tags, not a date.
    static constexpr int OffsetTags = -1;

    uint64_t offset = 0;
    QByteArray oldBytes; // the bytes as read: 19 for an Exif date
    QByteArray newBytes; // as many bytes to write
    int date = 0;        // Dates::Original ..., the date a twin follows, or OffsetTags
    SpanKind kind = SpanKind::Unrecorded;
};

// One file a save writes: the photo, or one of its XMP sidecars. Each is
// checked, as the photo is, to be what was read before anything is written.
struct FileDateSpans {
    QString path;
    uint64_t size = 0; // as read
    std::vector<DateSpan> spans;
    bool isSidecar = false;
};

} // namespace chronoscribe
