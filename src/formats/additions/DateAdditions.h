#pragma once

#include "formats/FileKind.h"
#include "formats/additions/AddedDates.h"
#include "formats/additions/ByteSplices.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace chronoscribe {

// The rewrite of a photo that gains the dates it lacks. Only the metadata's
// own segment, chunk or directory changes; every other byte (the image data,
// XMP, ICC profiles, maker notes) is copied as it was, and no offset into the
// file moves except those the rewrite sets itself:
//   JPEG  an Exif APP1 after SOI and the APP0 segments, or the one there
//         extended;
//   TIFF  new directories appended at the end of the file;
//   PNG   an eXIf chunk before the first IDAT, or the one there extended;
//   WebP  an EXIF chunk (before "XMP ", else last), VP8X made or its Exif
//         flag set, the RIFF size fixed.
//   HEIF  the Exif item in a new mdat at the end, the meta box written
//         again with every iloc offset after it moved (HeifAddition), where
//         that can be done exactly.
// Raws and movies are never rewritten.
struct DateAddition {
    // The new file; null when the photo holds every field already (it is
    // then changed in place, as any photo with dates).
    QByteArray bytes;
    // The pieces of the original that were replaced, for undo.
    std::vector<ReplacedRange> replaced;
    std::vector<AddedDates::Field> added;
};

class DateAdditions {
public:
    // nullopt with *reason when the dates cannot be added to this file.
    static std::optional<DateAddition> withAddedDates(QByteArrayView file, FileKind::Kind kind,
                                                      const AddedDates& dates, QString* reason);
    // The same as splices of the original, in order.
    static std::optional<std::vector<ByteSplice>> splices(QByteArrayView file, FileKind::Kind kind,
                                                          const AddedDates& dates, QString* reason,
                                                          std::vector<AddedDates::Field>* added = nullptr);
    // Whether a photo of this kind and name gains dates by a rewrite, or
    // (raws, movies) in its XMP sidecar only. A HEIF is tried and falls
    // back to the sidecar when it is refused.
    static bool rewrites(FileKind::Kind kind, const QString& fileName);
};

} // namespace chronoscribe
