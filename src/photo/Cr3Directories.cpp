/*
 * Locates the Exif and GPS TIFF spans of a CR3 file and parses each into its directory; a file
 * that cannot be opened or located gives the result as default-made, with no error passed on.
 */
#include "Cr3Directories.h"

#include "ByteSource.h"
#include "ByteSourceReader.h"
#include "ContainerDateReader.h"
#include "Cr3Locator.h"
#include "Error.h"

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
    if (location->exifTiff)
        directories.exif = ContainerDateReader::tiffIn(*bytes, *location->exifTiff, Ifd::Exif);
    // Either span may be absent without keeping the other from being read.
    if (location->gpsTiff)
        directories.gps = ContainerDateReader::tiffIn(*bytes, *location->gpsTiff, Ifd::GPS);
    return directories;
}

} // namespace chronoscribe
