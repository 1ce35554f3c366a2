/*
 * Gathers the segments of extended XMP one at a time, then joins the pieces that the main packet
 * names and reads the dates from the joined packet. Every segment must have gone through
 * addSegment before twins is called, because twins accepts only pieces that add up to the full
 * length they state. The dates are found at offsets in the joined packet, so twins carries them
 * back to file offsets through a table of runs.
 */
#include "ExtendedXmpReader.h"

#include "XmpDateReader.h"

#include <QRegularExpression>

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr qsizetype guidLength = 32;
constexpr qsizetype headerLength = guidLength + 8;

// The caller makes sure that four bytes follow at. The uchar casts keep a byte of 0x80 or more
// from being sign-extended over the higher bytes.
uint32_t big32(QByteArrayView bytes, qsizetype at)
{
    return (uint32_t(uchar(bytes[at])) << 24) | (uint32_t(uchar(bytes[at + 1])) << 16)
        | (uint32_t(uchar(bytes[at + 2])) << 8) | uint32_t(uchar(bytes[at + 3]));
}

// The GUID of xmpNote:HasExtendedXMP, as an attribute or an element.
QByteArray namedGuid(QByteArrayView mainPacket)
{
    static const QRegularExpression named(
        QStringLiteral("HasExtendedXMP\\s*(?:=\\s*[\"']|>)\\s*([0-9A-Fa-f]{32})\\s*[\"'<]"));
    const QRegularExpressionMatch match = named.match(QString::fromLatin1(mainPacket));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}
}

QByteArrayView ExtendedXmpReader::signature()
{
    static constexpr char text[] = "http://ns.adobe.com/xmp/extension/";
    // sizeof counts the terminating NUL too, which is part of the signature in the segment.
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

std::vector<DateTwin> ExtendedXmpReader::twins(QByteArrayView mainPacket) const
{
    const QByteArray guid = namedGuid(mainPacket);
    if (guid.isEmpty())
        return {};
    std::vector<const Piece*> pieces;
    for (const Piece& piece : m_pieces) {
        if (piece.guid.compare(guid, Qt::CaseInsensitive) == 0)
            pieces.push_back(&piece);
    }
    // Segments may have been added in any order; the check below needs them by their place in the
    // packet.
    std::sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) { return a->at < b->at; });
    QByteArray joined;
    std::vector<std::pair<uint64_t, ByteSpan>> runs; // where each piece starts in the packet, and in the file
    for (const Piece* piece : pieces) {
        // Each piece must begin exactly where the joined bytes end: after a first piece of 1000
        // bytes the next must state 1000. A gap or an overlap gives no dates at all.
        if (piece->fullLength != pieces.front()->fullLength || piece->at != uint64_t(joined.size()))
            return {};
        runs.emplace_back(uint64_t(joined.size()), piece->data);
        joined += piece->bytes;
    }
    if (pieces.empty() || uint64_t(joined.size()) != pieces.front()->fullLength)
        return {};
    std::vector<DateTwin> twins = XmpDateReader::read(joined, 0);
    for (DateTwin& twin : twins) {
        twin.source = DateTwin::Source::ExtendedXmp;
        twin.problem = DateTwin::Problem::InExtendedXmp;
        // Each span carried back to the file where it lies in one piece.
        for (DateTwin::Span& span : twin.spans) {
            // The last run that starts at or before the span: with runs at 0 and 1000, offset 1200
            // lies 200 bytes into the second. The first run starts at 0, so one is always found.
            const auto run = std::find_if(runs.rbegin(), runs.rend(),
                                          [&](const auto& r) { return r.first <= span.offset; });
            const uint64_t inRun = span.offset - run->first;
            // A span that crosses into the next piece is not contiguous in the file, as a segment
            // header stands between. The date is kept but loses all its spans.
            if (inRun + uint64_t(span.oldBytes.size()) > run->second.length) {
                twin.spans.clear();
                break;
            }
            span.offset = run->second.offset + inRun;
        }
    }
    return twins;
}

} // namespace chronoscribe
