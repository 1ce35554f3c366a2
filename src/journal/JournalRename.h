#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace chronoscribe {

// One file of a save that renames photos after their dates: in which folder,
// from which name to which, and the file itself (device and inode), so that
// its name can be told from the disk alone after a crash: a rename is one
// system call, and the file is under exactly one of the two names. Paths are
// the bytes the filesystem knows them by, whatever their encoding.
struct JournalRename {
    QByteArray folder;
    QByteArray from; // a name in the folder
    QByteArray to;
    uint64_t device = 0;
    uint64_t inode = 0;

    QByteArray fromPath() const { return folder + '/' + from; }
    QByteArray toPath() const { return folder + '/' + to; }
    // The same move the other way: what undoes it.
    JournalRename reversed() const { return {folder, to, from, device, inode}; }
    QString displayPath(bool renamed) const;
    bool operator==(const JournalRename&) const = default;
};

} // namespace chronoscribe
