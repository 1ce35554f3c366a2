/*
 * Opens a CR3, lets Cr3Locator find the spans of its Exif and GPS structures, and parses each with
 * ContainerDateReader; a failure to open or locate gives the same empty result.
 */
#include "formats/containers/Cr3Directories.h"

#include "formats/ByteSource.h"
#include "formats/ByteSourceReader.h"
#include "formats/ContainerDateReader.h"
#include "formats/containers/Cr3Locator.h"
#include "formats/Error.h"

namespace chronoscribe {

Cr3Directories Cr3Directories::read(const QString& path)
{
    Cr3Directories directories;
    Error error;
    auto bytes = ByteSource::fromFile(path, &error);
    if (!bytes)
        return directories;
    const auto location = Cr3Locator::locate(ByteSourceReader(*bytes));
    if (!location)
        return directories;
    // The two are independent: a missing box leaves its own pointer null and the other is still
    // read.
    if (location->exifTiff)
        directories.exif = ContainerDateReader::tiffIn(*bytes, *location->exifTiff, Ifd::Exif);
    if (location->gpsTiff)
        directories.gps = ContainerDateReader::tiffIn(*bytes, *location->gpsTiff, Ifd::GPS);
    return directories;
}

} // namespace chronoscribe
