/*
 * Turns a UTF-16 packet into UTF-8 text with a table leading each byte of that text back to the
 * packet, then uses the table to move spans found in the text onto packet bytes. isWide has to
 * accept the bytes before isLittleEndian sees them, as the latter reads the first byte without a
 * size check. The table stays valid only while the text keeps its length.
 */
#include "formats/twins/WidePacket.h"

#include <QString>

namespace chronoscribe {

namespace {

bool isLittleEndian(QByteArrayView packet, qsizetype* start)
{
    *start = 0;
    if (packet.startsWith("\xFF\xFE") || packet.startsWith("\xFE\xFF")) {
        *start = 2;
        return packet[0] == '\xFF';
    }
    // Without a mark, isWide lets through only '<' 0 or 0 '<', so the first byte settles the
    // order.
    return packet[0] == '<';
}

bool isWide(QByteArrayView packet)
{
    if (packet.size() < 4)
        return false;
    // UTF-32 begins with the same mark, then two zero bytes.
    if (packet.startsWith("\xFF\xFE") && packet[2] == '\0' && packet[3] == '\0')
        return false;
    // The third byte must not be zero after an unmarked '<' 0, since 3C 00 00 00 is a '<' in
    // UTF-32LE.
    return packet.startsWith("\xFF\xFE") || packet.startsWith("\xFE\xFF") || (packet[0] == '<' && packet[1] == '\0' && packet[2] != '\0')
        || (packet[0] == '\0' && packet[1] == '<');
}

}

std::optional<WidePacket> WidePacket::of(QByteArrayView packet)
{
    if (!isWide(packet))
        return std::nullopt;
    WidePacket wide;
    qsizetype at = 0;
    const bool little = isLittleEndian(packet, &at);
    wide.m_encoding = little ? DateTwin::Encoding::Utf16LE : DateTwin::Encoding::Utf16BE;
    const auto unitAt = [&](qsizetype i) {
        const auto a = uchar(packet[i]), b = uchar(packet[i + 1]);
        return char16_t(little ? (b << 8 | a) : (a << 8 | b));
    };
    // A trailing odd byte (padding) ends the text.
    while (at + 1 < packet.size()) {
        const char16_t unit = unitAt(at);
        qsizetype units = 1;
        if (QChar::isHighSurrogate(unit)) {
            if (at + 3 >= packet.size() || !QChar::isLowSurrogate(unitAt(at + 2)))
                return std::nullopt;
            units = 2;
        } else if (QChar::isLowSurrogate(unit)) {
            return std::nullopt;
        }
        const char16_t pair[2] = {unit, units == 2 ? unitAt(at + 2) : char16_t(0)};
        const QByteArray bytes = QString(reinterpret_cast<const QChar*>(pair), units).toUtf8();
        // A surrogate pair gives four UTF-8 bytes, so four entries hold the same start.
        for (qsizetype i = 0; i < bytes.size(); ++i)
            wide.m_origins.push_back(at);
        wide.m_utf8 += bytes;
        at += 2 * units;
    }
    // A span may end where the text ends, and placed looks that end up too.
    wide.m_origins.push_back(at);
    if (!wide.blankDeclaration())
        return std::nullopt;
    return wide;
}

bool WidePacket::blankDeclaration()
{
    if (!m_utf8.startsWith("<?xml"))
        return true;
    const qsizetype end = m_utf8.indexOf("?>");
    if (end < 0)
        return false;
    const QByteArray declaration = m_utf8.left(end);
    const qsizetype named = declaration.indexOf("encoding");
    if (named >= 0) {
        qsizetype quote = named + 8;
        while (quote < declaration.size() && declaration[quote] != '"' && declaration[quote] != '\'')
            ++quote;
        // Six characters are compared, so UTF-16LE and UTF-16BE pass as well; with no quote found,
        // mid is empty and the packet is refused.
        if (!declaration.mid(quote + 1, 6).toUpper().startsWith("UTF-16"))
            return false;
    }
    // As many spaces as bytes removed, so m_origins still fits.
    m_utf8.replace(0, end + 2, QByteArray(end + 2, ' '));
    return true;
}

std::vector<DateTwin> WidePacket::placed(std::vector<DateTwin> twins, QByteArrayView packet, uint64_t offset) const
{
    for (DateTwin& twin : twins) {
        twin.encoding = m_encoding;
        for (DateTwin::Span& span : twin.spans) {
            const auto start = qsizetype(span.offset);
            const qsizetype end = start + span.oldBytes.size();
            // With a mark and ASCII text, copy offset 10 becomes 2 + 20 = 22, and 19 old bytes
            // become 38.
            const qsizetype from = m_origins[size_t(start)];
            const qsizetype to = m_origins[size_t(end)];
            span.offset = offset + uint64_t(from);
            span.oldBytes = packet.sliced(from, to - from).toByteArray();
        }
    }
    return twins;
}

bool WidePacket::beginsAsMarkup(QByteArrayView head)
{
    // Leading white space therefore passes only after a mark.
    if (!isWide(head))
        return false;
    qsizetype at = 0;
    const bool little = isLittleEndian(head, &at);
    for (; at + 1 < head.size(); at += 2) {
        const char zero = little ? head[at + 1] : head[at];
        const char c = little ? head[at] : head[at + 1];
        if (zero != '\0')
            return false;
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return c == '<';
    }
    return false;
}

QByteArray WidePacket::encoded(QByteArrayView text, DateTwin::Encoding encoding)
{
    if (encoding == DateTwin::Encoding::Utf8)
        return text.toByteArray();
    // The zero high byte is right for ASCII only, and no mark is added.
    QByteArray wide;
    wide.reserve(text.size() * 2);
    for (const char c : text) {
        if (encoding == DateTwin::Encoding::Utf16LE)
            wide += c, wide += '\0';
        else
            wide += '\0', wide += c;
    }
    return wide;
}

} // namespace chronoscribe
