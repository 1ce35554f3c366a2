#pragma once

#include <QString>

namespace chronoscribe {

// One file of an open request that could not be opened: its path and, when the
// reading gave one, the error's domain and code and the system's reason.
struct OpenError {
    QString path;
    QString domain;
    int code = 0;
    bool hasError = false;
    // Why an unreadable file could not be read (Error::systemError).
    int systemError = 0;
};

} // namespace chronoscribe
