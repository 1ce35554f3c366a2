#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

namespace chronoscribe {

// JSON as the command-line tool writes it: members in the order given, plain
// numbers, strings in UTF-8. A name byte that is not UTF-8 (FileNames holds
// it as U+DC80 + byte - 0x80) is written as its escape "\udcXX", which
// Python's os.fsencode turns back into the byte.
class JsonText {
public:
    using Members = std::vector<std::pair<const char*, QByteArray>>;

    static QByteArray string(const QString& text);
    static QByteArray number(qint64 value) { return QByteArray::number(value); }
    static QByteArray boolean(bool value) { return value ? QByteArrayLiteral("true") : QByteArrayLiteral("false"); }
    // Each member's value is JSON already; a null QByteArray leaves the member out.
    static QByteArray object(const Members& members);
    static QByteArray array(const QList<QByteArray>& elements);
};

} // namespace chronoscribe
