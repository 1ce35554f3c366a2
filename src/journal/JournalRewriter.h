#pragma once

#include "disk/FileReplacement.h"
#include "journal/JournalPhoto.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace chronoscribe {

// Carries out the rewrite of a journaled file (JournalPhoto::rewrite) and
// tells which side of it a file is on. The new bytes are made from the file
// as it is and the splices, and reach the disk as a new file renamed over
// it (FileReplacement), so a crash leaves the file whole on one side or the
// other; a file the rewrite makes is never put over one that appeared
// meanwhile, and one it removes goes only while it still holds what the
// rewrite removes.
namespace JournalRewriter {
enum class Side {
    Before,   // the file as the rewrite found it (for a made file: none there)
    After,    // as the rewrite leaves it (for a removed file: none there)
    Missing,  // no file where one should be
    NotAFile, // something else under its name
    Replaced, // another file (another device, or another inode before the rewrite)
    Resized,  // neither length
    Changed,  // its pieces hold neither side's bytes
};
struct Found {
    Side side = Side::Missing;
    QByteArray bytes; // the whole file, when there is one to read
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t mtimeNs = 0;
    int error = 0; // why it could not be opened
};
Found examine(const JournalPhoto& photo);
// Whether the file holds the rewrite's new bytes, read piece by piece: the
// check after writing, without reading the photo whole again.
bool holdsAfter(const JournalPhoto& photo);

struct Outcome {
    bool done = false;   // the file is on the After side now
    bool unsure = false; // it may be on either side after a crash (its folder's flush failed)
    QString reason;
    QStringList notKept; // what of the file's mode, owner or attributes the new file lacks
};
// Takes the file from Before to After; nothing is written on any other side.
// A caller that flushes the file's filesystem itself before the journal's
// finish mark leaves the folder's flush to that (FileReplacement).
Outcome apply(const JournalPhoto& photo, FileReplacement::FolderFlush folderFlush = FileReplacement::FolderFlush::Now);
// The reason for a side that is neither Before nor After.
QString reasonOf(const Found& found);
} // namespace JournalRewriter

} // namespace chronoscribe
