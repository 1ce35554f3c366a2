#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace chronoscribe {

// Decodes bytes with one of ICU's converters ("US-ASCII", "UTF-8",
// "Shift_JIS", "ISO-2022-JP", "UTF-16BE" ...). Bytes that are not valid in
// that encoding give nothing rather than replacement characters.
std::optional<QString> decodeText(const uint8_t* bytes, uint64_t length, const char* converterName);

// UTF-16 units of a UserComment: in the order of the mark FF FE (little-
// endian) or FE FF (big-endian) the text opens with, else in the byte order
// of the file that holds it, as exiftool and cameras write them
// (littleEndianFile). A mark is left out when skipMark is set. The text ends
// at the first zero unit, or with the last whole unit; an odd last byte is
// not part of the text.
std::optional<QString> unicodeUnitsToHost(const uint8_t* bytes, uint64_t length, bool skipMark,
                                          bool littleEndianFile = false);

// The bytes of an ASCII field as programs really write them, for showing
// only: ASCII; else UTF-8 when they are valid UTF-8 (exiftool writes Artist,
// Copyright and Model so); else Latin-1, in which every byte is a character.
QString decodeAsciiFieldText(const uint8_t* bytes, uint64_t length);

// The text with every control character (C0, DEL, C1) written as an escape,
// \t, \n, \r or \xHH, so that no text from a file moves a terminal's
// cursor, changes its colours or breaks a cell's line.
QString escapeControlCharacters(const QString& text);
// C0, DEL or C1.
bool isControlCharacter(QChar c);

} // namespace chronoscribe
