#pragma once

#include "GVDataObject.h"
#include "GVIFDEntry.h"

#include <optional>

// The readable value of an entry, as the information listing, the preview
// and the photo file show it. The renderer is chosen by the entry's field
// type and the form by its IFD and tag; what none of them renders is "".
//
// No renderer reads past the bytes the entry holds, whatever its type, count
// and offset claim: inline values come from the 4-byte data field, only as
// far as the byte count reaches, and longer ones from the value buffer as far
// as it goes. An entry of count 0 holds no value and renders "".
GVDataObject dataObject(const GVIFDEntry& entry);

// dataObject with its words in the user's language (context "IFD"). Texts
// written by cameras and people (ASCII values), numbers and time stamps stay
// as they are; the synthetic byte-order entry (TIFF tag 0) is translated.
GVDataObject localizedDataObject(const GVIFDEntry& entry);

// One renderer per field type.
GVDataObject objectUnsignedByte(const GVIFDEntry& entry);
GVDataObject objectAscii(const GVIFDEntry& entry);
GVDataObject objectUnsignedShort(const GVIFDEntry& entry);
GVDataObject objectUnsignedLong(const GVIFDEntry& entry);
GVDataObject objectUnsignedRational(const GVIFDEntry& entry);
GVDataObject objectSignedByte(const GVIFDEntry& entry);
GVDataObject objectUndefined(const GVIFDEntry& entry);
GVDataObject objectSignedShort(const GVIFDEntry& entry);
GVDataObject objectSignedLong(const GVIFDEntry& entry);
GVDataObject objectSignedRational(const GVIFDEntry& entry);
GVDataObject objectSingleFloat(const GVIFDEntry& entry);
GVDataObject objectDouble(const GVIFDEntry& entry);
GVDataObject objectUTF8(const GVIFDEntry& entry);

// The text of a UserComment: an 8-byte character code ("ASCII", "JIS",
// "UNICODE" or undefined), then the text, read from the entry's value
// buffer. Nothing when the text is not valid in its encoding.
std::optional<QString> pStringWithUndefined(const GVIFDEntry& entry);
