/*
 * Fills the table of disk calls with the system's own functions.
 */
#include "CHSDiskCalls.h"

#include <unistd.h>

CHSDiskCalls CHSDiskCalls::system()
{
    return {::pwrite, ::fdatasync, ::syncfs};
}

CHSDiskCalls& CHSDiskCalls::current()
{
    static CHSDiskCalls calls = system();
    return calls;
}
