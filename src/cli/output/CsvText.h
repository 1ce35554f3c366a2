#pragma once

#include <QByteArray>
#include <QList>

namespace chronoscribe {

// Comma-separated values as RFC 4180 has them: a field that holds a comma,
// a quote or a line break is quoted, its quotes doubled; lines end in CRLF.
// Fields are bytes, so that a path keeps those of its name.
class CsvText {
public:
    static QByteArray row(const QList<QByteArray>& fields);
};

} // namespace chronoscribe
