#pragma once

#include <QString>
#include <QStringList>

namespace chronoscribe {

// The XMP sidecars of a photo: for NAME.EXT, NAME.xmp (as Lightroom writes
// it) and NAME.EXT.xmp (darktable, digiKam), in the photo's own folder, the
// extension in any case. Only regular files count: a symbolic link (which
// could lead a write anywhere), a folder or a device never does, nor the
// photo itself. The names are taken from the folder's listing
// (SidecarListing), and only those it holds are looked up.
namespace XmpSidecars {
// NAME.xmp first, then NAME.EXT.xmp; each file once, even where the file
// system does not tell case apart or two names are one file.
QStringList sidecarsOf(const QString& photoPath);

} // namespace XmpSidecars

} // namespace chronoscribe
