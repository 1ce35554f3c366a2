#include "disk/WriteAccess.h"

#include "formats/FileNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

namespace chronoscribe {

// access() answers for the real user, as the write will: root is refused an
// immutable file or a read-only mount, and granted the rest.
bool WriteAccess::isReadOnly(const QString& path)
{
    if (::access(FileNames::encode(path).constData(), W_OK) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

QString WriteAccess::readOnlyReason(const QString& path, const QString& systemReason)
{
    return QCoreApplication::translate("chronoscribe::Document", "\u201C%1\u201D is read-only: %2")
        .arg(QFileInfo(path).fileName(), systemReason);
}

} // namespace chronoscribe
