// Date texts as a user types them, as photos store them and as the
// command-line tool takes them, with the tool's interval and option
// arguments. Beyond not crashing, what each reader accepts must be what it
// promises: a normalized text reads back as itself, an interval stays within
// its amounts' limits, a set date-time is a real one of the years 1 to 9999.
#include "CHSChangeCommand.h"
#include "CHSDateValues.h"
#include "CHSSetCommand.h"
#include "CHSSharedFormats.h"
#include "CHSShiftCommand.h"
#include "FuzzCheck.h"
#include "GVDate.h"
#include "GVDateFunctions.h"

#include <QCoreApplication>

#include <cstdio>

namespace {
void checkTexts(const QString& text)
{
    QString ymd, hms, subsec, zone;
    (void)GVDate::getDateTimeStrings(text, &ymd, &hms, &subsec, &zone, false);
    (void)GVDate::getDateTimeStrings(text, &ymd, &hms, &subsec, &zone, true);
    (void)GVDate::dateWithDateTimeString(text);
    QString offset;
    (void)SecondsFromTimeZoneText(text, true, &offset);
    (void)SecondsFromTimeZoneText(text, false, &offset);

    GVDate date;
    const QString normalized = NormalizedTIFFDateTimeString(text, &date);
    if (!normalized.isEmpty()) {
        FUZZ_CHECK(normalized.size() == 19, "'%s' became '%s'", qUtf8Printable(text), qUtf8Printable(normalized));
        FUZZ_CHECK(date.tiffString() == normalized, "'%s': the date of '%s' is '%s'", qUtf8Printable(text),
                   qUtf8Printable(normalized), qUtf8Printable(date.tiffString()));
        FUZZ_CHECK(NormalizedTIFFDateTimeString(normalized, nullptr) == normalized, "'%s' is not read back as itself",
                   qUtf8Printable(normalized));
    }

    if (const auto stored = CHSSharedFormats::dateFromString(text)) {
        const QString again = CHSSharedFormats::stringFromDate(*stored);
        FUZZ_CHECK(again.isEmpty() || CHSSharedFormats::dateFromString(again) == stored,
                   "'%s' read as '%s', which reads as another date", qUtf8Printable(text), qUtf8Printable(again));
    }

    CHSDateValues fields;
    if (CHSSetCommand::parseDateTime(text, &fields)) {
        FUZZ_CHECK(fixedDateTimeString(fields) == text, "'%s' was taken for another date-time", qUtf8Printable(text));
        FUZZ_CHECK(fields.years >= 1 && fields.years <= 9999, "'%s' has the year %d", qUtf8Printable(text),
                   fields.years);
    }
}

void checkArguments(const QStringList& arguments)
{
    static FILE* const discard = std::fopen("/dev/null", "w");
    CHSChangeCommand::Options options;
    (void)CHSChangeCommand::parseOptions(arguments, true, &options, discard);
    (void)CHSChangeCommand::parseOptions(arguments, false, &options, discard);
    FUZZ_CHECK(options.targetMask >= 0 && options.targetMask <= CHSDate::AllTargets, "targets %d",
               options.targetMask);
    if (arguments.size() < 2)
        return;
    CHSDateValues interval;
    if (CHSShiftCommand::parseInterval(arguments[0], arguments[1], &interval)) {
        const int32_t amounts[6] = {interval.years, interval.months, interval.days,
                                    interval.hours, interval.minutes, interval.seconds};
        const qint64 limits[6] = {CHSSharedFormats::maximumAmount(CHSSharedFormats::yearFormat()),
                                  CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat()),
                                  CHSSharedFormats::maximumAmount(CHSSharedFormats::dayFormat()),
                                  CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat()),
                                  CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat()),
                                  CHSSharedFormats::maximumAmount(CHSSharedFormats::monthFormat())};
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
