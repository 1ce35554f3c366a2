#pragma once

#include <cstdint>

namespace chronoscribe {

class ByteSource;

// Whether a TIFF decoder takes the bytes of a file as a picture: libtiff must
// read the header and the first directory, and that directory must say how
// wide and how high the picture is and how its samples are read (width,
// length, photometric interpretation), as every reader needs before the
// pixels. The pixels themselves are not decoded.
//
// libtiff reads what it needs where it lies, never the whole file; its reads
// stay within the source, and its complaints about a broken file go nowhere:
// a bad file is an answer here, not a message.
namespace TiffProbe {
bool canDecode(ByteSource& bytes);

} // namespace TiffProbe

} // namespace chronoscribe
