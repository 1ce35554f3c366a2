#pragma once

namespace chronoscribe {

// Keeps two saves from writing one file at once. A save checks that a file
// still holds what it read and then writes its spans; two saves of the same
// photo in different windows or processes could both pass the check before
// either writes, and the photo would end with some dates of each, both saves
// told they succeeded. Held from before the check until the file is closed,
// the lock makes the second save check what the first wrote, and fail.
//
// It is an exclusive open-file-description lock over the whole file. Other
// programs do not take it; one that holds a lock of its own on the file for
// long is not waited for without end.
namespace FileWriteLock {
// Takes the lock on the file open for writing as fd, waiting while a
// save holds it; it goes when fd is closed. False, and the file is then
// written without it, when the file system has no such locks or the lock
// is held for more than a few seconds.
bool take(int fd);
} // namespace FileWriteLock

} // namespace chronoscribe
