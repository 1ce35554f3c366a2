#include "CHSWriteAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <unistd.h>

// access() answers for the real user, as the write will: root is refused an
// immutable file or a read-only mount, and granted the rest.
bool CHSWriteAccess::isReadOnly(const QString& path)
{
    if (::access(QFile::encodeName(path).constData(), W_OK) == 0)
        return false;
    return errno == EACCES || errno == EPERM || errno == EROFS;
}

QString CHSWriteAccess::readOnlyReason(const QString& path, const QString& systemReason)
{
    return QCoreApplication::translate("CHSDocument", "\u201C%1\u201D is read-only: %2")
        .arg(QFileInfo(path).fileName(), systemReason);
}
