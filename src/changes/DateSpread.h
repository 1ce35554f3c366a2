#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace chronoscribe {

// Times spread evenly between two moments, for a stack of scans given in
// order, and the order of names as people count (IMG_2 before IMG_10).
namespace DateSpread {
// count times from start to end, as clock readings (their date and time,
// in Qt::UTC, whatever zone they came in: no zone's change shifts the
// spread), in whole seconds (the times' own milliseconds are dropped): the first is start, the last end, and each
// between lies at start + i * (end - start) / (count - 1) rounded to the
// nearest second, a half second up. One time is start. Empty for a count
// below 1, an end before the start or an invalid time.
std::vector<QDateTime> evenlySpaced(const QDateTime& start, const QDateTime& end, int count);

// Whether a comes before b when runs of digits are read as numbers:
// "IMG_2" < "IMG_10" < "img_11"; letters compare without case, and names
// that differ only there (or in leading zeros) are told apart by case and
// then by fewer zeros first, so the order is total.
bool naturalLess(const QString& a, const QString& b);
// The indices of names in natural order.
std::vector<int> naturalOrder(const QStringList& names);
} // namespace DateSpread

} // namespace chronoscribe
