/*
 * Finds where a CR3 keeps its metadata and JPEGs by walking its ISO boxes, and returns byte spans
 * into the file, not copies. locate takes the XMP from the top level and the TIFF structures and
 * thumbnail from the Canon uuid box inside moov; previewJpeg is a separate walk for the preview.
 * In locate a box that is absent leaves its span empty, while a walk that fails gives nullopt.
 */
#include "formats/containers/Cr3Locator.h"

#include "formats/ContainerReader.h"
#include "formats/containers/IsoBoxWalker.h"

namespace chronoscribe {

const IsoBox::UserType Cr3Locator::canonUuid = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
const IsoBox::UserType Cr3Locator::xmpUuid = {0xbe, 0x7a, 0xcf, 0xcb, 0x97, 0xa9, 0x42, 0xe8,
                                              0x9c, 0x71, 0x99, 0x94, 0x91, 0xe3, 0xaf, 0xac};
const IsoBox::UserType Cr3Locator::previewUuid = {0xea, 0xf4, 0x2b, 0x5e, 0x1c, 0x98, 0x4b, 0x88,
                                                  0xb9, 0xfb, 0xb7, 0xdc, 0x40, 0x6e, 0x4d, 0x16};

namespace {
// These positions count from the start of the THMB or PRVW box, not from its payload. The two
// differ in where the length stands, but the JPEG begins at 24 in both.
constexpr uint64_t thumbnailLengthAt = 16;
constexpr uint64_t previewLengthAt = 20;
constexpr uint64_t recordJpegAt = 24;
// The PRVW box follows 8 bytes into the payload of its uuid box.
constexpr uint64_t previewBoxAt = 8;

std::optional<ByteSpan> recordJpeg(const ContainerReader& reader, const IsoBox& record, uint64_t lengthAt)
{
    if (record.size < recordJpegAt)
        return std::nullopt;
    const auto length = reader.be32At(record.offset + lengthAt);
    // The length comes from the file and must fit in the box: one of 1024 bytes holds a JPEG of at
    // most 1000. The size test above keeps this subtraction from wrapping.
    if (!length || *length > record.size - recordJpegAt)
        return std::nullopt;
    return ByteSpan{record.offset + recordJpegAt, *length};
}

// The first of each kind counts, as for every box a reader looks up.
void takeChild(const ContainerReader& reader, const IsoBox& child, Cr3Locator::Location* location)
{
    const auto take = [&child](std::optional<ByteSpan>& span) {
        if (!span)
            span = child.payload();
    };
    if (child.type == IsoBox::fourCC("CMT1"))
        take(location->ifd0Tiff);
    else if (child.type == IsoBox::fourCC("CMT2"))
        take(location->exifTiff);
    else if (child.type == IsoBox::fourCC("CMT4"))
        take(location->gpsTiff);
    else if (child.type == IsoBox::fourCC("THMB") && !location->thumbnailJpeg)
        location->thumbnailJpeg = recordJpeg(reader, child, thumbnailLengthAt);
}

} // namespace

std::optional<Cr3Locator::Location> Cr3Locator::locate(const ContainerReader& reader)
{
    Location location;
    bool failed = false;
    location.xmp = topLevelXmp(reader, &failed);
    if (failed)
        return std::nullopt;
    const auto moov = IsoBoxWalker::find(reader, {0, reader.size()}, IsoBox::fourCC("moov"), &failed);
    // A missing moov is no failure. When the walk inside it fails, the spans already taken are
    // dropped with the rest.
    if (failed || (moov && !locateInMovie(reader, *moov, &location)))
        return std::nullopt;
    return location;
}

bool Cr3Locator::locateInMovie(const ContainerReader& reader, const IsoBox& moov, Location* location)
{
    IsoBoxWalker walker(reader, moov.payload());
    while (const auto box = walker.next()) {
        if (!box->isUuid(canonUuid))
            continue;
        IsoBoxWalker inner(reader, box->payload());
        while (const auto child = inner.next())
            takeChild(reader, *child, location);
        // Only the first Canon uuid box is read; boxes of moov after it are not walked.
        return !inner.failed();
    }
    return !walker.failed();
}

std::optional<ByteSpan> Cr3Locator::previewJpeg(const ContainerReader& reader)
{
    IsoBoxWalker walker(reader, {0, reader.size()});
    while (const auto box = walker.next()) {
        // A uuid box too short for the 8 leading bytes is passed over, which also keeps the
        // subtraction below from wrapping.
        if (!box->isUuid(previewUuid) || box->payloadSize() < previewBoxAt)
            continue;
        const ByteSpan boxes{box->payloadOffset() + previewBoxAt, box->payloadSize() - previewBoxAt};
        bool failed = false;
        // The first box that is long enough decides. A failed search and an absent PRVW both end
        // in nullopt, so failed is not consulted.
        if (const auto record = IsoBoxWalker::find(reader, boxes, IsoBox::fourCC("PRVW"), &failed))
            return recordJpeg(reader, *record, previewLengthAt);
        return std::nullopt;
    }
    return std::nullopt;
}

// Stops at the first match, so damage after the XMP box does not set *failed here.
std::optional<ByteSpan> Cr3Locator::topLevelXmp(const ContainerReader& reader, bool* failed)
{
    IsoBoxWalker walker(reader, {0, reader.size()});
    while (const auto box = walker.next()) {
        if (box->isUuid(xmpUuid))
            return box->payload();
    }
    *failed = walker.failed();
    return std::nullopt;
}

} // namespace chronoscribe
