#pragma once

#include "formats/Error.h"

#include <QString>

namespace chronoscribe {

// One file of an open request that could not be opened, and why.
struct OpenError {
    QString path;
    Error error;
};

} // namespace chronoscribe
