#pragma once

#include "formats/DateSpans.h"
#include "journal/JournalRewrite.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace chronoscribe {

// One photo of a journaled save: which file it was, as it stood before the
// save wrote it, and every span the save writes into it. The path is kept as
// the bytes the filesystem knows it by, whatever their encoding; the device
// and inode tell the same file from another one put under its name later.
struct JournalPhoto {
    QByteArray path;
    uint64_t device = 0;
    uint64_t inode = 0;
    uint64_t size = 0;
    int64_t mtimeNs = 0;
    std::vector<DateSpan> spans;
    // The modification time to give the file once its spans are written, in
    // nanoseconds since 1970 UTC; none leaves the time of the write. Undoing
    // or rolling back a save gives back the time the file had before it; a
    // save sets what ModificationTime::timeAfterSave gives. An instruction
    // to the writer, not part of the record.
    std::optional<int64_t> mtimeAfterWriteNs;
    // Set for a file the save gives new bytes as a whole (no spans then):
    // the identity above is the file's before the save, all zeros for one
    // the save makes.
    std::optional<JournalRewrite> rewrite;

    // The photo as it stands now under its path, with the spans about to be
    // written into it. Nothing when it cannot be found or is no regular file.
    static std::optional<JournalPhoto> describe(const QByteArray& path, std::vector<DateSpan> spans,
                                                QString* reason);
    static std::optional<JournalPhoto> describe(const QString& path, std::vector<DateSpan> spans,
                                                QString* reason);

    // A file the save makes, with these bytes: nothing is at its path yet.
    static JournalPhoto ofNewFile(const QByteArray& path, const QByteArray& bytes, bool sidecar);

    // The path for showing it: the file name decoding, with undecodable bytes
    // as replacement characters.
    QString displayPath() const;
    // The folder of a path as it is shown: the folder of its display path.
    static QString displayFolder(const QByteArray& path);

    // How many photos the files are: the XMP sidecars NAME.xmp and
    // NAME.EXT.xmp beside NAME.EXT belong to that photo, and a sidecar whose
    // photo is not among the files stands for it, once for both its names.
    static int photoCount(const std::vector<QByteArray>& paths);
    // The file is an XMP sidecar (NAME.xmp, the extension in any case).
    static bool isSidecar(const QByteArray& path);

    static bool sameSpan(const DateSpan& a, const DateSpan& b);
    bool operator==(const JournalPhoto& other) const;
};

} // namespace chronoscribe
