#pragma once

#include "changes/TwinMoves.h"
#include "formats/DateSpans.h"
#include "metadata/DateTarget.h"
#include "saving/ModificationTime.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace chronoscribe {

class ImageFile;

// Writes changed dates into a photo's file in place. Each date is a
// 19-character text where its entry's value lies, at
//   tiffHeaderLocation + the entry's value offset,
// and only those 19 bytes are written: the file is opened without being
// created or truncated, nothing else of it is touched, and a crash or a full
// disk can at worst leave one date half written, never a shortened photo.
//
// Before writing, the file must still be what was read: the same size, and
// every date span the bytes that the entries hold as read. A file that
// another program changed meanwhile fails and is not touched, so its changes
// are never undone by ours. Two saves of one file at the same moment check
// and write it one after the other (FileWriteLock), so the second fails.
namespace DateWriter {
enum class Flush {
    Now,      // fdatasync before answering: the dates are on disk on success
    ByCaller, // the caller flushes the file's filesystem (FileSystemSync)
};

enum class Result {
    Written,     // on disk, or left to the caller's flush
    Unconfirmed, // written, but the flush failed: the disk may not hold them
    Failed,      // not written; the photo is as it was unless the reason says otherwise
};

// The date of a span that rewrites the offset tags, not a date.
inline constexpr int OffsetTagsSpan = DateSpan::OffsetTags;

using Span = DateSpan;
using FileSpans = FileDateSpans;

// The spans of the dates to write: for each date in table order whose
// string is present, 19 ASCII bytes or more (the first 19 are written),
// and whose entry holds its text outside the entry itself, within the
// data that was read, apart from every IFD's entry records and from the
// other dates' texts (two dates may share one). Any other date is never
// written.
//
// Then the twins of those dates in the photo's XMP and IPTC (TwinPlan),
// each in its own length, and the Photoshop digest of the IPTC data
// where it matched the data as read.
//
// Then the spans that give the offset tags the photo's pending offset
// text (OffsetTags::rewriteSpans), so that they are written, checked and
// put back with the dates of the same save.
//
// The spans of the photo's date fields outside the Exif IFDs (a movie's
// times, a CR3's boxes) come after the entries' (ContainerSpans), and
// last the checksum the spans change (a PNG's eXIf CRC); dates that do
// not fit their fields are named in *unfit.
// The twins of the dates the photo lacks move as `moves` says.
std::vector<Span> spansOfDates(const ImageFile& photo, const DateStrings& dates, QStringList* unfit = nullptr,
                               const TwinMoves& moves = {});
// Every file the save of `dates` writes: the photo (first, also when it
// has nothing to write) and each sidecar with a twin to change.
std::vector<FileSpans> filesOfDates(const ImageFile& photo, const DateStrings& dates, QStringList* unfit = nullptr,
                                    const TwinMoves& moves = {});
// The photo's dates as read, in table order (null where it has none).
DateStrings originalsOf(const ImageFile& photo);
// The dates that change and have no span of their own: their text lies
// where a write would break the file (over its entry records, outside what
// was read) or where the entry that holds it cannot be followed. Such a
// photo is not written at all, so that no twin moves without its date and
// no date is counted that was never written.
QStringList unplacedDates(const ImageFile& photo, const DateStrings& dates);
QString unplacedReason(const QStringList& dates);
// Why a save that would not fit a file's time fields writes nothing.
QString unfitReason(const QStringList& dates);
// What a planned span writes: "Exif DateTimeOriginal", or the twin's
// source (TwinPlan::sourceOf), the IPTC digest, or a PNG chunk's CRC.
QString sourceOf(const ImageFile& photo, const FileSpans& file, const Span& span);

// Writes the dates into the photo's file and its sidecars. Failed with a
// reason when a file cannot be opened for writing, has changed since it
// was read, or a write fails; the dates already written (in every file)
// then get their old bytes back, and when that fails too the reason
// names the dates that may hold new ones. Unconfirmed with the reason
// when the flush fails. The photo's modification time is then set as
// `mtime` says. The photo is not read again here.
Result writeDates(const ImageFile& photo, const DateStrings& dates, Flush flush, QString* reason,
                  ModificationTime::Mode mtime = ModificationTime::Mode::Now);
// The same for files planned beforehand (filesOfDates, as the save
// journal recorded them). partlyWritten is set when a file may hold some
// of its new bytes and not others: a failed write whose put-back failed.
Result writeFiles(const ImageFile& photo, const DateStrings& dates, const std::vector<FileSpans>& files, Flush flush,
                  ModificationTime::Mode mtime, QString* reason, bool* partlyWritten = nullptr);

// The reason given for a file that changed since it was read.
QString changedFileReason();
} // namespace DateWriter

} // namespace chronoscribe
