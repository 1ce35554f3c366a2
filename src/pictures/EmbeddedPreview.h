#pragma once

#include "formats/ByteSpan.h"

#include <vector>

namespace chronoscribe {

class ByteSource;
class Tiff;

// The JPEGs a TIFF structure embeds: in the directories of its chain and in
// the SubIFDs of IFD0 marked as reduced-resolution pictures (NewSubfileType
// 1, as DNG and NEF keep their previews), JPEGInterchangeFormat and its
// length, a single strip of JPEG data (old JPEG or JPEG compression, as a
// CR2's IFD0 holds its preview), or an RW2's JpgFromRaw. Only spans inside the file that begin with
// a JPEG's SOI count; whether a decoder takes them is for the caller to find.
namespace EmbeddedPreview {
// Of a TIFF-based raw, whose structure starts the file.
std::vector<ByteSpan> jpegs(ByteSource& bytes);
// Of a structure read elsewhere (a JPEG's Exif: its IFD1 thumbnail).
std::vector<ByteSpan> jpegsIn(const Tiff& tiff, ByteSource& bytes);

} // namespace EmbeddedPreview

} // namespace chronoscribe
