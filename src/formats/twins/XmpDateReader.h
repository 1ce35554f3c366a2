#pragma once

#include "formats/twins/DateTwin.h"

#include <QByteArrayView>

#include <cstdint>
#include <vector>

class QXmlStreamReader;

namespace chronoscribe {

// Finds the dates of an XMP packet and where their bytes lie:
// exif:DateTimeOriginal, photoshop:DateCreated, exif:DateTimeDigitized,
// xmp:CreateDate, xmp:ModifyDate, tiff:DateTime and xmp:MetadataDate, written
// as attributes of a description or as elements, under any prefix (they are
// told by their namespace).
//
// QXmlStreamReader parses; its character offsets, which count UTF-16 units
// of the decoded text, are carried over to byte offsets in the UTF-8 packet.
// Every located value is checked against what the parser read, so a value
// whose bytes are not its text (an entity, a character reference, CDATA or a
// comment inside it) is listed without a span rather than located wrongly.
//
// The packet is untrusted: a packet that is not well-formed up to the end of
// its root element, not UTF-8 or UTF-16 (WidePacket), or declares another
// encoding yields no dates.
namespace XmpDateReader {
// The packet's bytes, which lie at `offset` in the file: an APP1 payload
// after its signature, the value of TIFF tag 700, or a whole sidecar.
// *unreadable is set for a packet that does not parse (UTF-32, another
// encoding, not well-formed), whose dates, if any, are then not found.
std::vector<DateTwin> read(QByteArrayView packet, uint64_t offset, DateTwin::Source source = DateTwin::Source::Xmp,
                           bool* unreadable = nullptr);

// The payload of a JPEG APP1 segment (after the length field) at `offset`:
// "http://ns.adobe.com/xap/1.0/\0" and the packet. Nothing for any other APP1.
std::vector<DateTwin> readJPEGSegment(QByteArrayView payload, uint64_t offset, bool* unreadable = nullptr);

// The signature of an XMP APP1 segment, with its NUL.
QByteArrayView jpegSignature();

} // namespace XmpDateReader

} // namespace chronoscribe
