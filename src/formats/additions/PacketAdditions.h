#pragma once

#include "formats/FileKind.h"
#include "formats/additions/AddedDates.h"
#include "formats/additions/ByteSplices.h"

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

namespace chronoscribe {

// The XMP twins of dates added to a photo, in its own XMP packet:
// exif:DateTimeOriginal, xmp:CreateDate and xmp:ModifyDate where the packet
// holds no property of that date (photoshop:DateCreated holds the
// original), written as SidecarAdditions writes them into a sidecar.
//
// The packet gains them before the end of its first top-level
// rdf:Description. The whitespace a writer leaves before "<?xpacket end" is
// there to be used in place: when it is long enough, the packet keeps its
// length. Else
//   JPEG  the first APP1 that begins "http://ns.adobe.com/xap/1.0/\0"
//         grows, up to the 65535 bytes its length field counts;
//   PNG   the iTXt "XML:com.adobe.xmp" (uncompressed) grows, its CRC new;
//   WebP  the "XMP " chunk is not grown: every chunk after it would move;
//   TIFF  the value of IFD0's tag 700 is not grown either;
// and the packet of a HEIF is left as it is.
namespace PacketAdditions {
// The splice of `file` that gives its packet the twins; nothing
// when there is no packet, it holds every twin already, or cannot take them
// (not well-formed, not UTF-8, no room left in its segment): the Exif dates
// are then added alone. *added gets the date-time fields whose twins it
// writes.
std::optional<ByteSplice> of(QByteArrayView file, FileKind::Kind kind, const AddedDates& dates,
                             std::vector<AddedDates::Field>* added);
std::optional<ByteSplice> ofJpeg(QByteArrayView file, const AddedDates& dates,
                                 std::vector<AddedDates::Field>* added);
// `grown` (a packet `growth` bytes longer than it was) at its old length,
// its padding shortened; nullopt when the padding is too short.
std::optional<QByteArray> withinPadding(const QByteArray& grown, qsizetype growth);
} // namespace PacketAdditions

} // namespace chronoscribe
