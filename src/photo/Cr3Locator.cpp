/*
 * Walks the box tree of a file and collects the spans of its metadata without reading their
 * contents. locate first searches the top level for XMP, then finds moov and hands it to
 * locateInMovie for the two CMT boxes. A failed walk discards the whole result, while a box that
 * is merely absent leaves its span empty.
 */
#include "Cr3Locator.h"

#include "ContainerReader.h"
#include "IsoBoxWalker.h"

namespace chronoscribe {

const IsoBox::UserType Cr3Locator::canonUuid = {0x85, 0xc0, 0xb6, 0x87, 0x82, 0x0f, 0x11, 0xe0,
                                                0x81, 0x11, 0xf4, 0xce, 0x46, 0x2b, 0x6a, 0x48};
const IsoBox::UserType Cr3Locator::xmpUuid = {0xbe, 0x7a, 0xcf, 0xcb, 0x97, 0xa9, 0x42, 0xe8,
                                              0x9c, 0x71, 0x99, 0x94, 0x91, 0xe3, 0xaf, 0xac};

std::optional<Cr3Locator::Location> Cr3Locator::locate(const ContainerReader& reader)
{
    Location location;
    // Has to start as false, because topLevelXmp leaves it untouched when it finds the box.
    bool failed = false;
    location.xmp = topLevelXmp(reader, &failed);
    if (failed)
        return std::nullopt;
    const auto moov = IsoBoxWalker::find(reader, {0, reader.size()}, IsoBox::fourCC("moov"), &failed);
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
        while (const auto cmt = inner.next()) {
            // The first box of each type wins; a later duplicate is passed over.
            if (cmt->type == IsoBox::fourCC("CMT1") && !location->ifd0Tiff)
                location->ifd0Tiff = cmt->payload();
            else if (cmt->type == IsoBox::fourCC("CMT2") && !location->exifTiff)
                location->exifTiff = cmt->payload();
        }
        // Only the first Canon box is searched, even when it holds no CMT box.
        return !inner.failed();
    }
    return !walker.failed();
}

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
