#pragma once

// exiftool as the oracle of what a file holds: run with the given arguments,
// its standard output as bytes, as trimmed text or as its JSON (-j).

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// An empty output when exiftool did not finish within two minutes.
QByteArray testExiftoolBytes(const QStringList& arguments);
QString testExiftoolOutput(const QStringList& arguments);
// The rows of -j output, one per file read; the arguments name -j themselves.
QJsonArray testExiftoolJson(const QStringList& arguments);
// The bytes of one binary tag of a file (-b), such as an embedded JPEG.
QByteArray testExiftoolBinary(const QString& tag, const QString& path);
// Every tag of one file but the file system's and exiftool's own, keyed
// "Group1:Tag" with the values as printed (-j -G1 -a -s).
QJsonObject testExiftoolEveryTag(const QString& path);
