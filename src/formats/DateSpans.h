#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace chronoscribe {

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
