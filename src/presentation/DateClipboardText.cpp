/*
 * Converts a photo's dates to titled lines of text and parses such text back. textOf writes a line
 * per date with the titles of the current language, while fieldsOf first tries the whole text as a
 * lone date and time, then reads it line by line through titledDate and dateTimeOf. Reading is all
 * or nothing: a line that fits neither step rejects the whole text. Both directions index by the
 * same date number, so the title table and the date arrays must keep one order.
 */
#include "presentation/DateClipboardText.h"

#include "presentation/Translations.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace chronoscribe {

namespace {
// Must stay equal to the context literals below: the extraction tool reads those, the lookup at
// run time uses this one.
constexpr const char* titleContext = "chronoscribe::SinglePhotoWindow";
const char* const titles[Dates::Count] = {
    QT_TRANSLATE_NOOP("chronoscribe::SinglePhotoWindow", "Date Time Original:"),
    QT_TRANSLATE_NOOP("chronoscribe::SinglePhotoWindow", "Date Time Digitized:"),
    QT_TRANSLATE_NOOP("chronoscribe::SinglePhotoWindow", "Date Time Edited:"),
};

// A title without the colon that ends it, in either width: the value is
// found after the colon whatever the language put there.
QString bareTitle(QString title)
{
    // Trimmed before and after, so that "Titre : " loses its colon and also the space in front of
    // it.
    title = title.trimmed();
    while (title.endsWith(u':') || title.endsWith(u'\uFF1A'))
        title.chop(1);
    return title.trimmed();
}

// "YYYY:MM:DD HH:MM:SS" or "YYYY-MM-DDTHH:MM:SS" (a space allowed for the T).
std::optional<DateValues> dateTimeOf(const QString& text)
{
    // The \2 asks for the same separator twice: 2008:05:30 and 2008-05-30 pass, 2008:05-30 does
    // not.
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{4})([:-])(\d{2})\2(\d{2})[ T](\d{2}):(\d{2}):(\d{2})$)"));
    const QRegularExpressionMatch match = form.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&match](int group) { return match.captured(group).toInt(); };
    // Group 2 is the separator, hence the jump from 1 to 3.
    return DateValues{number(1), number(3), number(4), number(5), number(6), number(7)};
}

std::optional<int> titledDate(const QString& line, QString* value)
{
    // The tables are built into the program: read once, they hold for good.
    static const std::array<QStringList, Dates::Count> names = [] {
        std::array<QStringList, Dates::Count> all;
        for (int date = 0; date < Dates::Count; ++date) {
            for (const QString& translated : Translations::everyTranslation(titleContext, titles[date]))
                all[size_t(date)] << bareTitle(translated);
        }
        return all;
    }();
    for (int date = 0; date < Dates::Count; ++date) {
        for (const QString& name : names[size_t(date)]) {
            // Every line starts with an empty name, so one would claim them all.
            if (name.isEmpty() || !line.startsWith(name, Qt::CaseInsensitive))
                continue;
            const QString rest = line.mid(name.size()).trimmed();
            // Without a colon next, the name is only the beginning of other words; another name
            // may still fit.
            if (!rest.startsWith(u':') && !rest.startsWith(u'\uFF1A'))
                continue;
            *value = rest.mid(1).trimmed();
            return date;
        }
    }
    return std::nullopt;
}

} // namespace

QString DateClipboardText::title(int date)
{
    return QCoreApplication::translate(titleContext, titles[date]);
}

QString DateClipboardText::textOf(const DateStrings& dates)
{
    QStringList lines;
    for (int date = 0; date < Dates::Count; ++date) {
        const QString& value = dates[size_t(date)];
        // The title brings its own colon; an absent date leaves no trailing space.
        lines << (value.isEmpty() ? title(date) : title(date) + u' ' + value);
    }
    return lines.join(u'\n');
}

std::optional<DateFields> DateClipboardText::fieldsOf(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (const std::optional<DateValues> one = dateTimeOf(trimmed))
        return DateFields{one, one, one};
    DateFields fields;
    bool titled[Dates::Count] = {};
    bool any = false;
    for (const QString& line : trimmed.split(u'\n', Qt::SkipEmptyParts)) {
        QString value;
        const std::optional<int> date = titledDate(line.trimmed(), &value);
        // An unknown title or a second line for the same date makes the text ambiguous, so nothing
        // is taken from it.
        if (!date || titled[*date])
            return std::nullopt;
        titled[*date] = true;
        // A title alone is valid and leaves that date unset, but does not count as a date found.
        if (value.isEmpty())
            continue;
        fields[size_t(*date)] = dateTimeOf(value);
        if (!fields[size_t(*date)])
            return std::nullopt;
        any = true;
    }
    if (!any)
        return std::nullopt;
    return fields;
}

} // namespace chronoscribe
