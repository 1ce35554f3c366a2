#include "presentation/LibraryVersions.h"

#include <QRegularExpression>

#include <dlfcn.h>
#include <unicode/uversion.h>

namespace chronoscribe {

namespace {
// libtiff is loaded only when a TIFF is first opened; this takes its own
// reference, so the version shown is that of the library TIFFs are read with.
// TIFFGetVersion() answers "LIBTIFF, Version 4.5.0\nCopyright ...".
QString libTiffVersion()
{
    void* library = dlopen(CHS_LIBTIFF_SONAME, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {};
    QString version;
    if (auto getVersion = reinterpret_cast<const char* (*)()>(dlsym(library, "TIFFGetVersion"))) {
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("Version (\\S+)")).match(QString::fromUtf8(getVersion()));
        if (match.hasMatch())
            version = match.captured(1);
    }
    dlclose(library);
    return version;
}

QString icuVersion()
{
    UVersionInfo info;
    u_getVersion(info);
    char text[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(info, text);
    return QString::fromLatin1(text);
}
}

QList<LibraryVersion> libraryVersions()
{
    return {{QStringLiteral("Qt"), QString::fromLatin1(qVersion())},
            {QStringLiteral("ICU"), icuVersion()},
            {QStringLiteral("libtiff"), libTiffVersion()}};
}

} // namespace chronoscribe
