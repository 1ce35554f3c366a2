#include "CHSOpenErrorTexts.h"

#include <QCoreApplication>
#include <QFileInfo>

QString CHSOpenErrorTexts::messageForFile(const QString& path)
{
    const QString format = QCoreApplication::translate("CHSDocumentController", "Could not be opened.");
    const QString name = QFileInfo(path).fileName();
    // A translation may place the name itself; the key alone gets it in front.
    if (format.contains(QLatin1String("%1")))
        return format.arg(name);
    return QStringLiteral("\u201C%1\u201D %2").arg(name, format);
}

QString CHSOpenErrorTexts::messageForSeveralFiles()
{
    return QCoreApplication::translate("CHSDocumentController", "The files could not be opened.");
}

QString CHSOpenErrorTexts::informativeText(int code)
{
    switch (code) {
    case CHSError::NotAPhoto:
        return QCoreApplication::translate("CHSDocumentController",
                                           "It uses a file format that Chronoscribe does not recognize.");
    case CHSError::Unreadable:
        return QCoreApplication::translate("CHSDocumentController", "An unknown cause.");
    default:
        return {};
    }
}

QString CHSOpenErrorTexts::componentPathString(const QString& path)
{
    QStringList components = path.split(QLatin1Char('/'));
    if (!components.isEmpty() && components.first().isEmpty())
        components.removeFirst();
    return components.join(QStringLiteral(" \u25B8 "));
}
