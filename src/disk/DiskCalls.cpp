#include "disk/DiskCalls.h"

#include <unistd.h>

namespace chronoscribe {

DiskCalls DiskCalls::system()
{
    return {::pwrite, ::fdatasync, ::syncfs};
}

DiskCalls& DiskCalls::current()
{
    static DiskCalls calls = system();
    return calls;
}

} // namespace chronoscribe
