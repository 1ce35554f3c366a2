#pragma once

// Copies of the sample photos for the save journal's tests, the spans that
// move their dates one hour on, and the bytes a clean save gives.

#include "journal/JournalPhoto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace chronoscribe {

// Copies of the sample JPEGs that hold dates, `count` in all (the samples
// are taken again when more are wanted), into the folder; their paths.
QStringList testCopySamplePhotos(const QString& folder, int count);

// Every date of the photo one hour later, as the spans a shift writes.
std::vector<DateSpan> testShiftSpans(const QString& path);

// The photos as a save records them before writing.
std::vector<JournalPhoto> testShiftedPhotos(const QStringList& paths);

// The bytes with every span's new (or old) bytes in place.
QByteArray testWithSpans(QByteArray bytes, const std::vector<DateSpan>& spans, bool newBytes = true);

// Writes the bytes as the whole file at the path, making its folder.
void testPutFile(const QString& path, const QByteArray& bytes);

} // namespace chronoscribe
