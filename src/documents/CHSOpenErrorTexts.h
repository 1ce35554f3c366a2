#pragma once

#include "CHSError.h"

#include <QString>

// The texts with which a failed opening is reported to the user.
class CHSOpenErrorTexts {
public:
    // "Could not be opened." with the file name.
    static QString messageForFile(const QString& path);
    static QString messageForSeveralFiles();
    // The reason for one error code of "CHSErrorDomain"; empty for any other.
    static QString informativeText(int code);
    // The path's components without the leading "/", joined by " \u25B8 ", so a
    // long path reads as the folders it passes; empty for an empty path.
    static QString componentPathString(const QString& path);
};
