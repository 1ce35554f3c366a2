/*
 * Writes up to three dates as XMP properties, either into a new sidecar or spliced into the bytes
 * of one that exists. The properties table ties each date number to its XMP name and to the fields
 * it is built from; xmpDate turns those fields into a value and element wraps it in a tag. For an
 * existing sidecar, descriptionEnd finds the byte where the elements go and heldDates tells which
 * dates to skip. The edited bytes are read back with heldDates, and the result is refused when a
 * date just added is not found.
 */
#include "formats/additions/SidecarAdditions.h"

#include "formats/additions/AdditionTexts.h"
#include "formats/twins/PhotoTwins.h"
#include "formats/twins/XmpDateReader.h"
#include "formats/twins/XmpSidecars.h"
#include "metadata/DateTarget.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>

namespace chronoscribe::SidecarAdditions {

namespace {
constexpr char rdfNamespace[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

// What each of the three dates is written as, and the fields it is made of.
struct DateProperty {
    const char* prefix;
    const char* namespaceUri;
    const char* localName;
    AddedDates::Field dateTime;
    AddedDates::Field subSeconds;
    AddedDates::Field offset;
};

// Indexed by date number, the number DateTwin::followedDate is compared with too, so the order of
// the rows must match the numbering in Dates.
constexpr std::array<DateProperty, Dates::Count> properties = {{
    {"exif", "http://ns.adobe.com/exif/1.0/", "DateTimeOriginal", AddedDates::DateTimeOriginal,
     AddedDates::SubSecTimeOriginal, AddedDates::OffsetTimeOriginal},
    {"xmp", "http://ns.adobe.com/xap/1.0/", "CreateDate", AddedDates::DateTimeDigitized,
     AddedDates::SubSecTimeDigitized, AddedDates::OffsetTimeDigitized},
    {"xmp", "http://ns.adobe.com/xap/1.0/", "ModifyDate", AddedDates::DateTime, AddedDates::SubSecTime,
     AddedDates::OffsetTime},
}};

// The value goes in unescaped and as Latin-1, so it must be free of markup characters. Without
// withNamespace, an enclosing element has to declare the prefix, as newSidecar's rdf:Description
// does.
QByteArray element(const DateProperty& property, const QString& value, bool withNamespace)
{
    const QByteArray name = QByteArray(property.prefix) + ':' + property.localName;
    QByteArray out = '<' + name;
    if (withNamespace)
        out += QByteArray(" xmlns:") + property.prefix + "=\"" + property.namespaceUri + '"';
    return out + '>' + value.toLatin1() + "</" + name + '>';
}

std::optional<QByteArray> failed(QString* reason)
{
    if (reason)
        *reason = AdditionTexts::sidecarUnclean();
    return std::nullopt;
}

// Where the first rdf:Description under rdf:RDF ends, as a byte offset: at
// the start of its end tag, or at the "/>" of an empty element
// (*selfClosing); nullopt when the packet is not well-formed or has none.
struct DescriptionEnd {
    qsizetype at = 0;
    bool selfClosing = false;
    QByteArray qualifiedName;
};

// Reads the packet to its end even after the place is found, because an error further on must
// still refuse it. The reader counts characters while the splice needs bytes, so the text before
// the place is turned back into UTF-8 and measured: an "é" there is one character but two bytes.
std::optional<DescriptionEnd> descriptionEnd(QByteArrayView packet)
{
    const QString text = QString::fromUtf8(packet);
    if (text.toUtf8() != packet) // not UTF-8: its offsets could not be carried over
        return std::nullopt;
    QXmlStreamReader xml(packet.toByteArray());
    std::optional<DescriptionEnd> found;
    int depth = 0;
    int rdfDepth = -1;
    int descriptionDepth = -1;
    qint64 startEnd = -1;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // The reader would decode such a packet in the declared encoding, and its offsets would
        // not match text, which was decoded as UTF-8.
        if (token == QXmlStreamReader::StartDocument && !xml.documentEncoding().isEmpty()
            && xml.documentEncoding().compare(QLatin1StringView("UTF-8"), Qt::CaseInsensitive) != 0)
            return std::nullopt;
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const bool rdf = xml.namespaceUri() == QLatin1StringView(rdfNamespace);
            if (rdf && rdfDepth < 0 && xml.name() == QLatin1StringView("RDF")) {
                rdfDepth = depth;
            } else if (rdf && !found && descriptionDepth < 0 && depth == rdfDepth + 1
                       && xml.name() == QLatin1StringView("Description")) {
                descriptionDepth = depth;
                startEnd = xml.characterOffset();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == descriptionDepth) {
                const qint64 end = xml.characterOffset();
                DescriptionEnd description;
                description.qualifiedName = xml.qualifiedName().toUtf8();
                // An empty element has its start and its end reported at the same offset, just
                // past "/>"; a separate end tag gives a second, larger offset.
                description.selfClosing = end == startEnd;
                // "/>" is 2 long; the end tag of rdf:Description is the 15 of its name plus 3, so
                // 18.
                const qsizetype tagLength = description.selfClosing ? 2 : description.qualifiedName.size() + 3;
                const QString before = text.left(qsizetype(end));
                // Confirms that the offset falls right after the expected tag. An end tag with a
                // space before its ">" is refused here too.
                if (!before.endsWith(description.selfClosing ? QStringLiteral("/>")
                                                             : "</" + QString::fromUtf8(description.qualifiedName) + '>'))
                    return std::nullopt;
                description.at = before.left(before.size() - tagLength).toUtf8().size();
                found = description;
                descriptionDepth = -1;
            }
            if (depth == rdfDepth)
                rdfDepth = -2; // one rdf:RDF is read; no later one counts
            --depth;
        }
    }
    if (xml.hasError())
        return std::nullopt;
    return found;
}

// Which of the three dates some property of the packet holds already.
std::array<bool, Dates::Count> heldDates(QByteArrayView packet)
{
    std::array<bool, Dates::Count> held{};
    for (const DateTwin& twin : XmpDateReader::read(packet, 0, DateTwin::Source::Sidecar)) {
        if (twin.followedDate >= 0 && twin.followedDate < Dates::Count)
            held[size_t(twin.followedDate)] = true;
    }
    return held;
}
}

