#pragma once

#include "formats/DateSpans.h"

#include <QByteArray>

#include <vector>

namespace chronoscribe {

// Where a photo's binary fields lie. A movie's header time, a PNG chunk's
// CRC or an IPTC digest has no shape a forged record could miss (any four,
// eight or sixteen bytes fit), so an undo or a recovery writes one only
// where the photo's own reading finds a field of that kind, of that length.
namespace SpanPlaces {
// Every span of a binary kind lies on such a field of the photo at the
// path; true when it has none of them.
bool binarySpansPlaced(const QByteArray& path, const std::vector<DateSpan>& spans);
} // namespace SpanPlaces

} // namespace chronoscribe
