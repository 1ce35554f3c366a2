/*
 * Builds the texts that tell a user which file could not be opened and why. lineForFile joins the
 * message naming the file with the reason chosen from the error code; for an unreadable file that
 * reason comes from the system's error number through pSystemReason.
 */
#include "CHSOpenErrorTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

QString CHSOpenErrorTexts::messageForFile(const QString& path)
{
    const QString format = QCoreApplication::translate("CHSDocumentController", "Could not be opened.");
    const QString name = QFileInfo(path).fileName();
    // A translation may place the name itself; the key alone gets it in front.
    if (format.contains(QLatin1String("%1")))
        return format.arg(name);
    // Both values go in with one call, so a "%2" inside a file name stays as it is instead of
    // being filled with the message.
    return QStringLiteral("\u201C%1\u201D %2").arg(name, format);
}

QString CHSOpenErrorTexts::messageForSeveralFiles()
{
    return QCoreApplication::translate("CHSDocumentController", "The files could not be opened.");
}

QString CHSOpenErrorTexts::informativeText(int code, int systemError)
{
    switch (code) {
    case CHSError::NotAPhoto:
        return QCoreApplication::translate("CHSDocumentController",
                                           "It uses a file format that Chronoscribe does not recognize.");
    case CHSError::Unreadable:
        // 0 means that no system error was recorded, so strerror is not asked for a reason.
        return systemError == 0 ? QCoreApplication::translate("CHSDocumentController", "An unknown cause.")
                                : pSystemReason(systemError);
    default:
        return {};
    }
}

QString CHSOpenErrorTexts::informativeText(const CHSError& error)
{
    return informativeText(error.code(), error.systemError());
}

QString CHSOpenErrorTexts::lineForFile(const CHSOpenErrorInfo& info)
{
    return messageForFile(info.path) + QLatin1Char(' ') + informativeText(info.code, info.systemError);
}

// The reasons a user meets most are said in this system's words; any other
// in the system's own, which the C library gives in the user's language.
QString CHSOpenErrorTexts::pSystemReason(int systemError)
{
    switch (systemError) {
    // This value shares the switch with the errno numbers, so it must differ from each of those
    // listed here.
    case CHSError::NotARegularFile:
        return QCoreApplication::translate("CHSDocumentController", "It is not a regular file.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("CHSDocumentController", "Permission denied.");
    case ENOENT:
        return QCoreApplication::translate("CHSDocumentController", "No such file.");
    case EISDIR:
        return QCoreApplication::translate("CHSDocumentController", "It is a folder.");
    default:
        // strerror returns bytes in the locale's encoding and no closing period, hence the
        // conversion and the added one.
        return QString::fromLocal8Bit(std::strerror(systemError)) + QLatin1Char('.');
    }
}

QString CHSOpenErrorTexts::componentPathString(const QString& path)
{
    QStringList components = path.split(QLatin1Char('/'));
    // An absolute path splits into an empty first part, which would put a separator in front.
    // "/home/a/b.jpg" becomes home, a and b.jpg joined by triangles; a relative path keeps all its
    // parts.
    if (!components.isEmpty() && components.first().isEmpty())
        components.removeFirst();
    return components.join(QStringLiteral(" \u25B8 "));
}
