/*
 * Hands out the table of libc calls: a fresh one on request, or one mutable process-wide copy.
 */
#include "disk/DiskCalls.h"

#include <cstdio>
#include <unistd.h>

namespace chronoscribe {

DiskCalls DiskCalls::system()
{
    return {::pwrite, ::fdatasync, ::syncfs, ::renameat2};
}

DiskCalls& DiskCalls::current()
{
    static DiskCalls calls = system();
    return calls;
}

} // namespace chronoscribe
