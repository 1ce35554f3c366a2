#pragma once

#include "formats/additions/AddedDates.h"
#include "formats/additions/ByteSplices.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <vector>

namespace chronoscribe {

// Adds the date entries a TIFF structure lacks without moving any of its
// bytes: a directory that gains entries is written anew after the end of the
// structure (its old copy stays, unreferenced), its new values after it, and
// the one pointer that led to the old copy is overwritten: the header's
// offset of IFD0, or IFD0's Exif IFD pointer. Strips, tiles, maker notes and
// every value that offsets name stay where they were, so no offset changes.
// A structure without an Exif IFD gets one (with ExifVersion 0232) and IFD0
// a pointer to it.
class TiffAppender {
public:
    struct Result {
        // Offsets from the structure's first byte, in order; the last one
        // inserts at its end.
        std::vector<ByteSplice> splices;
        std::vector<AddedDates::Field> added;
    };

    // nullopt with *reason when the structure cannot be read or would grow
    // past maxSize bytes (offsets are 32 bits: never more than 4 GB). A
    // Result without splices when the structure holds every field already.
    static std::optional<Result> extend(QByteArrayView tiff, const AddedDates& dates, uint64_t maxSize,
                                        QString* reason);
    // The structure with the splices applied; *added gets what was added.
    static std::optional<QByteArray> extended(QByteArrayView tiff, const AddedDates& dates, uint64_t maxSize,
                                              QString* reason, std::vector<AddedDates::Field>* added);
    // A new big-endian structure holding only the dates: IFD0 (DateTime and
    // the Exif IFD pointer) and the Exif IFD.
    static QByteArray fresh(const AddedDates& dates, std::vector<AddedDates::Field>* added);
};

} // namespace chronoscribe
