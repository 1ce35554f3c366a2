#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace chronoscribe {

// Puts new bytes in a photo's place as one step: a new file is written in
// the photo's folder under a unique hidden name, given the photo's mode,
// owner and extended attributes (its ACLs among them) as far as the
// filesystem allows, flushed, and renamed over the photo; the folder is then
// flushed. A crash at any point leaves the photo whole, old or new, and at
// most a hidden ".NAME.XXXXXX.chronoscribe" beside it.
//
// Refused, with nothing written: a photo that is no regular file (a link
// could lead the rename anywhere), one with other hard links (they would keep
// the old bytes while this name got new ones), and one whose bytes are no
// longer those the new ones were made from. What a save writes goes through
// DiskCalls, where tests put their faults.
class FileReplacement {
public:
    struct Outcome {
        bool replaced = false;
        // The rename is done, but the folder's flush failed: the new name
        // may not survive a crash.
        bool confirmed = false;
        QString reason; // why it was not replaced, or not confirmed
        // What of the photo the new file could not keep ("owner 1000:1000",
        // "extended attribute user.tag").
        QStringList notKept;
    };

    // Who flushes the folder after the rename. A caller that saves many
    // photos flushes each filesystem once, before its journal's finish mark
    // (FileSystemSync, whose syncfs takes the renames with it), in place of
    // one folder flush per photo; the new file itself is always flushed
    // before the rename, so that no crash can leave the name on bytes not
    // yet on disk.
    enum class FolderFlush {
        Now,
        ByCaller,
    };

    static Outcome replace(const QString& path, QByteArrayView original, QByteArrayView bytes,
                           FolderFlush folderFlush = FolderFlush::Now);
    // Why the file at the path cannot be replaced for its other hard links
    // (a plan refuses it before anything is journaled); empty when it has
    // none or cannot be looked at (replace then says why).
    static QString hardLinkRefusal(const QString& path);
    // A new file (a sidecar) written whole the same way and given its name
    // only where no file has it: one that appeared meanwhile is never
    // replaced. Its mode is 0666 less the umask.
    static Outcome create(const QString& path, QByteArrayView bytes, FolderFlush folderFlush = FolderFlush::Now);

    // The suffix of the new file's name until it is renamed; a recovery may
    // remove the ones a crash left.
    static constexpr const char* temporarySuffix = ".chronoscribe";
    // Removes the new files of the photo at the path that a crash left
    // unrenamed (".NAME.XXXXXX.chronoscribe", regular files only); how many.
    static int removeLeftovers(const QString& path);
};

} // namespace chronoscribe
