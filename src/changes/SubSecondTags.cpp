/*
 * Reads and rewrites in place the sub-second digits beside a photo's Exif dates. A date's index
 * picks its tag, and heldDigits supplies the digits that both digitsOf and rewriteSpan work from.
 * nanosecondsOf and digitsFor convert between such digits, read as a decimal fraction, and
 * nanoseconds.
 */
#include "changes/SubSecondTags.h"

#include "formats/ImageFile.h"
#include "metadata/EntryText.h"
#include "metadata/IfdTypes.h"
#include "metadata/TiffSummary.h"

#include <algorithm>
#include <array>

namespace chronoscribe {

namespace {
// The names in nameOf are indexed by the same date, so the two lists must keep one order.
constexpr std::array<uint16_t, 3> tags = {0x9291, 0x9292, 0x9290}; // in the order of Dates
constexpr int digitsOfNanoseconds = 9;

bool isDigit(uint8_t c)
{
    return c >= '0' && c <= '9';
}

// The leading digits of the entry's value as held.
QByteArray heldDigits(const IfdEntry& entry)
{
    const EntryBytes value = valueBytesOfEntry(entry);
    QByteArray digits;
    // Bounded by both the bytes at hand and the entry's count; it stops at the first other
    // character, so "12" followed by a space or NUL gives "12".
    for (uint64_t i = 0; i < std::min<uint64_t>(value.length, entry.byteCount()) && isDigit(value.bytes[i]); ++i)
        digits += char(value.bytes[i]);
    return digits;
}
}

uint16_t SubSecondTags::tagOf(int date)
{
    return tags[size_t(date)];
}

QString SubSecondTags::nameOf(int date)
{
    static const char* const names[] = {"SubSecTimeOriginal", "SubSecTimeDigitized", "SubSecTime"};
    return QLatin1String(names[size_t(date)]);
}

QString SubSecondTags::digitsOf(const ImageFile& photo, int date)
{
    const auto tiff = photo.tiffSummary();
    const auto entry = tiff ? tiff->entryWithIFDTag(tagOf(date), Ifd::Exif) : std::nullopt;
    if (!entry || entry->type() != FieldType::ASCII)
        return {};
    const QByteArray digits = heldDigits(*entry);
    return digits.isEmpty() ? QString() : QString::fromLatin1(digits);
}

int64_t SubSecondTags::nanosecondsOf(const QString& digits)
{
    int64_t nanoseconds = 0;
    // Missing places count as zeros and digits after the ninth are ignored: "5" gives 500000000,
    // "05" gives 50000000.
    for (int i = 0; i < digitsOfNanoseconds; ++i)
        nanoseconds = nanoseconds * 10 + (i < digits.size() ? digits[i].digitValue() : 0);
    return nanoseconds;
}

std::optional<QString> SubSecondTags::digitsFor(int64_t nanoseconds, int length)
{
    if (nanoseconds < 0 || nanoseconds >= 1000000000 || length < 1)
        return std::nullopt;
    QString digits = QStringLiteral("%1").arg(nanoseconds, digitsOfNanoseconds, 10, QLatin1Char('0'));
    if (length < digitsOfNanoseconds) {
        // Digits are never dropped silently: for length 2, 120000000 gives "12", but 123000000
        // gives nullopt.
        if (std::any_of(digits.begin() + length, digits.end(), [](QChar c) { return c != QLatin1Char('0'); }))
            return std::nullopt;
        digits.truncate(length);
    }
    return digits.leftJustified(length, QLatin1Char('0'));
}

std::optional<DateSpan> SubSecondTags::rewriteSpan(const ImageFile& photo, int date, const QString& digits)
{
    const auto tiff = photo.tiffSummary();
    const auto entry = tiff ? tiff->entryWithIFDTag(tagOf(date), Ifd::Exif) : std::nullopt;
    if (!entry || entry->type() != FieldType::ASCII)
        return std::nullopt;
    const QByteArray old = heldDigits(*entry);
    // The entry's count is not rewritten, so the new digits must be exactly as many as the old.
    if (old.isEmpty() || old.size() != digits.size())
        return std::nullopt;
    // A value of 4 bytes or less stands in the record's last 4 bytes: only
    // those digits are written, the tag, type and count stay whole.
    const bool inRecord = entry->byteCount() <= 4;
    // Tag, type and count take the record's first 8 bytes, so a record at 100 holds its value from
    // 108.
    const uint64_t offset = inRecord ? entry->recordLocation() + 8 : tiff->tiffHeaderLocation() + entry->data();
    const uint64_t end = offset + uint64_t(old.size());
    if (end > photo.fileSize() || offset < tiff->tiffHeaderLocation() + 8)
        return std::nullopt;
    // A value inside its own record would always fail this test, so only outside values are
    // checked against the records, the entry count before them and the next-IFD offset after them.
    if (!inRecord) {
        for (uint64_t record : tiff->entryRecordLocations()) {
            if (offset < record + 12 + 4 && (record < 2 ? 0 : record - 2) < end)
                return std::nullopt;
        }
    }
    return DateSpan{offset, old, digits.toLatin1(), date, SpanKind::SubSecText};
}

} // namespace chronoscribe
