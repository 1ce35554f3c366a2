#pragma once

// The container fixtures, what ExifTool reads from them, and byte builders
// for boxes and chunks that lie.

#include "formats/ByteSpan.h"
#include "TestCli.h"
#include "TestDatedPhotos.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace chronoscribe {

class Tiff;

QString testContainerFixture(const QString& name);
// ExifTool's tags of a file, keyed "Group1:Tag" (-G3:1 -a), values as
// printed; a tag of a document the file embeds (a raw's JPEG) is keyed
// "Doc1:Group1:Tag", so that it is never taken for the file's own.
QJsonObject testExiftoolTags(const QString& path);
// ExifTool's tags of the groups asked for ("-exif:all"), keyed "Group1:Tag"
// (-G1 -a), values as ExifTool's JSON gives them (numbers as numbers).
QJsonObject testExiftoolGroups(const QString& path, const QStringList& groups);
// The three dates as ExifTool reads them ("-" where it reads none), a date
// the file lacks taken from the first document it embeds, as ExifTool shows
// it: a movie's Original is its creation time and its Edited its
// modification time.
QStringList testExiftoolDates(const QString& path);
// The dates ExifTool reads that a shift moves: every date of the Exif, of
// the documents the file embeds and of a movie's headers, and the movie's
// text dates (which carry a zone after the clock); with withXmp the XMP
// dates too, but for xmp:MetadataDate, which a save leaves as it is. Dates
// that no camera clock set (an ICC profile's, GPS time) are not listed.
QJsonObject testShiftedTags(const QString& path, bool withXmp = false);
// A date text (with anything after its clock) one hour later.
QString testOneHourLater(const QString& text);
bool testIsMovie(const QString& path);

// DateTimeOriginal, DateTimeDigitized and DateTime of the TIFF structure
// whose header lies at span.offset of bytes ("-" where absent), read by the
// program's own TIFF reader. The Exif dates are looked up in the Exif IFD,
// or in the first IFD when ifd0IsExif (Canon's CMT2).
QStringList testTiffDates(const QByteArray& bytes, ByteSpan span, bool ifd0IsExif = false);
QStringList testTiffDates(const Tiff& tiff, bool ifd0IsExif = false);

QByteArray testBE(uint64_t value, int width);
QByteArray testBox(const char* type, const QByteArray& payload);
QByteArray testFullBox(const char* type, uint8_t version, const QByteArray& payload, uint32_t flags = 0);

} // namespace chronoscribe
