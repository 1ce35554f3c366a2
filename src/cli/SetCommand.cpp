/*
 * Sets photos to one date-time typed on the command line, or hands over to SetFromCommand when an
 * option says that the dates come from elsewhere. The first positional argument is checked and
 * split into fields and an optional fraction, the rest are the photos. All of it is gathered in
 * one set of options that ChangeCommand::run carries out.
 */
#include "cli/SetCommand.h"

#include "cli/SetFromCommand.h"
#include "cli/ZoneCommand.h"
#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "datetime/SharedFormats.h"

#include <QCoreApplication>

#include <QRegularExpression>

namespace chronoscribe {

bool SetCommand::parseDateTime(const QString& text, DateValues* fields)
{
    // This check comes first because the six pieces are indexed below without asking how many
    // there are.
    if (!SharedFormats::dateFromString(text))
        return false;
    const QStringList pieces = text.split(QRegularExpression(QStringLiteral("[: ]")));
    *fields = {pieces[0].toInt(), pieces[1].toInt(), pieces[2].toInt(),
               pieces[3].toInt(), pieces[4].toInt(), pieces[5].toInt()};
    // Writing the fields out again catches what the parsing lets through: a day such as 30
    // February does not come back as the text that was typed. The fields are filled in even when
    // the answer is false.
    return fixedDateTimeString(*fields) == text;
}

int SetCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    if (SetFromCommand::takes(arguments))
        return SetFromCommand::run(arguments, out, err);
    ChangeCommand::Options options;
    options.mode = ActionMode::SetTime;
    // At least two arguments are needed, the date-time and one path.
    if (!ChangeOptions::read(arguments, &options, err) || options.positional.size() < 2)
        return CommandLine::refuse(arguments, err);
    const QString& text = options.positional.front();
    // The fraction goes to the photos' sub-second tags; the date-time is read
    // as without it.
    static const QRegularExpression fraction(QStringLiteral("^(.{19})\\.([0-9]{1,9})$"));
    // For 2024:05:01 10:20:30.25 the first group is the 19 characters before the point and the
    // second is 25. A fraction of ten digits does not match, so the whole text goes to
    // parseDateTime and is refused there.
    const QRegularExpressionMatch withFraction = fraction.match(text);
    if (withFraction.hasMatch())
        options.subSeconds = withFraction.captured(2);
    if (!parseDateTime(withFraction.hasMatch() ? withFraction.captured(1) : text, &options.fields)) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "CommandLine",
                                        "'%1' is no date-time YYYY:MM:DD HH:MM:SS[.fraction] of the years 0001 to 9999")
                                        .arg(text)));
        return 2;
    }
    // The zone is parsed only when given. Without the option setZone stays unset, and the verbose
    // line below falls back to the system's zone.
    if (arguments.has("--zone")
        && !(options.setZone = ZoneCommand::parseZone(QStringLiteral("--zone"), arguments.value("--zone"), err)))
        return 2;
    // The text is kept as typed, fraction included.
    options.command = QStringLiteral("set ") + text;
    // The zone a date in UTC (a movie's header time) takes the date-time in.
    if (options.verbose && !options.localMovieTimes)
        std::fprintf(out, "%s\n",
                     qUtf8Printable(QCoreApplication::translate("CommandLine", "dates in UTC: %1 in %2")
                                        .arg(text, options.setZone.value_or(ZoneOffset::system()).name())));
    return ChangeCommand::run(options, options.positional.mid(1), out, err);
}

} // namespace chronoscribe
