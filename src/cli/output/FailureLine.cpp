#include "cli/output/FailureLine.h"

#include "cli/output/OneLineText.h"
#include "presentation/OpenErrorTexts.h"

#include <QCoreApplication>

namespace chronoscribe {

QByteArray FailureLine::of(const QString& path, const QString& reason)
{
    return QByteArrayLiteral("chronoscribe-cli: ") + OneLineText::escapedPath(path) + QByteArrayLiteral(": ")
        + OneLineText::escapedUtf8(reason);
}

QByteArray FailureLine::unread(const QString& path, const Error& error)
{
    // The reason as the windows give it, which looks at the file itself (an
    // empty file, a cut JPEG), not only at the error's code.
    return of(path, OpenErrorTexts::informativeText(OpenError{path, error}));
}

QByteArray FailureLine::missing(const QString& path)
{
    return of(path, QCoreApplication::translate("CommandLine", "No such file or folder."));
}

} // namespace chronoscribe
