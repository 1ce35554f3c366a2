#pragma once

#include "formats/ByteSpan.h"
#include "formats/containers/MovieTimes.h"
#include "formats/containers/PngChunkReader.h"
#include "formats/FileKind.h"

#include <optional>

namespace chronoscribe {

class ByteSource;

// Where the metadata of a file lies, told by its content: which kind of file
// it is, and where in it the TIFF structure with its dates begins. A TIFF
// header found inside a container is the base of every value offset of its
// directories, so its dates are written in place as a JPEG's are.
namespace ContainerProbe {
struct Result {
    FileKind::Kind kind = FileKind::Unknown;
    // A box, chunk or header size that points outside the file: the file
    // is then no photo, whatever else was found.
    bool lies = false;
    // The TIFF structure whose IFD0 and Exif IFD carry the dates (CR3:
    // CMT1, whose IFD0 carries DateTime).
    std::optional<ByteSpan> tiff;
    // CR3's CMT2: a TIFF whose first IFD is the Exif IFD.
    std::optional<ByteSpan> exifIfdTiff;
    // RAF: the embedded JPEG, whose Exif segment carries the dates.
    std::optional<ByteSpan> jpeg;
    // PNG: the eXIf chunk, whose CRC a change of its dates recomputes.
    std::optional<PngChunkReader::Chunk> exifChunk;
    // HEIF, PNG, WebP: the XMP packet where it lies whole, uncompressed;
    // a PNG's iTXt chunk around it, whose CRC covers it.
    std::optional<ByteSpan> xmp;
    std::optional<PngChunkReader::Chunk> xmpChunk;
    // PNG: text chunks whose dates cannot follow (PngChunkReader).
    std::vector<PngChunkReader::Location::TextChunk> unreadTexts;
    std::optional<MovieTimes::Location> movie;
};

Result probe(ByteSource& bytes);

} // namespace ContainerProbe

} // namespace chronoscribe
