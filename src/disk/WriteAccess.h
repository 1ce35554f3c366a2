#pragma once

#include <QString>

namespace chronoscribe {

// Whether this process may write a photo where it stands, asked before any
// edit so that a window can say so, and the cause named when a write fails.
namespace WriteAccess {
// True for a file that exists but cannot be opened for writing: its mode,
// an immutable flag, a filesystem mounted read-only. A missing file is not
// read-only; the save reports it on its own.
bool isReadOnly(const QString& path);
// The system's reason for a failed write of a read-only file, with the
// file named as the cause: "“x.jpg” is read-only: Permission denied".
QString readOnlyReason(const QString& path, const QString& systemReason);
} // namespace WriteAccess

} // namespace chronoscribe
