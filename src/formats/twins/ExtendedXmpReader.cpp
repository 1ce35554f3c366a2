#include "formats/twins/ExtendedXmpReader.h"

#include "formats/twins/XmpDateReader.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr qsizetype guidLength = 32;
constexpr qsizetype headerLength = guidLength + 8;

uint32_t big32(QByteArrayView bytes, qsizetype at)
{
    return (uint32_t(uchar(bytes[at])) << 24) | (uint32_t(uchar(bytes[at + 1])) << 16)
        | (uint32_t(uchar(bytes[at + 2])) << 8) | uint32_t(uchar(bytes[at + 3]));
}

// Where the GUID of xmpNote:HasExtendedXMP lies in the main packet, as an
// attribute or an element; -1 for none.
qsizetype namedGuid(QByteArrayView mainPacket)
{
    static const QRegularExpression named(
        QStringLiteral("HasExtendedXMP\\s*(?:=\\s*[\"']|>)\\s*([0-9A-Fa-f]{32})\\s*[\"'<]"));
    const QRegularExpressionMatch match = named.match(QString::fromLatin1(mainPacket));
    return match.hasMatch() ? match.capturedStart(1) : -1;
}
}

QByteArrayView ExtendedXmpReader::signature()
{
    static constexpr char text[] = "http://ns.adobe.com/xmp/extension/";
    return QByteArrayView(text, sizeof text);
}

void ExtendedXmpReader::addSegment(QByteArrayView payload, uint64_t offset)
{
    const QByteArrayView sig = signature();
    if (!payload.startsWith(sig) || payload.size() < sig.size() + headerLength)
        return;
    const qsizetype header = sig.size();
    Piece piece;
    piece.guid = payload.sliced(header, guidLength).toByteArray();
    piece.fullLength = big32(payload, header + guidLength);
    piece.at = big32(payload, header + guidLength + 4);
    const qsizetype dataStart = header + headerLength;
    piece.data = {offset + uint64_t(dataStart), uint64_t(payload.size() - dataStart)};
    // The pieces of all extensions together stay within one extension's
    // most, so that a crafted file cannot make the reader keep more.
    if (piece.fullLength > maxLength || m_total + piece.data.length > maxLength)
        return;
    m_total += piece.data.length;
    piece.bytes = payload.sliced(dataStart).toByteArray();
    m_pieces.push_back(std::move(piece));
}

ExtendedXmpReader::Extension ExtendedXmpReader::read(QByteArrayView mainPacket, uint64_t mainOffset) const
{
    const qsizetype guidAt = namedGuid(mainPacket);
    if (guidAt < 0)
        return {};
    // The same digits byte for byte: every copy is checked against the main
    // packet's before it is written.
    const QByteArray guid = mainPacket.sliced(guidAt, guidLength).toByteArray();
    std::vector<const Piece*> pieces;
    for (const Piece& piece : m_pieces) {
        if (piece.guid == guid)
            pieces.push_back(&piece);
    }
    std::sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) { return a->at < b->at; });
    QByteArray joined;
    std::vector<std::pair<uint64_t, ByteSpan>> runs; // where each piece starts in the packet, and in the file
    for (const Piece* piece : pieces) {
        if (piece->fullLength != pieces.front()->fullLength || piece->at != uint64_t(joined.size()))
            return {};
        runs.emplace_back(uint64_t(joined.size()), piece->data);
        joined += piece->bytes;
    }
    if (pieces.empty() || uint64_t(joined.size()) != pieces.front()->fullLength)
        return {};
    Extension extension;
    extension.twins = XmpDateReader::read(joined, 0);
    for (DateTwin& twin : extension.twins) {
        twin.source = DateTwin::Source::ExtendedXmp;
        // Each span carried back to the file where it lies in one piece; a
        // value cut by a segment's end is left.
        for (DateTwin::Span& span : twin.spans) {
            const auto run = std::find_if(runs.rbegin(), runs.rend(),
                                          [&](const auto& r) { return r.first <= span.offset; });
            const uint64_t inRun = span.offset - run->first;
            if (inRun + uint64_t(span.oldBytes.size()) > run->second.length) {
                twin.spans.clear();
                twin.problem = DateTwin::Problem::Unlocatable;
                break;
            }
            span.offset = run->second.offset + inRun;
        }
    }
    IptcDateReader::Digest digest;
    for (const auto& run : runs) {
        digest.pieces.push_back(run.second);
        digest.digestCopies.push_back(run.second.offset - uint64_t(headerLength));
    }
    digest.dataOffset = digest.pieces.front().offset;
    digest.data = joined;
    digest.digestOffset = mainOffset + uint64_t(guidAt);
    digest.digest = guid;
    digest.hexText = true;
    digest.matched = QCryptographicHash::hash(joined, QCryptographicHash::Md5).toHex() == guid.toLower();
    extension.guid = std::move(digest);
    return extension;
}

} // namespace chronoscribe
