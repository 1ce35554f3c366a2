#pragma once

#include "metadata/IfdEntry.h"

#include <QString>

#include <cstdint>

// What the system knows about tags: the English title of every known tag of
// the four IFDs, the field type each is expected to have, the number
// formatter that writes its numbers, and from which version a text may be
// UTF-8. Titles are also the keys of the translation context "IFD".
//
// Unknown tags, and every tag of another identifier, are titled "(0x%X)",
// have type 0 and no formatter.

namespace chronoscribe {

class NumberFormatter;

// The version matters only for Exif 0x8827 ("ISO Speed Ratings" below 230).
QString titleWithTag(uint16_t tag, uint32_t ifdID, uint32_t version);
// The entry's own title, judged by its version.
QString title(const IfdEntry& entry);
// The title of another tag, judged by this entry's version.
QString titleWithTag(const IfdEntry& entry, uint16_t tag, uint32_t ifdID);

uint16_t typeWithIFDTag(uint16_t tag, uint32_t ifdID);

// A shared formatter chosen by the tag's expected type (not the type an entry
// has in a file), or nullptr. One per thread, made on its first request; the
// pointer is for the calling thread.
const NumberFormatter* formatterWithIFDTag(uint16_t tag, uint32_t ifdID);

// The first version whose texts may be UTF-8: 300 (Exif 3.0) for the TIFF and
// Exif IFDs, 2400 (GPS 2.4) for GPS, 0 otherwise.
uint32_t versionAllowedUTF8(uint32_t ifdID);

} // namespace chronoscribe
