/*
 * Turns bytes from files into text and makes text fit for showing. decodeText is strict and gives
 * nothing for invalid bytes; unicodeUnitsToHost puts its units in one byte order and hands them to
 * it. decodeAsciiFieldText gives a text for whatever bytes it gets. escapeControlCharacters works
 * on text already decoded.
 */
#include "presentation/TextDecoding.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <algorithm>

#include <limits>
#include <memory>
#include <vector>

namespace chronoscribe {

namespace {
// Lets unique_ptr close the converter on every return path.
struct ConverterCloser {
    void operator()(UConverter* converter) const { ucnv_close(converter); }
};
}

// A converter per call: ICU converters keep state and may not be shared
// between threads, and opening one reuses ICU's cached tables.
std::optional<QString> decodeText(const uint8_t* bytes, uint64_t length, const char* converterName)
{
    // Length is tested before the pointer, so a null pointer with no bytes is an empty text and no
    // failure. An empty vector from unicodeUnitsToHost relies on this.
    if (length == 0)
        return QString("");
    // Half the int32_t range keeps length + 2 within what ICU's int32_t sizes can hold.
    if (!bytes || length > uint64_t(std::numeric_limits<int32_t>::max() / 2))
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UConverter, ConverterCloser> converter(ucnv_open(converterName, &status));
    if (U_FAILURE(status))
        return std::nullopt;
    // ICU's default is to substitute a replacement character; stopping turns an invalid byte into
    // a failure status. A failure set here makes the next call do nothing, so one check after both
    // is enough.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    // No encoding here makes more UTF-16 units than it has bytes, plus a
    // surrogate pair for a last character.
    std::vector<UChar> units(size_t(length) + 2);
    const int32_t written = ucnv_toUChars(converter.get(), units.data(), int32_t(units.size()),
                                          reinterpret_cast<const char*>(bytes), int32_t(length), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    return QString(reinterpret_cast<const QChar*>(units.data()), written);
}

std::optional<QString> unicodeUnitsToHost(const uint8_t* bytes, uint64_t length, bool skipMark, bool littleEndianFile)
{
    if (!bytes || length < 2)
        return QString("");
    const bool littleMark = bytes[0] == 0xFF && bytes[1] == 0xFE;
    const bool bigMark = bytes[0] == 0xFE && bytes[1] == 0xFF;
    // A mark wins over the file's order. FF FE 41 00 is little-endian, so its second unit has high
    // byte 00 and low byte 41, the letter A.
    const bool little = littleMark || (!bigMark && littleEndianFile);
    uint64_t start = (littleMark || bigMark) && skipMark ? 2 : 0;
    // Units up to the first zero unit, copied as big-endian bytes for the
    // converter.
    std::vector<uint8_t> big;
    // Requiring i + 1 below length leaves out an odd last byte.
    for (uint64_t i = start; i + 1 < length; i += 2) {
        const uint8_t high = little ? bytes[i + 1] : bytes[i];
        const uint8_t low = little ? bytes[i] : bytes[i + 1];
        if (high == 0 && low == 0)
            break;
        big.push_back(high);
        big.push_back(low);
    }
    return decodeText(big.data(), big.size(), "UTF-16BE");
}

QString decodeAsciiFieldText(const uint8_t* bytes, uint64_t length)
{
    if (!bytes || length == 0)
        return QString("");
    const auto size = qsizetype(std::min<uint64_t>(length, uint64_t(std::numeric_limits<qsizetype>::max())));
    const QByteArrayView view(reinterpret_cast<const char*>(bytes), size);
    if (std::all_of(view.begin(), view.end(), [](char c) { return uint8_t(c) < 0x80; }))
        return QString::fromLatin1(view);
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would hold it
    // back, waiting for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(view);
    return utf8.hasError() ? QString::fromLatin1(view) : text;
}

bool isControlCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

QString escapeControlCharacters(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), isControlCharacter))
        return text;
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (!isControlCharacter(c)) {
            escaped += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\t':
            escaped += QLatin1String("\\t");
            break;
        case u'\n':
            escaped += QLatin1String("\\n");
            break;
        case u'\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            // Control characters end at 0x9F, so two digits suffice: 0x1B becomes \x1B and 0x07
            // becomes \x07.
            escaped += QLatin1String("\\x") + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        }
    }
    return escaped;
}

} // namespace chronoscribe
