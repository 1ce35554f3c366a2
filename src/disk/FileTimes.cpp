#include "disk/FileTimes.h"

#include <sys/stat.h>

#include <ctime>

namespace chronoscribe {

bool setModificationTime(int fd, int64_t timeNs)
{
    // Floor division: a time before 1970 keeps its nanoseconds positive.
    const int64_t seconds = timeNs / 1000000000 - (timeNs % 1000000000 < 0 ? 1 : 0);
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(seconds), long(timeNs - seconds * 1000000000)}};
    return ::futimens(fd, times) == 0;
}

} // namespace chronoscribe
