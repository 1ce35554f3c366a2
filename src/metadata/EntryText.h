#pragma once

#include "metadata/IfdEntry.h"

#include <QString>

#include <optional>

namespace chronoscribe {

// The text of an ASCII (type 2) or UTF-8 (type 129) entry: its bytes (inline
// when the byte count is 4 or less, else the value buffer) up to the first NUL.
// No text for a byte count below 2, for any other type, or for bytes that are
// not valid in their encoding.
std::optional<QString> textOfASCIIOrUTF8Entry(const IfdEntry& entry);

// The bytes an entry's value occupies: the inline data field when the byte
// count is 4 or less, else the held value buffer. Never longer than what is held.
struct EntryBytes {
    const uint8_t* bytes = nullptr;
    uint64_t length = 0;
};
EntryBytes valueBytesOfEntry(const IfdEntry& entry);

} // namespace chronoscribe
