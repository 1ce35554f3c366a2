/*
 * Builds the texts that report a failed opening: a message naming the file, and a reason to go
 * with it. The reason for an OpenError is first sought in the file itself, then in the error's
 * code, and for an unreadable file in the system's error number. Nothing is kept between calls,
 * and the sentences of its own are translated at each call in the context
 * "chronoscribe::DocumentController".
 */
#include "presentation/OpenErrorTexts.h"

#include "saving/DateWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

namespace chronoscribe {

namespace {

// The reasons a user meets most are said in this system's words; any other
// in the system's own, which the C library gives in the user's language.
QString systemReason(int systemError)
{
    // Error::NotARegularFile is switched on together with errno values, so its number must differ
    // from each errno listed here.
    switch (systemError) {
    case Error::NotARegularFile:
        return QCoreApplication::translate("chronoscribe::DocumentController", "It is not a regular file.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("chronoscribe::DocumentController", "Permission denied.");
    case ENOENT:
        return QCoreApplication::translate("chronoscribe::DocumentController", "No such file.");
    case EISDIR:
        return QCoreApplication::translate("chronoscribe::DocumentController", "It is a folder.");
    default:
        // strerror answers in the locale's encoding and without a full stop, which is added to
        // match the sentences above.
        return QString::fromLocal8Bit(std::strerror(systemError)) + QLatin1Char('.');
    }
}

// A file that cannot be opened, or holds fewer than three bytes, compares unequal and gives false.
bool beginsAsJpeg(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(3) == QByteArray("\xFF\xD8\xFF", 3);
}

} // namespace

QString OpenErrorTexts::messageForFile(const QString& path)
{
    const QString format = QCoreApplication::translate("chronoscribe::DocumentController", "Could not be opened.");
    const QString name = QFileInfo(path).fileName();
    // A translation may place the name itself; the key alone gets it in front.
    if (format.contains(QLatin1String("%1")))
        return format.arg(name);
    // Both places are filled in one call, so a file name that itself contains "%2" is not filled
    // in again.
    return QStringLiteral("\u201C%1\u201D %2").arg(name, format);
}

QString OpenErrorTexts::messageForSeveralFiles()
{
    return QCoreApplication::translate("chronoscribe::DocumentController", "The files could not be opened.");
}

QString OpenErrorTexts::informativeText(const Error& error)
{
    switch (error.code()) {
    case Error::NotAPhoto:
        return QCoreApplication::translate("chronoscribe::DocumentController",
                                           "It uses a file format that Chronoscribe does not recognize.");
    case Error::Changed:
        return DateWriter::changedFileReason();
    case Error::Unreadable:
        // Zero means that no system error was recorded; strerror would describe it as a success.
        return error.systemError() == 0
            ? QCoreApplication::translate("chronoscribe::DocumentController", "An unknown cause.")
            : systemReason(error.systemError());
    case Error::None:
        return {};
    }
    return {};
}

QString OpenErrorTexts::informativeText(const OpenError& info)
{
    const QFileInfo file(info.path);
    // Only a regular file is looked into: a FIFO would block the reading.
    if (file.isFile()) {
        // The system error must be 0 too: an empty file that may not be read keeps "Permission
        // denied."
        if (info.error.code() == Error::Unreadable && info.error.systemError() == 0 && file.size() == 0)
            return QCoreApplication::translate("chronoscribe::DocumentController", "The file is empty.");
        if (info.error.code() == Error::NotAPhoto && beginsAsJpeg(info.path))
            return QCoreApplication::translate("chronoscribe::DocumentController",
                                               "It begins as a JPEG, but its picture is cut short or damaged.");
    }
    return informativeText(info.error);
}

QString OpenErrorTexts::lineForFile(const OpenError& info)
{
    const QString format = QCoreApplication::translate("chronoscribe::DocumentController", "Could not be opened.");
    const QString message = format.contains(QLatin1String("%1"))
        ? format.arg(info.path)
        : QStringLiteral("\u201C%1\u201D %2").arg(info.path, format);
    return message + QLatin1Char(' ') + informativeText(info);
}

QString OpenErrorTexts::componentPathString(const QString& path)
{
    // "/home/a.jpg" splits into "", "home" and "a.jpg", and the empty first part is dropped. An
    // empty path splits into one empty part, which goes the same way.
    QStringList components = path.split(QLatin1Char('/'));
    if (!components.isEmpty() && components.first().isEmpty())
        components.removeFirst();
    return components.join(QStringLiteral(" \u25B8 "));
}

} // namespace chronoscribe
