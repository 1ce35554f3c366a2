#pragma once

#include "formats/additions/AddedDates.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace chronoscribe {

// The dates a raw or a movie lacks, added to its XMP sidecar, never to the
// file itself: exif:DateTimeOriginal, xmp:CreateDate and xmp:ModifyDate, in
// XMP's form (2023-07-14T15:02:00.123+02:00, the sub-seconds and the offset
// where they are given). A sidecar that exists gains the properties as
// elements of its first top-level rdf:Description, each declaring its own
// namespace, so that no prefix the packet binds otherwise is taken; every
// other byte stays.
namespace SidecarAdditions {
enum class Naming {
    NameExtXmp, // NAME.EXT.xmp (darktable, digiKam)
    NameXmp,    // NAME.xmp (Lightroom)
};

// The sidecar the dates go into: the first one there is, else the name the
// setting gives.
QString pathFor(const QString& photoPath, Naming naming = Naming::NameExtXmp);

// The three dates of the addition in XMP's form; null where none is given.
QString xmpDate(const AddedDates& dates, int date);

// A whole new sidecar holding the dates; *added gets the date-time fields
// written.
QByteArray newSidecar(const AddedDates& dates, std::vector<AddedDates::Field>* added = nullptr);

// The sidecar with the dates it lacks (a date counts as held when any
// property of it is there: photoshop:DateCreated holds the original).
// nullopt with *reason when the packet is not well-formed, has no top-level
// rdf:Description, or is too large; the sidecar itself when it lacks
// nothing.
std::optional<QByteArray> withAddedDates(QByteArrayView sidecar, const AddedDates& dates, QString* reason,
                                         std::vector<AddedDates::Field>* added = nullptr);
} // namespace SidecarAdditions

} // namespace chronoscribe
