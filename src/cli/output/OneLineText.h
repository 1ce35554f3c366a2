#pragma once

#include <QString>

namespace chronoscribe {

// What the command-line tool prints about one thing stays on one line, so
// that scripts can read it line by line: a backslash, tab, line feed or
// carriage return inside a text (a file name, a title, a value) is written as
// \\, \t, \n or \r, and no other control character reaches the terminal
// either (\xHH).
class OneLineText {
public:
    static QString escaped(const QString& text);
    static QByteArray escapedUtf8(const QString& text) { return escaped(text).toUtf8(); }
    // A path as the file system holds it: bytes that are not UTF-8 are
    // written as they are, so that a script can use the name.
    static QByteArray escapedPath(const QString& path);
};

} // namespace chronoscribe
