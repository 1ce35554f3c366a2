#pragma once

#include <cstdint>
#include <vector>

namespace chronoscribe {

// The proof that a save is still being written. Its writer holds an
// exclusive open-file-description lock (F_OFD_SETLK) on byte `id` of the file
// "live" in the journal's folder from before the save's first frame is
// appended until after its last, and the kernel drops the lock however the
// writer ends. An unfinished save whose byte nobody holds has lost its
// writer: it was interrupted, or its writer gave it up unfinished (a photo
// left part written, a flush that failed) and must not write over it again.
//
// The lock belongs to the open file, not to the process: another thread of
// the same process, with the file open on its own, sees it held too.
class SaveLiveLock {
public:
    SaveLiveLock() = default;
    ~SaveLiveLock();
    SaveLiveLock(const SaveLiveLock&) = delete;
    SaveLiveLock& operator=(const SaveLiveLock&) = delete;

    // Takes the lock of save `id` in the folder open as folderFd, making the
    // file (0600, never through a link) when it is missing. False with errno
    // set when it cannot be had, also when another writer holds that id.
    bool take(int folderFd, uint64_t id);
    // The save ended, finished or not; nothing when no lock is held.
    void release();
    bool held() const { return m_fd >= 0; }

    // For each of the ids, whether a writer holds its lock now. A folder
    // without the file has none held. False with errno set when the locks
    // cannot be asked.
    static bool held(int folderFd, const std::vector<uint64_t>& ids, std::vector<bool>* live);

private:
    int m_fd = -1;
};

} // namespace chronoscribe
