#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace chronoscribe {

// File names as the file system holds them: bytes, usually UTF-8 but not
// always (names copied from old cameras, archives and other systems). Qt
// turns a byte that is not UTF-8 into U+FFFD and its folder walk leaves such
// names out, so a photo with one could be neither listed nor opened.
//
// Here a byte that is not part of valid UTF-8 becomes the lone surrogate
// U+DC80 + (byte - 0x80) and turns back into that byte, as other systems
// escape undecodable names. Valid UTF-8 decodes exactly as Qt decodes it, so
// names from either meet in the same text.
namespace FileNames {
QString decode(const QByteArray& name);
QByteArray encode(const QString& path);
// Whether something is there: false only when the system says there is
// no such file, so that a file that cannot be read is still named as one.
bool exists(const QString& path);
// The device and inode the path leads to (through links), by which two
// names of one file are told; nothing when it leads nowhere.
using Identity = std::pair<uint64_t, uint64_t>;
std::optional<Identity> identity(const QString& path);
// Opens a photo's file for reading as a Qt device, for readers that take
// one (QImageReader): without blocking on a FIFO, and only a regular file.
bool openForReading(const QString& path, QFile& file);
// Opens the file for reading as QFile::open would, through the name's
// own bytes: whatever the path names, and waiting as QFile waits.
bool open(const QString& path, QFile& file);

} // namespace FileNames

} // namespace chronoscribe
