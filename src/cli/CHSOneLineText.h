#pragma once

#include <QString>

// What the command-line tool prints about one thing stays on one line, so
// that scripts can read it line by line: a backslash, tab, line feed or
// carriage return inside a text (a file name, a title, a value) is written as
// \\, \t, \n or \r.
class CHSOneLineText {
public:
    static QString escaped(const QString& text);
    static QByteArray escapedUtf8(const QString& text) { return escaped(text).toUtf8(); }
};
