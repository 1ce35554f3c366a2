#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// Decodes bytes with one of ICU's converters ("US-ASCII", "UTF-8",
// "Shift_JIS", "ISO-2022-JP", "UTF-16BE" ...). Bytes that are not valid in
// that encoding give nothing rather than replacement characters.
std::optional<QString> GVDecodeText(const uint8_t* bytes, uint64_t length, const char* converterName);

// UTF-16 units of a UserComment: big-endian unless the text opens with the
// little-endian mark FF FE; FE FF is a big-endian mark. A mark is left out
// when skipMark is set. The text ends at the first zero unit, or with the
// last whole unit; an odd last byte is not part of the text.
std::optional<QString> UnicodeUnitsToHost(const uint8_t* bytes, uint64_t length, bool skipMark);
