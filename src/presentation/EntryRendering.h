#pragma once

#include "metadata/IfdEntry.h"
#include "presentation/EntryValue.h"

#include <optional>

namespace chronoscribe {

// The readable value of an entry, as the information listing, the preview
// and the photo file show it. The renderer is chosen by the entry's field
// type and the form by its IFD and tag; what none of them renders is "".
//
// No renderer reads past the bytes the entry holds, whatever its type, count
// and offset claim: inline values come from the 4-byte data field, only as
// far as the byte count reaches, and longer ones from the value buffer as far
// as it goes. An entry of count 0 holds no value and renders "".
EntryValue dataObject(const IfdEntry& entry);

// dataObject with its words in the user's language (context "IFD"). Texts
// written by cameras and people (ASCII values), numbers and time stamps stay
// as they are; the synthetic byte-order entry (TIFF tag 0) is translated.
EntryValue localizedDataObject(const IfdEntry& entry);

// One renderer per field type.
EntryValue objectUnsignedByte(const IfdEntry& entry);
EntryValue objectAscii(const IfdEntry& entry);
EntryValue objectUnsignedShort(const IfdEntry& entry);
EntryValue objectUnsignedLong(const IfdEntry& entry);
EntryValue objectUnsignedRational(const IfdEntry& entry);
EntryValue objectSignedByte(const IfdEntry& entry);
EntryValue objectUndefined(const IfdEntry& entry);
EntryValue objectSignedShort(const IfdEntry& entry);
EntryValue objectSignedLong(const IfdEntry& entry);
EntryValue objectSignedRational(const IfdEntry& entry);
EntryValue objectSingleFloat(const IfdEntry& entry);
EntryValue objectDouble(const IfdEntry& entry);
EntryValue objectUTF8(const IfdEntry& entry);

// The text of a UserComment: an 8-byte character code ("ASCII", "JIS",
// "UNICODE" or undefined), then the text, read from the entry's value
// buffer. Nothing when the text is not valid in its encoding.
std::optional<QString> stringWithUndefined(const IfdEntry& entry);

} // namespace chronoscribe
