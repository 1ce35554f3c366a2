/*
 * Turns an interval typed as two colon-separated triples into the fields of a change and hands
 * that change to ChangeCommand with the remaining arguments as paths. The shared options are read
 * first, because they set the direction and collect the positional arguments. The interval is then
 * taken from the front of those arguments and parsed into the same options, and the change runs
 * only if both triples parse.
 */
#include "cli/ShiftCommand.h"

#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandArguments.h"
#include "cli/arguments/CommandLine.h"
#include "datetime/SharedFormats.h"

#include <QCoreApplication>

namespace chronoscribe {

namespace {
// Three amounts separated by ":", each within its format's limits.
bool parseAmounts(const QString& text, const NumberFormatter* const formats[3], int32_t* const amounts[3])
{
    const QStringList pieces = text.split(QLatin1Char(':'));
    // The split keeps empty pieces, so "1::0" passes this count and its blank middle goes to the
    // number format, while "1:0" is turned down here.
    if (pieces.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        const auto number = formats[i]->numberFromString(pieces[i]);
        if (!number)
            return false;
        *amounts[i] = int32_t(*number);
    }
    return true;
}
}

bool ShiftCommand::parseInterval(const QString& ymd, const QString& hms, DateValues* v)
{
    const NumberFormatter* const dateFormats[3] = {&SharedFormats::yearFormat(), &SharedFormats::monthFormat(),
                                                   &SharedFormats::dayFormat()};
    // Hours, minutes and seconds are amounts, not a time of day, so they share the month's limit
    // instead of stopping at 23 or 59.
    const NumberFormatter* const timeFormats[3] = {&SharedFormats::monthFormat(), &SharedFormats::monthFormat(),
                                                   &SharedFormats::monthFormat()};
    int32_t* const date[3] = {&v->years, &v->months, &v->days};
    int32_t* const time[3] = {&v->hours, &v->minutes, &v->seconds};
    // The date is parsed first and a failure there skips the time. Amounts read before a failure
    // stay in v, so use it only after true.
    return parseAmounts(ymd, dateFormats, date) && parseAmounts(hms, timeFormats, time);
}

int ShiftCommand::run(const CommandArguments& arguments, FILE* out, FILE* err)
{
    ChangeCommand::Options options;
    if (!ChangeOptions::read(arguments, &options, err))
        return CommandLine::refuse(arguments, err);
    QStringList positional = options.positional;
    // The interval may come as one argument ("0:0:0 1:0:0") or as two.
    if (!positional.isEmpty() && positional.front().contains(QLatin1Char(' '))) {
        const QStringList parts = positional.takeFirst().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        positional = parts + positional;
    }
    // Counted after the split, so both spellings need two triples and at least one path.
    if (positional.size() < 3)
        return CommandLine::refuse(arguments, err);
    if (!parseInterval(positional[0], positional[1], &options.fields)) {
        std::fprintf(err, "chronoscribe-cli: %s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "CommandLine",
                                        "'%1 %2' is no interval Y:M:D H:M:S of whole numbers (years up to 9999, "
                                        "days up to 3652058, the others up to 99999)")
                                        .arg(positional[0], positional[1])));
        return 2;
    }
    options.command = QStringLiteral("shift %1%2 %3")
                          .arg(options.mode == ActionMode::Backward ? QStringLiteral("--backward ") : QString(),
                               positional[0], positional[1]);
    return ChangeCommand::run(options, positional.mid(2), out, err);
}

} // namespace chronoscribe
