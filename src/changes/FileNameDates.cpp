/*
 * Finds a date, and a time where the name has one, in a file name, either by a table of built-in
 * patterns or by a pattern the user wrote. Both ways end in a regular expression with the same
 * named groups, which matchOf reads and checks, so the calendar and year rules are the same for
 * both. The table is tried in order and the first match that passes wins. A user pattern is first
 * translated by expressionOf, whose success is also the test of its validity.
 */
#include "changes/FileNameDates.h"

#include "changes/PatternTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace chronoscribe {

namespace {
// Named groups: Y m d H M S, f (sub-seconds), p (AM or PM).
struct NamePattern {
    const char* name;
    const char* expression;
    const char* example;
    // Copied into the match for the caller to act on; the clock reading itself is not converted
    // here.
    bool utc = false;
};

// Specific names first, so that "what matched" names the source; the
// generic forms last. No pattern starts or ends inside a longer number.
const NamePattern table[] = {
    {"Pixel", R"(^PXL_(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)_(?<H>\d\d)(?<M>\d\d)(?<S>\d\d)(?<f>\d{3})?(?!\d))",
     "PXL_20230714_150200123.jpg", true},
    {"Android camera",
     R"(^(?:IMG|VID|PANO|MVIMG|BURST\d*|PORTRAIT|TRIM)_(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)_(?<H>\d\d)(?<M>\d\d)(?<S>\d\d)(?<f>\d{1,3})?(?!\d))",
     "IMG_20230714_150200.jpg"},
    {"WhatsApp", R"(^(?:IMG|VID|AUD|PTT|STK|DOC)-(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)-WA\d+)", "IMG-20230714-WA0003.jpg"},
    {"Signal",
     R"(^signal-(?<Y>\d{4})-(?<m>\d\d)-(?<d>\d\d)-(?<H>\d\d)-?(?<M>\d\d)-?(?<S>\d\d)(?:-(?<f>\d{1,3}))?(?!\d))",
     "signal-2023-07-14-150200.jpg"},
    {"Telegram",
     R"(^(?:photo|video)_(?<Y>\d{4})-(?<m>\d\d)-(?<d>\d\d)_(?<H>\d\d)-(?<M>\d\d)-(?<S>\d\d)(?!\d))",
     "photo_2023-07-14_15-02-00.jpg"},
    {"Android screenshot",
     R"(^Screenshot_(?<Y>\d{4})-?(?<m>\d\d)-?(?<d>\d\d)-(?<H>\d\d)-?(?<M>\d\d)-?(?<S>\d\d)(?!\d))",
     "Screenshot_2023-07-14-15-02-00.png"},
    {"macOS screenshot",
     R"(^Screen ?[Ss]hot (?<Y>\d{4})-(?<m>\d\d)-(?<d>\d\d) at (?<H>\d{1,2})\.(?<M>\d\d)\.(?<S>\d\d)(?: ?(?<p>[AP]M))?)",
     "Screenshot 2023-07-14 at 15.02.00.png"},
    {"Windows Phone", R"(^WP_(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)_(?<H>\d\d)_(?<M>\d\d)_(?<S>\d\d))",
     "WP_20230714_15_02_00_Pro.jpg"},
    {"DJI", R"(^DJI_(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)(?<H>\d\d)(?<M>\d\d)(?<S>\d\d)(?!\d))",
     "DJI_20230714150200_0001_D.JPG"},
    {"date and time", R"((?<!\d)(?<Y>\d{4})(?<m>\d\d)(?<d>\d\d)[_-](?<H>\d\d)(?<M>\d\d)(?<S>\d\d)(?<f>\d{1,3})?(?!\d))",
     "20230714_150200.jpg"},
    {"ISO date and time",
     R"((?<!\d)(?<Y>\d{4})-(?<m>\d\d)-(?<d>\d\d)[ _T](?<H>\d\d)[.:-](?<M>\d\d)[.:-](?<S>\d\d)(?!\d))",
     "2023-07-14 15.02.00.jpg"},
};

// A plausible year of a photo: a running number is rarely one.
bool isPlausibleYear(int year)
{
    return year >= 1900 && year <= 2099;
}

std::optional<FileNameDates::Match> matchOf(const QRegularExpressionMatch& found, const QString& name, bool utc)
{
    if (!found.hasMatch())
        return std::nullopt;
    FileNameDates::Match match;
    // The expressions only count digits, so 20231345 gets this far and is refused here as an
    // invalid QDate.
    match.date = QDate(found.captured("Y").toInt(), found.captured("m").toInt(), found.captured("d").toInt());
    if (!match.date.isValid() || !isPlausibleYear(match.date.year()))
        return std::nullopt;
    // Without an hour the match is a date alone, as for a WhatsApp name: time stays unset and
    // minutes, seconds and sub-seconds are not read.
    if (found.hasCaptured("H")) {
        int hour = found.captured("H").toInt();
        const QString half = found.captured("p");
        if (!half.isEmpty()) {
            if (hour < 1 || hour > 12)
                return std::nullopt;
            // The remainder makes 12 count as 0 before the half day is added: 12 AM gives 0, 12 PM
            // gives 12 and 3 PM gives 15.
            hour = hour % 12 + (half == QLatin1String("PM") ? 12 : 0);
        }
        // A user pattern may stop at the hour. Missing minutes and seconds count as 0, so
        // %Y%m%d_%H reads 20230714_15 as 15:00:00.
        const QTime time(hour, found.captured("M").toInt(), found.hasCaptured("S") ? found.captured("S").toInt() : 0);
        if (!time.isValid())
            return std::nullopt;
        match.time = time;
        // Passed on as digits, not as a number, because leading zeros count in a fraction: 050 is
        // not 50.
        match.subSeconds = found.captured("f");
    }
    match.utc = utc;
    match.pattern = name;
    // The range covers the whole match with its prefix, not just the date: IMG_20230714_150200.jpg
    // gives start 0 and length 19.
    match.start = found.capturedStart();
    match.length = found.capturedLength();
    return match;
}

QString missingFields()
{
    return QCoreApplication::translate("FileNameDates", "A pattern needs at least %Y, %m and %d.");
}

// The user's pattern as an expression; a null string and *error when it is none.
QString expressionOf(const QString& pattern, QString* error)
{
    static const std::pair<char, const char*> fields[] = {
        {'Y', R"((?<Y>\d{4}))"}, {'m', R"((?<m>\d\d))"}, {'d', R"((?<d>\d\d))"}, {'H', R"((?<H>\d\d))"},
        {'M', R"((?<M>\d\d))"},  {'S', R"((?<S>\d\d))"}, {'f', R"((?<f>\d+))"},
    };
    QString expression = QStringLiteral("^");
    QString seen;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == '*') {
            // Takes as few characters as it can, so the field after a star matches at the earliest
            // place that fits.
            expression += QStringLiteral(".*?");
            continue;
        }
        if (c != '%') {
            // Escaped so that a dot or bracket in the user's pattern stands for itself.
            expression += QRegularExpression::escape(QString(c));
            continue;
        }
        // The index moves on to the letter here, so the loop does not read it again as plain text.
        // A lone % at the end gives a null character, which is no known field and so an error.
        const QChar field = i + 1 < pattern.size() ? pattern[++i] : QChar();
        if (field == '%') {
            expression += QStringLiteral("%");
            continue;
        }
        const auto known = std::find_if(std::begin(fields), std::end(fields),
                                        [&](const auto& f) { return field == QLatin1Char(f.first); });
        // A field given twice would be a group named twice.
        if (known == std::end(fields) || seen.contains(field)) {
            if (error)
                *error = PatternTexts::unknownField(field);
            return {};
        }
        seen += field;
        expression += QLatin1String(known->second);
    }
    if (!seen.contains('Y') || !seen.contains('m') || !seen.contains('d')) {
        if (error)
            *error = missingFields();
        return {};
    }
    // With the anchor at the start, this makes the pattern cover the whole name except an optional
    // extension: %Y-%m-%d fits 2023-07-14.jpg but not 2023-07-14 b.jpg.
    return expression + QStringLiteral(R"((?:\.[^.]*)?$)");
}
}

