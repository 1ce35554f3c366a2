/*
 * Tells whether the binary spans of a journal record still lie on real fields of the photo at a
 * path. The spans are sifted first; if one needs a place, the photo is read and its movie times,
 * chunk checksums and digests are gathered into one list of kind and byte range. Each such span
 * must then match an entry of that list, while spans of text pass unjudged, since SpanShape looks
 * at those.
 */
#include "journal/SpanPlaces.h"

#include "formats/FileNames.h"
#include "formats/ImageFile.h"
#include "formats/twins/PhotoTwins.h"
#include "journal/SpanShape.h"

#include <algorithm>

namespace chronoscribe {

namespace {
bool isBinary(SpanKind kind)
{
    return kind == SpanKind::MovieTime || kind == SpanKind::PngCrc || kind == SpanKind::Digest
        || kind == SpanKind::HexDigest;
}

// A span of no recorded kind that is no date text can only be a binary
// field, of whichever kind lies at its place.
bool needsPlace(const DateSpan& span)
{
    return isBinary(span.kind) || (span.kind == SpanKind::Unrecorded && !SpanShape::fits(span));
}

// The fields of the binary kinds the photo's reading finds.
std::vector<std::pair<SpanKind, ByteSpan>> binaryFields(const ImageFile& photo)
{
    std::vector<std::pair<SpanKind, ByteSpan>> fields;
    for (const DateField& field : photo.dateFields()) {
        if (field.form == DateField::Form::Seconds)
            fields.push_back({SpanKind::MovieTime, field.span});
    }
    for (const PngChunkReader::Chunk& chunk : photo.checksummedChunks())
        fields.push_back({SpanKind::PngCrc, chunk.crc});
    const auto twins = photo.twins();
    for (const IptcDateReader::Digest& digest : twins ? twins->digests : std::vector<IptcDateReader::Digest>()) {
        const SpanKind kind = digest.hexText ? SpanKind::HexDigest : SpanKind::Digest;
        // Hex text takes two characters for each byte, so a 16-byte digest fills 32; its copies
        // are held to the same length.
        const uint64_t length = digest.hexText ? 32 : 16;
        fields.push_back({kind, {digest.digestOffset, length}});
        for (const uint64_t copy : digest.digestCopies)
            fields.push_back({kind, {copy, length}});
    }
    return fields;
}
}

bool SpanPlaces::binarySpansPlaced(const QByteArray& path, const std::vector<DateSpan>& spans)
{
    // Spans of text alone are answered without opening the photo.
    if (std::none_of(spans.begin(), spans.end(), needsPlace))
        return true;
    const auto photo = ImageFile::fromPath(FileNames::decode(path));
    // A photo that cannot be read proves no place, so the answer is no.
    if (!photo)
        return false;
    const auto fields = binaryFields(*photo);
    return std::all_of(spans.begin(), spans.end(), [&](const DateSpan& span) {
        // The old bytes give the length, so a span that starts on a field but is shorter or longer
        // than it does not match.
        const ByteSpan place{span.offset, uint64_t(span.oldBytes.size())};
        return !needsPlace(span) || std::any_of(fields.begin(), fields.end(), [&](const auto& field) {
            return field.second == place && (field.first == span.kind || span.kind == SpanKind::Unrecorded);
        });
    });
}

} // namespace chronoscribe
