/*
 * Judges from length and character set alone whether bytes could be what a span of a given kind
 * holds. One overload picks the rule for a kind, the other applies it to a span's old and new
 * bytes, and both must pass. Nothing is parsed as a date: nineteen colons pass as an ExifDate.
 * Most binary kinds have just a length to test, which is why SpanPlaces looks at their position as
 * well.
 */
#include "journal/SpanShape.h"

#include <algorithm>

namespace chronoscribe {

namespace {
// The characters of a date text as cameras and programs write them, blank
// or zeroed dates included ("    :  :     :  :  ", NULs).
bool isDateCharacter(char c)
{
    return (c >= '0' && c <= '9') || c == ':' || c == '-' || c == ' ' || c == '/' || c == '.' || c == '+' || c == 'T'
        || c == 't' || c == 'Z' || c == 'z' || c == '\0';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True for no bytes at all, so each rule with a variable length sets its own lower bound.
bool allOf(QByteArrayView bytes, bool (*test)(char))
{
    return std::all_of(bytes.begin(), bytes.end(), test);
}

bool isZoneCharacter(char c)
{
    return isDigit(c) || c == '+' || c == '-' || c == ':' || c == ' ' || c == '\0';
}

// No date text a program writes is longer (the planners leave longer ones).
constexpr qsizetype longestText = 256;

// The digits of a sub-second tag, blanks and NULs as cameras pad them.
bool isSubSecondCharacter(char c)
{
    return isDigit(c) || c == ' ' || c == '\0';
}

// MovieText and XmpDate are the widest rules here: whatever fits another kind of the list fits
// them too. The same holds for SubSecText, so leaving it out turns no bytes away. Unrecorded must
// stay out, or fits() would call itself without end.
constexpr SpanKind textKinds[] = {SpanKind::ExifDate, SpanKind::OffsetText, SpanKind::MovieText, SpanKind::XmpDate,
                                  SpanKind::IptcDate, SpanKind::IptcTime};
}

bool SpanShape::fits(SpanKind kind, QByteArrayView bytes)
{
    const qsizetype n = bytes.size();
    switch (kind) {
    case SpanKind::Unrecorded:
        return std::any_of(std::begin(textKinds), std::end(textKinds),
                           [&](SpanKind text) { return fits(text, bytes); });
    case SpanKind::ExifDate:
        return n == 19 && allOf(bytes, isDateCharacter);
    case SpanKind::OffsetText:
        // An offset such as "+01:00" has 6 characters, 7 with a closing NUL.
        return n >= 1 && n <= 7 && allOf(bytes, isZoneCharacter);
    case SpanKind::MovieText:
    case SpanKind::XmpDate:
        return n >= 1 && n <= longestText && allOf(bytes, isDateCharacter);
    case SpanKind::IptcDate:
        return n == 8 && allOf(bytes, isDigit);
    case SpanKind::IptcTime:
        return n >= 4 && n <= 11 && allOf(bytes, isZoneCharacter);
    case SpanKind::MovieTime:
        return n == 4 || n == 8;
    case SpanKind::PngCrc:
        return n == 4;
    case SpanKind::Digest:
        return n == 16;
    case SpanKind::HexDigest:
        return n == 32 && allOf(bytes, isHexDigit);
    case SpanKind::SubSecText:
        return n >= 1 && n <= longestText && allOf(bytes, isSubSecondCharacter);
    case SpanKind::Unfit:
        break;
    }
    // Reached for Unfit and for a number that is no SpanKind, as kinds are cast from the journal's
    // raw bytes: neither fits anything.
    return false;
}

bool SpanShape::fits(const DateSpan& span)
{
    if (span.kind == SpanKind::Unrecorded)
        return std::any_of(std::begin(textKinds), std::end(textKinds), [&](SpanKind text) {
            return fits(text, span.oldBytes) && fits(text, span.newBytes);
        });
    return fits(span.kind, span.oldBytes) && fits(span.kind, span.newBytes);
}

} // namespace chronoscribe
