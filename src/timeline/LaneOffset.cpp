/*
 * Converts a lane's offset between typed text and whole seconds, and rounds a dragged offset to a
 * unit.
 */
#include "timeline/LaneOffset.h"

#include "changes/ElapsedInterval.h"

#include <QRegularExpression>

#include <cmath>

namespace chronoscribe {

std::optional<qint64> LaneOffset::parse(const QString& text)
{
    // The sign may also be the typographic minus U+2212. Six digits at most in the first number
    // keep the total far inside qint64.
    static const QRegularExpression form(QStringLiteral("^\\s*([+\\-\\x{2212}]?)\\s*(\\d{1,6})(?::(\\d{1,2}))?(?::(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const bool negative = !match.captured(1).isEmpty() && match.captured(1) != QLatin1String("+");
    qint64 parts[3] = {match.captured(2).toLongLong(), match.captured(3).toLongLong(), match.captured(4).toLongLong()};
    // The number of parts decides what the first one means: "90" is 90 seconds, "90:00" is 5400
    // and "1:03:20" is 3800. Only the later parts are held to 59.
    const int given = 1 + int(match.hasCaptured(3)) + int(match.hasCaptured(4));
    if ((given >= 2 && parts[1] > 59) || (given == 3 && parts[2] > 59))
        return std::nullopt;
    qint64 seconds = 0;
    if (given == 1)
        seconds = parts[0];
    else if (given == 2)
        seconds = parts[0] * 60 + parts[1];
    else
        seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
    return negative ? -seconds : seconds;
}

QString LaneOffset::text(qint64 seconds)
{
    return elapsedText(seconds);
}

qint64 LaneOffset::snap(double seconds, qint64 unit)
{
    if (unit <= 1)
        return qint64(std::llround(seconds));
    // Halves round away from zero: -90 with unit 60 becomes -120.
    return qint64(std::llround(seconds / double(unit))) * unit;
}

} // namespace chronoscribe
