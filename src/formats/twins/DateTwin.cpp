/*
 * Turns a located date twin into the texts that name it and show its time.
 */
#include "formats/twins/DateTwin.h"

namespace chronoscribe {

QString DateTwin::sourceName(Source source)
{
    switch (source) {
    case Source::Xmp:
        return QStringLiteral("XMP");
    case Source::Iptc:
        return QStringLiteral("IPTC");
    case Source::Sidecar:
        return QStringLiteral("sidecar");
    case Source::ExtendedXmp:
        return QStringLiteral("extended XMP");
    }
    return {};
}

QString DateTwin::dateTimeString() const
{
    // Relies on Precision being declared from coarse to fine. A form without seconds gives 00:
    // "2024-05-06T07:08" becomes "2024:05:06 07:08:00".
    if (!form || form->precision() < DateTwinForm::Precision::Minutes)
        return {};
    const DateTwinForm::Fields f = form->fields();
    return QString::asprintf("%04d:%02d:%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour, f.minute, f.second);
}

QString DateTwin::titleWith(const QString& source) const
{
    // The trailing space makes the source match as a whole word.
    return name.startsWith(source + QLatin1Char(' ')) ? name : source + QLatin1Char(' ') + name;
}

} // namespace chronoscribe
