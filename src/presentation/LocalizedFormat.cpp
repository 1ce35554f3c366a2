/*
 * Looks a text up by its key and falls back to the English format. translate() returns the key
 * when it finds nothing, so a translation equal to its key counts as missing.
 */
#include "presentation/LocalizedFormat.h"

#include <QCoreApplication>

namespace chronoscribe {

QString LocalizedFormat(const char* context, const char* key, const char* englishFormat)
{
    const QString translated = QCoreApplication::translate(context, key, englishFormat);
    if (translated != QLatin1String(key))
        return translated;
    return QString::fromUtf8(englishFormat);
}

QString LocalizedFormat(const char* context, const char* key, const char* englishFormat, int count)
{
    const QString translated = QCoreApplication::translate(context, key, englishFormat, count);
    if (translated != QLatin1String(key))
        return translated;
    // The fallback has no plural forms: only the number is filled in.
    return QString::fromUtf8(englishFormat).replace(QLatin1String("%n"), QString::number(count));
}

} // namespace chronoscribe
