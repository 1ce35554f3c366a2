/*
 * Checks a rename template once, then expands it into names for a given date. parse looks for
 * unknown fields, tries one sample name and notes whether %c occurs; baseName relies on that note
 * to place the counter.
 */
#include "changes/RenameTemplate.h"

#include "changes/PatternTexts.h"

namespace chronoscribe {

namespace {
constexpr qsizetype maxNameBytes = 255;
// The letters parse accepts after a "%". Each needs its case in baseName, or it would come out as
// the bare letter.
const QString fields = QStringLiteral("YmdHMSfc%");

QString counterText(int counter)
{
    // The name without a counter counts as the first, so counter 1 gives "_2".
    return counter == 0 ? QString() : QStringLiteral("_%1").arg(counter + 1);
}
}

bool RenameTemplate::isValidFileName(const QString& name)
{
    // The limit is on bytes, not characters: 128 letters "é" make 256 bytes and are refused.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains('/')
        && !name.contains(QChar(0)) && name.toUtf8().size() <= maxNameBytes;
}

std::optional<RenameTemplate> RenameTemplate::parse(const QString& text, QString* error)
{
    RenameTemplate parsed(text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // Stepping over the field keeps the second "%" of "%%" from opening another one: "%%Y" is
        // a "%" and a plain "Y".
        const QChar field = i + 1 < text.size() ? text[++i] : QChar();
        if (field.isNull() || !fields.contains(field)) {
            if (error)
                *error = PatternTexts::unknownField(field);
            return std::nullopt;
        }
        parsed.m_hasCounter = parsed.m_hasCounter || field == 'c';
    }
    // The date's digits can make no "/" or dots of their own: a name of the
    // template with some date shows what every name will be.
    const QString sample = parsed.baseName(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC), QString(), 0);
    // The sample has counter 0 and a single sub-second digit, so a real name can be longer;
    // RenamePlanner tests each final name again.
    if (text.contains('/') || text.contains(QChar(0)) || !isValidFileName(sample)) {
        if (error)
            *error = PatternTexts::invalidName();
        return std::nullopt;
    }
    return parsed;
}

QString RenameTemplate::baseName(const QDateTime& time, const QString& subSeconds, int counter) const
{
    const QDate date = time.date();
    const QTime clock = time.time();
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    QString name;
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        if (m_text[i] != '%' || i + 1 >= m_text.size()) {
            name += m_text[i];
            continue;
        }
        switch (m_text[++i].unicode()) {
        case 'Y': name += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')); break;
        case 'm': name += two(date.month()); break;
        case 'd': name += two(date.day()); break;
        case 'H': name += two(clock.hour()); break;
        case 'M': name += two(clock.minute()); break;
        case 'S': name += two(clock.second()); break;
        case 'f': name += subSeconds.isEmpty() ? QStringLiteral("0") : subSeconds; break;
        case 'c': name += counterText(counter); break;
        default: name += m_text[i]; break; // "%%"
        }
    }
    // Without %c the counter still has to tell names apart: "IMG_%Y" for 2023 with counter 1 gives
    // "IMG_2023_2".
    if (!m_hasCounter)
        name += counterText(counter);
    return name;
}

} // namespace chronoscribe
