/*
 * Tells a file's kind from its first bytes, then runs the locators that suit that kind and copies
 * the spans they find into one Result. The locators read through a ByteSourceReader over the same
 * ByteSource, so bytes already held for the kind serve them too. A kind without a case of its own
 * comes back with nothing but its kind.
 */
#include "formats/ContainerProbe.h"

#include "formats/ByteSource.h"
#include "formats/ByteSourceReader.h"
#include "formats/containers/Cr3Locator.h"
#include "formats/containers/HeifExifLocator.h"
#include "formats/containers/RafLocator.h"
#include "formats/containers/RiffChunkReader.h"

#include <algorithm>

namespace chronoscribe {

namespace {

void locateIn(ByteSource& bytes, ContainerProbe::Result& result)
{
    const ByteSourceReader reader(bytes);
    switch (result.kind) {
    case FileKind::Raf:
        result.jpeg = RafLocator::locateJpeg(reader);
        result.lies = !result.jpeg;
        return;
    case FileKind::Heif:
    case FileKind::Avif:
        if (const auto location = HeifExifLocator::locate(reader)) {
            result.tiff = location->tiff;
            result.xmp = location->xmp;
        } else
            result.lies = true;
        return;
    case FileKind::Cr3:
        if (const auto location = Cr3Locator::locate(reader)) {
            result.tiff = location->ifd0Tiff;
            result.exifIfdTiff = location->exifTiff;
            // A CR3 is built as a movie: its headers' times are when it was
            // taken and changed, and move with its Exif dates.
            result.movie = MovieTimes::read(reader);
            // Unlike for a plain movie, headers that cannot be read do not set lies here: the
            // locator has already found the CR3's own structure.
            result.xmp = result.movie ? result.movie->xmp : std::nullopt;
        } else {
            result.lies = true;
        }
        return;
    case FileKind::Png:
        if (const auto location = PngChunkReader::locate(reader)) {
            result.tiff = location->tiff;
            result.exifChunk = location->exifChunk;
            result.xmp = location->xmp;
            // Taken only together with a packet, so xmpChunk is never set while xmp is empty.
            result.xmpChunk = location->xmp ? location->xmpChunk : std::nullopt;
            result.unreadTexts = location->unreadTexts;
        } else {
            result.lies = true;
        }
        return;
    case FileKind::WebP:
        if (const auto location = RiffChunkReader::locate(reader)) {
            result.tiff = location->tiff;
            result.xmp = location->xmp;
        } else
            result.lies = true;
        return;
    case FileKind::Movie:
        result.movie = MovieTimes::read(reader);
        // The headers are all that is looked for in a movie, so failing to read them counts as
        // lies.
        result.lies = !result.movie;
        result.xmp = result.movie ? result.movie->xmp : std::nullopt;
        return;
    default:
        return;
    }
}

} // namespace

ContainerProbe::Result ContainerProbe::probe(ByteSource& bytes)
{
    Result result;
    // ensure refuses an end beyond the file, so a file shorter than the head is judged by the
    // bytes it has.
    const uint64_t headLength = std::min<uint64_t>(FileKind::headLength, bytes.size());
    if (!bytes.ensure(headLength))
        return result;
    result.kind = FileKind::kindOfHead(bytes.data(), size_t(headLength), bytes.size());
    locateIn(bytes, result);
    return result;
}

} // namespace chronoscribe