QByteArray FileNameDates::Match::exifDateTime() const
{
    // A date without a time gives an empty array; midnight is not filled in.
    if (!time)
        return {};
    return (date.toString(QStringLiteral("yyyy:MM:dd")) + ' ' + time->toString(QStringLiteral("HH:mm:ss"))).toLatin1();
}

std::optional<FileNameDates::Match> FileNameDates::fromName(const QString& fileName)
{
    // Compiled once; matching a compiled expression is safe from any thread.
    static const std::vector<QRegularExpression> compiled = [] {
        std::vector<QRegularExpression> expressions;
        for (const NamePattern& pattern : table)
            expressions.emplace_back(QString::fromLatin1(pattern.expression));
        return expressions;
    }();
    // The index is shared by compiled and table, which are in the same order, so the name and the
    // utc flag belong to the expression that matched.
    for (size_t i = 0; i < std::size(table); ++i) {
        // A name may hold a number that is no date before one that is.
        auto all = compiled[i].globalMatch(fileName);
        // In "99999999_000000 20230714_150200.jpg" the first match has no valid month, and the
        // loop goes on to the second.
        while (all.hasNext()) {
            if (auto match = matchOf(all.next(), QString::fromLatin1(table[i].name), table[i].utc))
                return match;
        }
    }
    return std::nullopt;
}

std::optional<FileNameDates::Match> FileNameDates::fromName(const QString& fileName, const QString& pattern,
                                                            QString* error)
{
    const QString expression = expressionOf(pattern, error);
    if (expression.isNull())
        return std::nullopt;
    // A name that does not fit also returns nullopt, but *error is written only for a bad pattern,
    // so callers can tell the two apart.
    return matchOf(QRegularExpression(expression).match(fileName), pattern, false);
}

bool FileNameDates::isValidPattern(const QString& pattern, QString* error)
{
    return !expressionOf(pattern, error).isNull();
}

std::vector<FileNameDates::Example> FileNameDates::examples()
{
    std::vector<Example> examples;
    for (const NamePattern& pattern : table)
        examples.push_back({QString::fromLatin1(pattern.name), QString::fromLatin1(pattern.example)});
    return examples;
}

} // namespace chronoscribe
