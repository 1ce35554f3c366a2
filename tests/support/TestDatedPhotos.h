#pragma once

// Photos with chosen dates, written as real files, and the byte comparison
// that shows what a save changed.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// A JPEG whose Exif holds the three dates; an empty text leaves that entry out.
QByteArray testDatedJPEG(const std::string& original, const std::string& digitized, const std::string& edited,
                         bool littleEndian = true);

// The positions at which two byte strings differ; a length difference counts
// as differing from the end of the shorter one.
std::vector<qsizetype> testDifferingBytes(const QByteArray& a, const QByteArray& b);

// The first position of a text in the bytes, or -1.
qsizetype testPositionOf(const QByteArray& bytes, const char* text);

QByteArray testReadFile(const QString& path);
