#pragma once

// The container fixtures, what ExifTool reads from them, and byte builders
// for boxes and chunks that lie.

#include "ByteSpan.h"
#include "TestDatedPhotos.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace chronoscribe {

class Tiff;

QString testContainerFixture(const QString& name);
// ExifTool's tags of a file, keyed "Group1:Tag" (-G1 -a), values as printed.
QJsonObject testExiftoolTags(const QString& path);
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
