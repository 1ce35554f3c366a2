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

QString DateTwin::titleWith(const QString& source) const
{
    return name.startsWith(source + QLatin1Char(' ')) ? name : source + QLatin1Char(' ') + name;
}

} // namespace chronoscribe
