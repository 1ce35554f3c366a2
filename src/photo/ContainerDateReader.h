#pragma once

#include "ContainerProbe.h"
#include "DateField.h"

#include <memory>
#include <vector>

namespace chronoscribe {

class ByteSource;
class Tiff;

// Reads the dates of a file whose TIFF structure lies inside a container
// (HEIF, AVIF, CR3, PNG, WebP) or that keeps its dates in a movie's headers.
class ContainerDateReader {
public:
    struct Found {
        std::shared_ptr<const Tiff> tiff;
        std::vector<DateField> fields;
    };

    static bool holdsDates(FileKind::Kind kind);
    static Found read(ByteSource& bytes, const ContainerProbe::Result& probe);

    // The TIFF structure whose header begins the span; its offsets are taken
    // from that header and no value is read beyond the span.
    static std::shared_ptr<const Tiff> tiffIn(ByteSource& bytes, ByteSpan span);
    // The date one field holds as a TIFF text; empty for a field without one.
    static QString textOf(const DateField& field);

private:
    static std::vector<DateField> exifIfdFields(const Tiff& exifIfd);
    static std::vector<DateField> movieFields(const MovieTimes::Location& movie);
};

} // namespace chronoscribe
