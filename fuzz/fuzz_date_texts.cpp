// Date texts as a user types them, as photos store them and as the
// command-line tool takes them, with the tool's interval and option
// arguments read by each command. Beyond not crashing, what each reader accepts must be what it
// promises: a normalized text reads back as itself, an interval stays within
// its amounts' limits, a set date-time is a real one of the years 1 to 9999.
#include "changes/DateValues.h"
#include "changes/FileNameDates.h"
#include "cli/arguments/ChangeOptions.h"
#include "cli/arguments/CommandLine.h"
#include "cli/arguments/CommandTable.h"
#include "cli/SetCommand.h"
#include "cli/ShiftCommand.h"
#include "datetime/Date.h"
#include "datetime/DateFunctions.h"
#include "datetime/SharedFormats.h"
#include "FuzzCheck.h"

#include <QCoreApplication>

#include <cstdio>

using namespace chronoscribe;

namespace {
void checkTexts(const QString& text)
{
    QString ymd, hms, subsec, zone;
    (void)Date::getDateTimeStrings(text, &ymd, &hms, &subsec, &zone, false);
    (void)Date::getDateTimeStrings(text, &ymd, &hms, &subsec, &zone, true);
    (void)Date::fromText(text);
    QString offset;
    (void)secondsFromTimeZoneText(text, true, &offset);
    (void)secondsFromTimeZoneText(text, false, &offset);

    Date date;
    const QString normalized = normalizedTiffDateTimeString(text, &date);
    if (!normalized.isEmpty()) {
        FUZZ_CHECK(normalized.size() == 19, "'%s' became '%s'", qUtf8Printable(text), qUtf8Printable(normalized));
        FUZZ_CHECK(date.tiffString() == normalized, "'%s': the date of '%s' is '%s'", qUtf8Printable(text),
                   qUtf8Printable(normalized), qUtf8Printable(date.tiffString()));
        FUZZ_CHECK(normalizedTiffDateTimeString(normalized, nullptr) == normalized, "'%s' is not read back as itself",
                   qUtf8Printable(normalized));
    }

    if (const auto stored = SharedFormats::dateFromString(text)) {
        const QString again = SharedFormats::stringFromDate(*stored);
        FUZZ_CHECK(again.isEmpty() || SharedFormats::dateFromString(again) == stored,
                   "'%s' read as '%s', which reads as another date", qUtf8Printable(text), qUtf8Printable(again));
    }

    // The text as a file's name, and as the user's pattern of names read
    // against its own halves.
    const auto nameDate = [&](const std::optional<FileNameDates::Match>& match, const QString& name) {
        if (!match)
            return;
        FUZZ_CHECK(match->date.isValid() && (!match->time || match->time->isValid()), "'%s' gave no real date",
                   qUtf8Printable(name));
        FUZZ_CHECK(match->start >= 0 && match->start + match->length <= name.size(), "'%s' matched outside it",
                   qUtf8Printable(name));
    };
    nameDate(FileNameDates::fromName(text), text);
    QString patternError;
    const QString half = text.left(text.size() / 2), rest = text.mid(text.size() / 2);
    if (FileNameDates::isValidPattern(half, &patternError))
        nameDate(FileNameDates::fromName(rest, half, &patternError), rest);

    DateValues fields;
    if (SetCommand::parseDateTime(text, &fields)) {
        FUZZ_CHECK(fixedDateTimeString(fields) == text, "'%s' was taken for another date-time", qUtf8Printable(text));
        FUZZ_CHECK(fields.years >= 1 && fields.years <= 9999, "'%s' has the year %d", qUtf8Printable(text),
                   fields.years);
    }
}

// What the command line leaves as other arguments are arguments given, in
// their order, and everything after "--" is among them.
void checkParsedArguments(const QStringList& arguments, const CommandArguments& parsed)
{
    qsizetype at = 0;
    for (const QString& argument : parsed.positional) {
        while (at < arguments.size() && arguments[at] != argument)
            ++at;
        FUZZ_CHECK(at < arguments.size(), "'%s' was never given", qUtf8Printable(argument));
        ++at;
    }
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    if (end >= 0)
        FUZZ_CHECK(parsed.positional.size() >= arguments.size() - end - 1, "arguments after -- were taken as options");
}

void checkArguments(const QStringList& arguments)
{
    static FILE* const discard = std::fopen("/dev/null", "w");
    for (const CommandSpec& command : CommandTable::commands()) {
        const std::optional<CommandArguments> parsed = CommandLine::parse(command, arguments, discard);
        if (!parsed)
            continue;
        checkParsedArguments(arguments, *parsed);
        ChangeCommand::Options options;
        if (ChangeOptions::read(*parsed, &options, discard))
            FUZZ_CHECK(options.targetMask > 0 && options.targetMask <= Dates::AllTargets, "targets %d",
                       options.targetMask);
    }
    if (arguments.size() < 2)
        return;
    DateValues interval;
    if (ShiftCommand::parseInterval(arguments[0], arguments[1], &interval)) {
        const int32_t amounts[6] = {interval.years, interval.months,  interval.days,
                                    interval.hours, interval.minutes, interval.seconds};
        const qint64 limits[6] = {SharedFormats::maximumAmount(SharedFormats::yearFormat()),
                                  SharedFormats::maximumAmount(SharedFormats::monthFormat()),
                                  SharedFormats::maximumAmount(SharedFormats::dayFormat()),
                                  SharedFormats::maximumAmount(SharedFormats::monthFormat()),
                                  SharedFormats::maximumAmount(SharedFormats::monthFormat()),
                                  SharedFormats::maximumAmount(SharedFormats::monthFormat())};
        for (int i = 0; i < 6; ++i) {
            FUZZ_CHECK(amounts[i] >= 0 && amounts[i] <= limits[i], "'%s %s': amount %d is %d",
                       qUtf8Printable(arguments[0]), qUtf8Printable(arguments[1]), i, amounts[i]);
        }
    }
}
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

// The whole input is one text; split at new lines it is also an argument list.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTexts(text);
    checkArguments(text.split(QLatin1Char('\n')));
    return 0;
}
