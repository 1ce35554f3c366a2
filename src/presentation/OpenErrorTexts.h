#pragma once

#include "formats/Error.h"
#include "library/OpenError.h"

#include <QString>

namespace chronoscribe {

// The texts with which a failed opening is reported to the user.
namespace OpenErrorTexts {
// "Could not be opened." with the file name.
QString messageForFile(const QString& path);
QString messageForSeveralFiles();
// The reason of an error; empty for no error. An unreadable file names
// what the system said (Error::systemError) when it said anything.
QString informativeText(const Error& error);
// The reason told from the file where the error alone says little: an empty
// file, a JPEG cut short.
QString informativeText(const OpenError& info);
// The message with the file's whole path and the reason on one line, as a
// command line reports them: two files of one name in two folders differ.
QString lineForFile(const OpenError& info);
// The path's components without the leading "/", joined by " \u25B8 ", so a
// long path reads as the folders it passes; empty for an empty path.
QString componentPathString(const QString& path);

} // namespace OpenErrorTexts

} // namespace chronoscribe
