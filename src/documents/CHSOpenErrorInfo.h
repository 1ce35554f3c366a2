#pragma once

#include <QString>

// One file of an open request that could not be opened: its path and, when the
// reading gave one, the error's domain and code.
struct CHSOpenErrorInfo {
    QString path;
    QString domain;
    int code = 0;
    bool hasError = false;
};
