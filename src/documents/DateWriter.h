#pragma once

#include "DateTarget.h"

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
// are never undone by ours.
class DateWriter {
public:
    enum class Flush {
        Now,      // fdatasync before answering: the dates are on disk on success
        ByCaller, // the caller flushes the file's filesystem (FileSystemSync)
    };

    enum class Result {
        Written,     // on disk, or left to the caller's flush
        Unconfirmed, // written, but the flush failed: the disk may not hold them
        Failed,      // not written; the photo is as it was unless the reason says otherwise
    };

    // A date's text is 19 bytes; a movie's time field is 4 or 8, a PNG
    // chunk's CRC 4. Old and new bytes are always of one length.
    struct Span {
        uint64_t offset = 0;
        QByteArray oldBytes; // as read
        QByteArray newBytes; // to write
        int date = 0;        // Dates::Original ...; a CRC span names the first date it covers
    };

    // The spans of the dates to write: for each date in table order whose
    // string is present, 19 ASCII bytes or more (the first 19 are written),
    // and whose entry holds its text outside the entry itself, within the
    // data that was read, apart from every IFD's entry records and from the
    // other dates' texts (two dates may share one). Any other date is never
    // written. Then the spans of the photo's date fields and of a checksum
    // they change (ContainerSpans); dates that do not fit their fields are
    // named in *unfit.
    static std::vector<Span> spansOfDates(const ImageFile& photo, const DateStrings& dates,
                                          QStringList* unfit = nullptr);

    // Writes the dates into the photo's file. Failed with a reason when the
    // file cannot be opened for writing, has changed since it was read, or a
    // write fails; the dates already written then get their old bytes back,
    // and when that fails too the reason names the dates that may hold new
    // ones. Unconfirmed with the reason when the flush fails. The photo is
    // not read again here.
    static Result writeDates(const ImageFile& photo, const DateStrings& dates, Flush flush, QString* reason);

    // The reason given for a file that changed since it was read.
    static QString changedFileReason();
    // The reason given for dates that do not fit a file's time fields.
    static QString unfitReason(const QStringList& dates);

private:
    static std::vector<Span> spansOfEntries(const ImageFile& photo, const DateStrings& dates);
    static bool writeSpans(int fd, uint64_t sizeAsRead, const std::vector<Span>& spans, QString* reason);
    static void putBack(int fd, const std::vector<Span>& spans, size_t failed, size_t failedDone, QString* reason);
};

} // namespace chronoscribe
