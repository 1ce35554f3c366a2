/*
 * Builds JSON from the inside out: string() turns a text into a quoted literal, while object() and
 * array() only join pieces that are JSON already, so a finished object can be passed on as a value
 * or an element.
 */
#include "cli/output/JsonText.h"

namespace chronoscribe {

namespace {
// The unit's four hex digits go out from the highest down: 0xDC80 yields d, c, 8, 0 at shifts 12,
// 8, 4 and 0.
void appendEscape(QByteArray& out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += hex[(unit >> shift) & 0xF];
}
}

QByteArray JsonText::string(const QString& text)
{
    QByteArray out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Both halves of a pair are converted together, as half a pair has no UTF-8 form; a lone
        // half falls through to the escape below.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text.mid(i, 2).toUtf8();
            ++i;
        } else if (QChar::isSurrogate(unit) || unit < 0x20) {
            switch (unit) {
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                appendEscape(out, unit);
            }
        } else if (unit == '"' || unit == '\\') {
            out += '\\';
            out += char(unit);
        } else {
            out += QString(QChar(unit)).toUtf8();
        }
    }
    return out + '"';
}

QByteArray JsonText::object(const Members& members)
{
    QByteArray out = "{";
    for (const auto& [name, value] : members) {
        if (value.isNull())
            continue;
        // Tests what was written, not the index, so a left-out first member leaves no stray comma.
        if (out.size() > 1)
            out += ", ";
        // The name is not escaped, so it must hold no quote, backslash or control character.
        out += '"' + QByteArray(name) + "\": " + value;
    }
    return out + '}';
}

QByteArray JsonText::array(const QList<QByteArray>& elements)
{
    return '[' + elements.join(", ") + ']';
}

} // namespace chronoscribe
