#pragma once

#include "formats/DateSpans.h"

#include <QByteArrayView>

namespace chronoscribe {

// The shape of the bytes a span of each kind holds. An undo or a recovery
// writes what the journal says, and the journal is a file like any other:
// checking that both the bytes there now and the bytes to put back have
// their kind's shape keeps a forged record from aiming at anything in a
// photo but its dates and what keeps them true (checksums, digests).
namespace SpanShape {
// The bytes have the shape of the kind. A span of no recorded kind (a
// journal written before kinds were, or a record that leaves them out) has
// the shape of one of the text kinds, or is a binary field (SpanPlaces).
bool fits(SpanKind kind, QByteArrayView bytes);
// Both the old and the new bytes of the span fit its kind; for a span of no
// recorded kind, both fit one text kind.
bool fits(const DateSpan& span);
} // namespace SpanShape

} // namespace chronoscribe
