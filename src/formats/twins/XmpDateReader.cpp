#include "formats/twins/XmpDateReader.h"

#include "formats/twins/WidePacket.h"
#include "metadata/DateTarget.h"

#include <QString>
#include <QStringView>
#include <QXmlStreamReader>

#include <optional>

namespace chronoscribe {

namespace {

struct Property {
    const char* namespaceUri;
    const char* localName;
    const char* name;
    int followedDate;
};

constexpr char kExif[] = "http://ns.adobe.com/exif/1.0/";
constexpr char kPhotoshop[] = "http://ns.adobe.com/photoshop/1.0/";
constexpr char kXmp[] = "http://ns.adobe.com/xap/1.0/";
constexpr char kTiff[] = "http://ns.adobe.com/tiff/1.0/";

constexpr Property kProperties[] = {
    {kExif, "DateTimeOriginal", "exif:DateTimeOriginal", Dates::Original},
    {kPhotoshop, "DateCreated", "photoshop:DateCreated", Dates::Original},
    {kExif, "DateTimeDigitized", "exif:DateTimeDigitized", Dates::Digitized},
    {kXmp, "CreateDate", "xmp:CreateDate", Dates::Digitized},
    {kXmp, "ModifyDate", "xmp:ModifyDate", Dates::Edited},
    {kTiff, "DateTime", "tiff:DateTime", Dates::Edited},
    // When the metadata was last written; the moment of the photo it is not.
    {kXmp, "MetadataDate", "xmp:MetadataDate", DateTwin::NoDate},
};

const Property* propertyNamed(QStringView namespaceUri, QStringView localName)
{
    for (const Property& p : kProperties) {
        if (localName == QLatin1StringView(p.localName) && namespaceUri == QLatin1StringView(p.namespaceUri))
            return &p;
    }
    return nullptr;
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// What the parser reports for text whose bytes are `raw` (no references in
// it): line ends become "\n", and in an attribute every white space a space.
QString normalizedText(QByteArrayView raw, bool attribute)
{
    QString text = QString::fromUtf8(raw);
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (attribute) {
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    }
    return text;
}

// Carries the parser's character offsets over to byte offsets. The offsets
// count UTF-16 units of the decoded text, after a byte order mark the
// decoder drops; a code point of four UTF-8 bytes is two units. The parser's
// offsets only grow, so the walk goes forward (and starts again otherwise).
class CharacterOffsets {
public:
    explicit CharacterOffsets(QByteArrayView bytes) : m_bytes(bytes), m_start(bomLength(bytes)) { reset(); }

    std::optional<qsizetype> byteOffset(qint64 characters)
    {
        if (characters < m_characters)
            reset();
        while (m_characters < characters && m_byte < m_bytes.size()) {
            const auto lead = uchar(m_bytes[m_byte]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            m_byte += length;
            m_characters += length == 4 ? 2 : 1;
        }
        if (m_characters != characters || m_byte > m_bytes.size())
            return std::nullopt;
        return m_byte;
    }

    static qsizetype bomLength(QByteArrayView bytes) { return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

private:
    void reset()
    {
        m_byte = m_start;
        m_characters = 0;
    }

    QByteArrayView m_bytes;
    qsizetype m_start;
    qsizetype m_byte = 0;
    qint64 m_characters = 0;
};

// Only packets whose decoded text the offsets above describe: valid UTF-8
// (which the decoder keeps as it is, code point for code point), not taken
// for UTF-16 or UTF-32 by the parser's first look at the leading bytes.
bool isPlainUtf8(QByteArrayView bytes)
{
    if (bytes.size() >= 2
        && (bytes[0] == '\0' || bytes[1] == '\0' || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE")))
        return false;
    const QByteArrayView body = bytes.sliced(CharacterOffsets::bomLength(bytes));
    return QString::fromUtf8(body).toUtf8() == body;
}

struct RawAttribute {
    QByteArrayView qualifiedName;
    qsizetype valueStart = 0;
    qsizetype valueEnd = 0;
};

// The attributes of the start tag in bytes [start, end), which the parser
// has already read as well-formed: "<" name, then name = "value" pairs.
// Namespace declarations are left out, as the parser leaves them out of its
// attributes. Nothing when the tag does not have that shape.
std::optional<std::vector<RawAttribute>> rawAttributes(QByteArrayView bytes, qsizetype start, qsizetype end)
{
    std::vector<RawAttribute> attributes;
    qsizetype i = start + 1;
    auto nameEnd = [&](qsizetype from) {
        while (from < end && !isXmlSpace(bytes[from]) && bytes[from] != '=' && bytes[from] != '/' && bytes[from] != '>')
            ++from;
        return from;
    };
    auto skipSpace = [&](qsizetype from) {
        while (from < end && isXmlSpace(bytes[from]))
            ++from;
        return from;
    };
    i = nameEnd(i);
    while (true) {
        i = skipSpace(i);
        if (i >= end || bytes[i] == '/' || bytes[i] == '>')
            return attributes;
        const qsizetype nameStart = i;
        i = nameEnd(i);
        const QByteArrayView name = bytes.sliced(nameStart, i - nameStart);
        i = skipSpace(i);
        if (name.isEmpty() || i >= end || bytes[i] != '=')
            return std::nullopt;
        i = skipSpace(i + 1);
        if (i >= end || (bytes[i] != '"' && bytes[i] != '\''))
            return std::nullopt;
        const char quote = bytes[i];
        const qsizetype valueStart = i + 1;
        qsizetype valueEnd = valueStart;
        while (valueEnd < end && bytes[valueEnd] != quote)
            ++valueEnd;
        if (valueEnd >= end)
            return std::nullopt;
        if (name != "xmlns" && !name.startsWith("xmlns:"))
            attributes.push_back({name, valueStart, valueEnd});
        i = valueEnd + 1;
    }
}

class PacketReader {
public:
    PacketReader(QByteArrayView packet, uint64_t offset, DateTwin::Source source)
        : m_packet(packet), m_offset(offset), m_source(source), m_offsets(packet)
    {
    }

    // Nothing when the packet does not parse.
    std::optional<std::vector<DateTwin>> read();

private:
    struct Pending {
        const Property* property = nullptr;
        qsizetype contentStart = 0;
        QString text;
        bool plain = true; // only character data, no CDATA, comment or instruction
    };

    void startElement(const QXmlStreamReader& reader, qsizetype tagEnd);
    void endElement();
    // A twin of the value `parsed` whose bytes (no reference in them) lie in [start, end).
    void addTwin(const Property& property, qsizetype start, qsizetype end, const QString& parsed, bool attribute);
    void addUnlocatable(const Property& property, const QString& parsed);

    QByteArrayView m_packet;
    uint64_t m_offset;
    DateTwin::Source m_source;
    CharacterOffsets m_offsets;
    std::optional<Pending> m_pending;
    std::vector<DateTwin> m_twins;
};

std::optional<std::vector<DateTwin>> PacketReader::read()
{
    if (!isPlainUtf8(m_packet))
        return std::nullopt;
    // The parser reads straight from the caller's bytes.
    const QByteArray bytes = QByteArray::fromRawData(m_packet.data(), m_packet.size());
    QXmlStreamReader reader(bytes);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartDocument: {
            const QStringView encoding = reader.documentEncoding();
            if (!encoding.isEmpty() && encoding.compare(QLatin1StringView("UTF-8"), Qt::CaseInsensitive) != 0)
                return std::nullopt;
            break;
        }
        case QXmlStreamReader::StartElement: {
            ++depth;
            const std::optional<qsizetype> tagEnd = m_offsets.byteOffset(reader.characterOffset());
            if (!tagEnd || *tagEnd < 1 || m_packet[*tagEnd - 1] != '>')
                return std::nullopt;
            startElement(reader, *tagEnd);
            break;
        }
        case QXmlStreamReader::EndElement:
            endElement();
            // Whatever follows the root element (padding, a stray NUL) is
            // no part of the packet's meaning.
            if (--depth == 0)
                return std::move(m_twins);
            break;
        case QXmlStreamReader::Characters:
            if (m_pending) {
                m_pending->text += reader.text();
                if (reader.isCDATA())
                    m_pending->plain = false;
            }
            break;
        case QXmlStreamReader::Invalid:
            return std::nullopt;
        default:
            if (m_pending)
                m_pending->plain = false;
            break;
        }
    }
    return std::nullopt;
}

void PacketReader::startElement(const QXmlStreamReader& reader, qsizetype tagEnd)
{
    // A property with child elements is a structure, no date.
    m_pending.reset();

    qsizetype tagStart = tagEnd - 1;
    while (tagStart > 0 && m_packet[tagStart] != '<')
        --tagStart;
    if (m_packet[tagStart] != '<')
        return;

    const QXmlStreamAttributes attributes = reader.attributes();
    std::optional<std::vector<RawAttribute>> raw;
    bool rawRead = false;
    for (qsizetype i = 0; i < attributes.size(); ++i) {
        const QXmlStreamAttribute& attribute = attributes[i];
        const Property* property = propertyNamed(attribute.namespaceUri(), attribute.name());
        if (!property)
            continue;
        if (!rawRead) {
            raw = rawAttributes(m_packet, tagStart, tagEnd);
            rawRead = true;
            // The parser lists the attributes in the order of the tag; any
            // other count (defaults from a DTD) leaves them unmatched.
            if (raw && qsizetype(raw->size()) != attributes.size())
                raw.reset();
        }
        if (!raw || QString::fromUtf8((*raw)[size_t(i)].qualifiedName) != attribute.qualifiedName()) {
            addUnlocatable(*property, attribute.value().toString());
            continue;
        }
        const RawAttribute& located = (*raw)[size_t(i)];
        addTwin(*property, located.valueStart, located.valueEnd, attribute.value().toString(), true);
    }

    if (const Property* property = propertyNamed(reader.namespaceUri(), reader.name())) {
        // The name the tag's bytes show must be the element's, or the offset
        // was not carried over right.
        const QByteArray qualifiedName = reader.qualifiedName().toUtf8();
        const QByteArrayView tagName = m_packet.sliced(tagStart + 1, tagEnd - tagStart - 1);
        const bool named = tagName.startsWith(qualifiedName)
            && (tagName.size() == qualifiedName.size() || isXmlSpace(tagName[qualifiedName.size()])
                || tagName[qualifiedName.size()] == '/' || tagName[qualifiedName.size()] == '>');
        if (!named) {
            m_pending = Pending{property, tagEnd, QString(), false};
            return;
        }
        if (m_packet[tagEnd - 2] == '/') {
            addTwin(*property, tagEnd, tagEnd, QString(), false);
            return;
        }
        m_pending = Pending{property, tagEnd, QString(), true};
    }
}

void PacketReader::endElement()
{
    if (!m_pending)
        return;
    const Pending pending = *m_pending;
    m_pending.reset();
    if (!pending.plain) {
        addUnlocatable(*pending.property, pending.text);
        return;
    }
    qsizetype contentEnd = pending.contentStart;
    while (contentEnd < m_packet.size() && m_packet[contentEnd] != '<')
        ++contentEnd;
    addTwin(*pending.property, pending.contentStart, contentEnd, pending.text, false);
}

void PacketReader::addTwin(const Property& property, qsizetype start, qsizetype end, const QString& parsed,
                           bool attribute)
{
    const QByteArrayView raw = m_packet.sliced(start, end - start);
    if (raw.contains('&') || normalizedText(raw, attribute) != parsed) {
        addUnlocatable(property, parsed);
        return;
    }
    while (start < end && isXmlSpace(m_packet[start]))
        ++start;
    while (end > start && isXmlSpace(m_packet[end - 1]))
        --end;
    const QByteArrayView text = m_packet.sliced(start, end - start);

    DateTwin twin;
    twin.source = m_source;
    twin.name = QString::fromLatin1(property.name);
    twin.followedDate = property.followedDate;
    twin.value = parsed.trimmed();
    twin.spans.push_back({m_offset + uint64_t(start), text.toByteArray()});
    twin.form = DateTwinForm::fromText(text);
    if (!twin.form)
        twin.problem = DateTwin::Problem::NoDateForm;
    m_twins.push_back(std::move(twin));
}

void PacketReader::addUnlocatable(const Property& property, const QString& parsed)
{
    DateTwin twin;
    twin.source = m_source;
    twin.name = QString::fromLatin1(property.name);
    twin.followedDate = property.followedDate;
    twin.value = parsed.trimmed();
    twin.problem = DateTwin::Problem::Unlocatable;
    m_twins.push_back(std::move(twin));
}

}

std::vector<DateTwin> XmpDateReader::read(QByteArrayView packet, uint64_t offset, DateTwin::Source source,
                                          bool* unreadable)
{
    std::optional<std::vector<DateTwin>> twins;
    if (const std::optional<WidePacket> wide = WidePacket::of(packet)) {
        if ((twins = PacketReader(wide->utf8(), 0, source).read()))
            twins = wide->placed(std::move(*twins), packet, offset);
    } else {
        twins = PacketReader(packet, offset, source).read();
    }
    if (unreadable)
        *unreadable = !twins;
    return twins ? std::move(*twins) : std::vector<DateTwin>();
}

QByteArrayView XmpDateReader::jpegSignature()
{
    static constexpr char signature[] = "http://ns.adobe.com/xap/1.0/";
    return QByteArrayView(signature, sizeof signature);
}

std::vector<DateTwin> XmpDateReader::readJPEGSegment(QByteArrayView payload, uint64_t offset, bool* unreadable)
{
    const QByteArrayView signature = jpegSignature();
    if (unreadable)
        *unreadable = false;
    if (!payload.startsWith(signature))
        return {};
    return read(payload.sliced(signature.size()), offset + uint64_t(signature.size()), DateTwin::Source::Xmp,
                unreadable);
}

} // namespace chronoscribe
