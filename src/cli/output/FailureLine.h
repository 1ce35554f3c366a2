#pragma once

#include "formats/Error.h"

#include <QByteArray>
#include <QString>

namespace chronoscribe {

// A failure as the tool reports it, one line on the standard error,
// "chronoscribe-cli: PATH: reason": the path as it was given, or as the walk
// found it below a folder given, so that a script or a user finds the very
// file; escaped as the tool writes every path (OneLineText).
namespace FailureLine {
QByteArray of(const QString& path, const QString& reason);
// The file could not be read as a photo.
QByteArray unread(const QString& path, const Error& error);
// Nothing is at the path.
QByteArray missing(const QString& path);
} // namespace FailureLine

} // namespace chronoscribe