QString pathFor(const QString& photoPath, Naming naming)
{
    const QStringList existing = XmpSidecars::sidecarsOf(photoPath);
    if (!existing.isEmpty())
        return existing.first();
    const QFileInfo photo(photoPath);
    // completeBaseName drops only the last suffix: IMG.1.CR3 gives IMG.1.xmp, or IMG.1.CR3.xmp
    // under the other naming. A name such as .CR3 has nothing before its dot, so the full name is
    // used.
    const QString stem = naming == Naming::NameXmp && !photo.completeBaseName().isEmpty() ? photo.completeBaseName()
                                                                                          : photo.fileName();
    return photo.dir().filePath(stem + QStringLiteral(".xmp"));
}

// With 2023:07:14 15:02:00, 123 and +02:00 the result is 2023-07-14T15:02:00.123+02:00.
// Sub-seconds or an offset without their date-time give null, which the callers test to skip the
// date.
QString xmpDate(const AddedDates& dates, int date)
{
    const DateProperty& property = properties[size_t(date)];
    const auto& dateTime = dates.text(property.dateTime);
    if (!dateTime)
        return {};
    // "YYYY:MM:DD HH:MM:SS" becomes "YYYY-MM-DDTHH:MM:SS".
    QString text = QString::fromLatin1(*dateTime);
    text[4] = '-';
    text[7] = '-';
    text[10] = 'T';
    if (const auto& subSeconds = dates.text(property.subSeconds))
        text += '.' + QString::fromLatin1(*subSeconds);
    if (const auto& offset = dates.text(property.offset))
        text += QString::fromLatin1(*offset);
    return text;
}

QByteArray newSidecar(const AddedDates& dates, std::vector<AddedDates::Field>* added)
{
    QByteArray body;
    if (added)
        added->clear();
    for (int date = 0; date < Dates::Count; ++date) {
        const QString value = xmpDate(dates, date);
        if (value.isNull())
            continue;
        // The rdf:Description below declares exif and xmp, so these elements carry no namespace; a
        // further prefix in the table would have to be declared there as well.
        body += "   " + element(properties[size_t(date)], value, false) + '\n';
        if (added)
            added->push_back(properties[size_t(date)].dateTime);
    }
    return QByteArray("<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
                      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
                      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
                      "  <rdf:Description rdf:about=\"\"\n"
                      "    xmlns:exif=\"http://ns.adobe.com/exif/1.0/\"\n"
                      "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\">\n")
        + body
        + "  </rdf:Description>\n"
          " </rdf:RDF>\n"
          "</x:xmpmeta>\n"
          "<?xpacket end=\"w\"?>\n";
}

std::optional<QByteArray> withAddedDates(QByteArrayView sidecar, const AddedDates& dates, QString* reason,
                                         std::vector<AddedDates::Field>* added)
{
    if (added)
        added->clear();
    if (uint64_t(sidecar.size()) > PhotoTwins::maxSidecarSize)
        return failed(reason);
    // Needed even when no date turns out to be lacking: a packet that cannot be parsed is refused,
    // not handed back as complete.
    const auto end = descriptionEnd(sidecar);
    if (!end)
        return failed(reason);
    const auto held = heldDates(sidecar);
    QByteArray elements;
    std::vector<AddedDates::Field> fields;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString value = xmpDate(dates, date);
        if (value.isNull() || held[size_t(date)])
            continue;
        elements += element(properties[size_t(date)], value, true);
        fields.push_back(properties[size_t(date)].dateTime);
    }
    QByteArray out = sidecar.toByteArray();
    if (fields.empty())
        return out;
    // An empty element has to be opened first: its "/>" gives way to ">", the elements and an end
    // tag with the element's own qualified name, whose prefix need not be rdf.
    if (end->selfClosing)
        out.replace(end->at, 2, '>' + elements + "</" + end->qualifiedName + '>');
    else
        out.insert(end->at, elements);
    // The packet as the program reads it must now hold every date added.
    const auto nowHeld = heldDates(out);
    for (const auto field : fields) {
        const auto property = std::find_if(properties.begin(), properties.end(),
                                           [&](const DateProperty& p) { return p.dateTime == field; });
        if (!nowHeld[size_t(property - properties.begin())])
            return failed(reason);
    }
    // Set only on success; after a refusal *added is empty from the clear at the top.
    if (added)
        *added = fields;
    return out;
}

} // namespace chronoscribe::SidecarAdditions
