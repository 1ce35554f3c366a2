/*
 * Turns an entry's value into text: locates its bytes, cuts them at the first NUL, then decodes
 * strictly by field type.
 */
#include "metadata/EntryText.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace chronoscribe {

EntryBytes valueBytesOfEntry(const IfdEntry& entry)
{
    const uint32_t count = entry.byteCount();
    if (count <= 4)
        return {entry.dataPtr(), count};
    // Should the declared count exceed the held buffer, the shorter length keeps readers inside
    // it.
    return {entry.value(), std::min<uint64_t>(count, entry.valueLength())};
}

std::optional<QString> textOfASCIIOrUTF8Entry(const IfdEntry& entry)
{
    const uint16_t type = entry.type();
    if ((type != FieldType::ASCII && type != FieldType::UTF8) || entry.byteCount() < 2)
        return std::nullopt;
    const EntryBytes value = valueBytesOfEntry(entry);
    if (!value.bytes)
        return std::nullopt;
    // Without a NUL the whole value is text; a leading NUL gives an empty string, not nullopt.
    const auto* nul = static_cast<const uint8_t*>(std::memchr(value.bytes, 0, value.length));
    const qsizetype length = nul ? nul - value.bytes : qsizetype(value.length);
    const char* chars = reinterpret_cast<const char*>(value.bytes);
    if (type == FieldType::ASCII) {
        if (std::any_of(value.bytes, value.bytes + length, [](uint8_t b) { return b >= 0x80; }))
            return std::nullopt;
        return QString::fromLatin1(chars, length);
    }
    // Stateless makes a sequence cut off at the end an error instead of holding it for another
    // call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(QByteArrayView(chars, length));
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace chronoscribe
