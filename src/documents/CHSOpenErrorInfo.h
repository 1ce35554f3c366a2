#pragma once

#include <QString>

// One file of an open request that could not be opened: its path and, when the
// reading gave one, the error's domain and code and the system's reason.
struct CHSOpenErrorInfo {
    QString path;
    QString domain;
    int code = 0;
    bool hasError = false;
    // Why an unreadable file could not be read (CHSError::systemError).
    int systemError = 0;
};
