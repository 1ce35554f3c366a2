#include "formats/twins/SidecarListing.h"

#include "formats/FileNames.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace chronoscribe {

namespace {

// What changes when a name is added to, removed from or renamed in a folder.
struct Stamp {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified {};
    timespec changed {};

    static Stamp of(const struct stat& st) { return {st.st_dev, st.st_ino, st.st_mtim, st.st_ctim}; }
    bool operator==(const Stamp& other) const
    {
        return device == other.device && inode == other.inode && modified.tv_sec == other.modified.tv_sec
            && modified.tv_nsec == other.modified.tv_nsec && changed.tv_sec == other.changed.tv_sec
            && changed.tv_nsec == other.changed.tv_nsec;
    }
};

struct Folder {
    std::mutex lock; // held while the folder is listed, so that it is listed once
    Stamp stamp;
    bool settled = false;
    std::shared_ptr<const SidecarListing::Names> names;
};

struct Folders {
    std::mutex lock;
    std::map<QByteArray, std::shared_ptr<Folder>> byPath;
};

// Enough for every folder of a large library; a process that goes beyond
// starts over rather than grow without end.
constexpr size_t maxFolders = 4096;

std::atomic<unsigned> listings{0};

Folders& folders()
{
    static Folders instance;
    return instance;
}

int64_t nanoseconds(const timespec& t)
{
    return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Whether a later change of the folder must show in its stamp: its last
// change lies more than a tick of the file system's clock before now. File
// systems that keep nanoseconds stamp with the kernel's coarse clock, a few
// milliseconds; FAT keeps two seconds, others one.
bool settled(const struct stat& st, const timespec& now)
{
    const bool fine = st.st_mtim.tv_nsec % 1000000 != 0 || st.st_ctim.tv_nsec % 1000000 != 0;
    const int64_t tick = fine ? 100000000 : 2100000000;
    const int64_t latest = std::max(nanoseconds(st.st_mtim), nanoseconds(st.st_ctim));
    return nanoseconds(now) - latest > tick;
}

bool endsWithXmp(const char* name)
{
    const size_t length = std::strlen(name);
    return length >= 4 && strncasecmp(name + length - 4, ".xmp", 4) == 0;
}

std::shared_ptr<const SidecarListing::Names> list(const QByteArray& path, Stamp* stamp, bool* isSettled)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return nullptr;
    struct stat st {};
    timespec now {};
    DIR* dir = nullptr;
    // The stamp is taken before the names are read: a change made while
    // they are read shows as a stamp that no longer matches.
    if (::fstat(fd, &st) != 0 || ::clock_gettime(CLOCK_REALTIME, &now) != 0 || !(dir = ::fdopendir(fd))) {
        ::close(fd);
        return nullptr;
    }
    auto names = std::make_shared<SidecarListing::Names>();
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (!endsWithXmp(entry->d_name))
            continue;
        const QByteArray name(entry->d_name);
        names->exact.insert(name);
        names->caseFolded.insert(FileNames::decode(name).toCaseFolded());
    }
    const bool failed = errno != 0;
    ::closedir(dir);
    if (failed)
        return nullptr;
    ++listings;
    *stamp = Stamp::of(st);
    *isSettled = settled(st, now);
    return names;
}

std::shared_ptr<Folder> folderEntry(const QByteArray& path)
{
    Folders& all = folders();
    std::lock_guard guard(all.lock);
    if (all.byPath.size() >= maxFolders && !all.byPath.count(path))
        all.byPath.clear();
    std::shared_ptr<Folder>& entry = all.byPath[path];
    if (!entry)
        entry = std::make_shared<Folder>();
    return entry;
}

}

std::shared_ptr<const SidecarListing::Names> SidecarListing::namesIn(const QByteArray& folder)
{
    struct stat st {};
    if (::stat(folder.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return nullptr;
    const std::shared_ptr<Folder> entry = folderEntry(folder);
    std::lock_guard guard(entry->lock);
    if (entry->names && entry->settled && entry->stamp == Stamp::of(st))
        return entry->names;
    entry->names = list(folder, &entry->stamp, &entry->settled);
    return entry->names;
}

unsigned SidecarListing::listingsMade()
{
    return listings;
}

} // namespace chronoscribe
