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
// path, and every span of no recorded kind whose bytes have no text kind's
// shape (SpanShape) on a binary field of any kind; true when it has none
// of either.
bool binarySpansPlaced(const QByteArray& path, const std::vector<DateSpan>& spans);
} // namespace SpanPlaces

} // namespace chronoscribe
