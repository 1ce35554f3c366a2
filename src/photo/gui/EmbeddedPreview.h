#pragma once

#include "ByteSpan.h"

#include <optional>

namespace chronoscribe {

class ByteSource;

// The largest JPEG a TIFF-based raw embeds: in the directories of its chain,
// JPEGInterchangeFormat and its length, or a single strip of JPEG data (old
// JPEG or JPEG compression, as a CR2's IFD0 holds its preview). Only spans
// inside the file that begin with a JPEG's SOI count.
class EmbeddedPreview {
public:
    static std::optional<ByteSpan> largestJpeg(ByteSource& bytes);
};

} // namespace chronoscribe
