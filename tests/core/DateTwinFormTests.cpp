/*
 * Reads date texts into a DateTwinForm, which remembers how a text was written, and checks that it
 * gives the same text back or the same shape with new values. fromText takes one text and fromIptc
 * a date and a time; both return an optional that is empty when the input is refused. The tests
 * then ask the form for its parts, for whether it shows given fields, and for a text with new
 * fields, with or without a new zone offset. The tests share no state and can run in any order.
 */
#include "formats/twins/DateTwinForm.h"

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Precision = DateTwinForm::Precision;
using Fields = DateTwinForm::Fields;

// A text and the parts its form must report. A separator of 0 means that the text has none at that
// place.
struct FormCase {
    const char* text;
    Precision precision;
    char dateSeparator, dateTimeSeparator, timeSeparator;
    int fractionDigits;
    const char* zone;
    // Empty for a text without a zone, which is not the same as 0: "2008-05-30T15:56Z" gives 0.
    std::optional<int> zoneSeconds;
    // Parts the text lacks read as month 1, day 1 and zero time, so "2008" gives 2008, 1, 1, 0, 0,
    // 0. Only the precision tells such a filling from a real first of January.
    Fields fields;
};

TEST(DateTwinForm, ReadsEveryXmpPrecisionAndTheExifForm)
{
    // Offsets are signed seconds: "-05:30" is -(5 * 3600 + 30 * 60) = -19800 and "+0930" is 9 *
    // 3600 + 30 * 60 = 34200. Of the fraction only the number of digits is reported: ",123456"
    // gives 6 while the seconds stay 1.
    const FormCase cases[] = {
        {"2008", Precision::Year, 0, 0, 0, 0, "", std::nullopt, {2008, 1, 1, 0, 0, 0}},
        {"2008-05", Precision::YearMonth, '-', 0, 0, 0, "", std::nullopt, {2008, 5, 1, 0, 0, 0}},
        {"2008-05-30", Precision::Date, '-', 0, 0, 0, "", std::nullopt, {2008, 5, 30, 0, 0, 0}},
        {"2008-05-30T15:56", Precision::Minutes, '-', 'T', ':', 0, "", std::nullopt, {2008, 5, 30, 15, 56, 0}},
        {"2008-05-30T15:56Z", Precision::Minutes, '-', 'T', ':', 0, "Z", 0, {2008, 5, 30, 15, 56, 0}},
        {"2008-05-30T15:56:01", Precision::Seconds, '-', 'T', ':', 0, "", std::nullopt, {2008, 5, 30, 15, 56, 1}},
        {"2008-05-30T15:56:01.00+02:00",
         Precision::Fraction,
         '-',
         'T',
         ':',
         2,
         "+02:00",
         7200,
         {2008, 5, 30, 15, 56, 1}},
        {"2008-05-30T15:56:01,123456-05:30",
         Precision::Fraction,
         '-',
         'T',
         ':',
         6,
         "-05:30",
         -19800,
         {2008, 5, 30, 15, 56, 1}},
        {"2008-05-30T15:56:01+0930", Precision::Seconds, '-', 'T', ':', 0, "+0930", 34200, {2008, 5, 30, 15, 56, 1}},
        {"2008:05:30 15:56:01", Precision::Seconds, ':', ' ', ':', 0, "", std::nullopt, {2008, 5, 30, 15, 56, 1}},
        {"2024-02-29", Precision::Date, '-', 0, 0, 0, "", std::nullopt, {2024, 2, 29, 0, 0, 0}},
    };
    for (const FormCase& c : cases) {
        const auto form = DateTwinForm::fromText(c.text);
        // The checks below dereference the optional, so an empty one has to end the test here.
        ASSERT_TRUE(form) << c.text;
        EXPECT_EQ(form->precision(), c.precision) << c.text;
        EXPECT_EQ(form->dateSeparator(), c.dateSeparator) << c.text;
        EXPECT_EQ(form->dateTimeSeparator(), c.dateTimeSeparator) << c.text;
        EXPECT_EQ(form->timeSeparator(), c.timeSeparator) << c.text;
        EXPECT_EQ(form->fractionDigits(), c.fractionDigits) << c.text;
        EXPECT_EQ(form->zone(), QByteArray(c.zone)) << c.text;
        EXPECT_EQ(form->zoneSeconds(), c.zoneSeconds) << c.text;
        EXPECT_EQ(form->fields(), c.fields) << c.text;
        // The round trip must be exact, including what no check above covers, such as a comma
        // instead of a point before the fraction.
        EXPECT_EQ(form->text(), QByteArray(c.text));
    }
}

TEST(DateTwinForm, RefusesWhatItCouldNotWriteBackInTheSameForm)
{
    // The texts fail for different reasons: fields out of range (month 13, hour 24, 29 February in
    // 2023), parts cut short, a zone after a bare date, mixed or unknown separators, characters
    // left over at either end, digits that are not ASCII, and a year with a sign. Reading is
    // strict because a text taken only in part could not be written back unchanged.
    for (const char* text : {"",
                             "08",
                             "0000",
                             "0000-00-00",
                             "2008-13",
                             "2008-02-30",
                             "2023-02-29",
                             "2008-05-30T",
                             "2008-05-30T15",
                             "2008-05-30T24:00",
                             "2008-05-30T15:60",
                             "2008-05-30T15:56:60",
                             "2008-05-30T15:56:01.",
                             "2008-05-30T15:56:01+2",
                             "2008-05-30T15:56:01+24:00",
                             "2008-05-30T15:56:01+02:60",
                             "2008-05-30Z",
                             "2008-05:30",
                             "2008/05/30",
                             "2008-05-30T15:56:01 ",
                             " 2008",
                             "2008-05-30T15:56:01Zjunk",
                             "2008-05-30T15:56:01.5.5",
                             "２００８",
                             "-0044-03-15"}) {
        EXPECT_FALSE(DateTwinForm::fromText(text)) << text;
    }
}

// IPTC keeps the date and the time as two texts, so a case has both; an empty time stands for a
// date alone.
struct IptcCase {
    const char* date;
    const char* time;
    Precision precision; // of a readable pair
    const char* zone;
};

TEST(DateTwinForm, ReadsIptcDatesWithTheirUnknownMonthsAndDays)
{
    // Zeros stand for what is unknown and lower the precision: "20080500" is a month and
    // "20080000" a year, although both have the full eight digits.
    const IptcCase cases[] = {
        {"20080530", "", Precision::Date, ""},          {"20080530", "155601+0200", Precision::Seconds, "+0200"},
        {"20080530", "155601", Precision::Seconds, ""}, {"20080500", "", Precision::YearMonth, ""},
        {"20080000", "", Precision::Year, ""},
        // As other programs write the time: colons, fractions, "+HH:MM".
        {"20080530", "155601.25+0100", Precision::Fraction, "+0100"},
        {"20080530", "155601,5", Precision::Fraction, ""},
        {"20080530", "15:56:01", Precision::Seconds, ""},
        {"20080530", "15:56:01+01:00", Precision::Seconds, "+01:00"},
        {"20080530", "15:56:01.250-05:30", Precision::Fraction, "-05:30"},
    };
    for (const IptcCase& c : cases) {
        const auto form = DateTwinForm::fromIptc(c.date, c.time);
        ASSERT_TRUE(form) << c.date << ' ' << c.time;
        EXPECT_EQ(form->precision(), c.precision);
        EXPECT_EQ(form->zone(), QByteArray(c.zone));
        EXPECT_EQ(form->dateSeparator(), 0);
        // The form holds the pair as one text, the time directly after the date: "20080530" and
        // "155601+0200" give "20080530155601+0200". A caller has to split it again after the eight
        // digits of the date.
        EXPECT_EQ(form->text(), QByteArray(c.date) + c.time);
    }
    // The two readers differ in what they take: "Z" and dashes in the date are good for fromText
    // but refused here, while the zeros for unknown parts are refused there.
    const std::pair<const char*, const char*> refused[] = {
        {"", "155601+0200"},     // a time alone
        {"20080000", "155601"},  // a time of a day nobody knew
        {"20080030", ""},        // a day without month
        {"2008053", ""},         // too short
        {"20080530", "1556"},    // no seconds
        {"20080530", "155601Z"}, // no IPTC zone
        {"20080530", "155601."},       // a point without digits
        {"20080530", "15:56:01.5Z"},   // UTC
        {"20080530", "15:5601"},       // colons in part
        {"20080530", "15:56:61"},      // no second
        {"20080530", "155601.25+01"},  // a zone cut short
        {"20080530", "155601 +0100"},  // a space before the zone
        {"20080530", "255601"},  // no hour
        {"20080231", ""},        // no day
        {"2008-05-30", ""},      // XMP's form
    };
    for (const auto& [date, time] : refused)
        EXPECT_FALSE(DateTwinForm::fromIptc(date, time)) << date << ' ' << time;
}

// The text fixes the shape, the fields give the new values.
struct WriteCase {
    const char* text;
    Fields fields;
    const char* written; // nullptr: no text of the same length
};

TEST(DateTwinForm, WritesOnlyTheFieldsItShowsAndKeepsEverythingElse)
{
    // Only the digits of shown fields change, so ".00" and "+02:00" stay as they are and "2008"
    // takes nothing but the year. Years are padded to four digits, 1 becoming "0001"; 10000 would
    // need a fifth digit, and year 0 is refused although it would fit.
    const WriteCase cases[] = {
        {"2008-05-30T15:56:01.00+02:00", {2009, 1, 2, 3, 4, 5}, "2009-01-02T03:04:05.00+02:00"},
        {"2008-05-30", {2009, 1, 2, 3, 4, 5}, "2009-01-02"},
        {"2008", {2009, 1, 2, 3, 4, 5}, "2009"},
        {"2008-05-30T15:56Z", {2009, 1, 2, 3, 4, 5}, "2009-01-02T03:04Z"},
        {"2008:05:30 15:56:01", {1, 12, 31, 23, 59, 59}, "0001:12:31 23:59:59"},
        {"2008-05-30", {10000, 1, 1, 0, 0, 0}, nullptr},
        {"2008-05-30", {0, 1, 1, 0, 0, 0}, nullptr},
    };
    for (const WriteCase& c : cases) {
        const auto form = DateTwinForm::fromText(c.text);
        ASSERT_TRUE(form) << c.text;
        const auto written = form->textWith(c.fields);
        if (c.written) {
            ASSERT_TRUE(written) << c.text;
            EXPECT_EQ(*written, QByteArray(c.written));
        } else {
            EXPECT_FALSE(written) << c.text;
        }
    }
    // The unknown day stays "00" even though the new fields have a day 9; writing it would claim a
    // precision the text never had.
    const auto iptc = DateTwinForm::fromIptc("20080500", "");
    EXPECT_EQ(iptc->textWith({2010, 7, 9, 1, 2, 3}), QByteArray("20100700"));
    // Without an offset argument the fields are taken as the clock time of the text's own zone,
    // and "-0500" is kept without converting.
    const auto pair = DateTwinForm::fromIptc("20080530", "155601-0500");
    EXPECT_EQ(pair->textWith({2010, 7, 9, 1, 2, 3}), QByteArray("20100709010203-0500"));
}

TEST(DateTwinForm, ComparesAtItsOwnPrecision)
{
    // Fields finer than the precision are ignored, so a bare date shows any time of its day.
    const auto date = DateTwinForm::fromText("2008-05-30");
    EXPECT_TRUE(date->shows({2008, 5, 30, 23, 59, 59}));
    EXPECT_FALSE(date->shows({2008, 5, 31, 0, 0, 0}));
    // Seconds are cut off and not rounded: 15:56:59 still shows as 15:56. The "+02:00" plays no
    // part, since the fields are compared with the clock time as written.
    const auto minutes = DateTwinForm::fromText("2008-05-30T15:56+02:00");
    EXPECT_TRUE(minutes->shows({2008, 5, 30, 15, 56, 59}));
    EXPECT_FALSE(minutes->shows({2008, 5, 30, 15, 57, 0}));
    // A year with month and day unknown matches a date in December as well, though its own fields
    // would be filled with January.
    const auto iptcYear = DateTwinForm::fromIptc("20080000", "");
    EXPECT_TRUE(iptcYear->shows({2008, 12, 31, 0, 0, 0}));
}
}

TEST(DateTwinForm, NamesANewZoneInItsOwnFormAndLength)
{
    struct Case {
        std::optional<DateTwinForm> form;
        int zoneSeconds;
        std::optional<QByteArray> text;
    };
    // For the first row this is the same instant on another clock: 15:56:01 at +01:00 and 00:56:01
    // the next day at +10:00 are both 14:56:01 UTC.
    const Fields moved{2008, 5, 31, 0, 56, 1};
    // The new offset takes the style of the old one, with or without a colon: -(5 * 3600 + 1800)
    // becomes "-0530" where "-0100" stood. An offset of 0 is written "+0000" and not "Z", which
    // would change the length. 3630 seconds is one hour and half a minute, which hours and minutes
    // cannot express.
    const Case cases[] = {
        {DateTwinForm::fromText("2008-05-30T15:56:01+01:00"), 10 * 3600, "2008-05-31T00:56:01+10:00"},
        {DateTwinForm::fromText("2008-05-30T15:56:01.25-0100"), -(5 * 3600 + 1800), "2008-05-31T00:56:01.25-0530"},
        {DateTwinForm::fromIptc("20080530", "155601+0100"), 0, "20080531005601+0000"},
        {DateTwinForm::fromIptc("20080530", "15:56:01.25+01:00"), -3600, "2008053100:56:01.25-01:00"},
        {DateTwinForm::fromIptc("20080530", "155601,500+0100"), 36000, "20080531005601,500+1000"},
        // UTC by its form and a clock without a zone keep their suffix.
        {DateTwinForm::fromText("2008-05-30T15:56:01Z"), 3600, "2008-05-31T00:56:01Z"},
        {DateTwinForm::fromText("2008:05:30 15:56:01"), 3600, "2008:05:31 00:56:01"},
        // An offset of seconds, or of a day, has no text of this form.
        {DateTwinForm::fromText("2008-05-30T15:56:01+01:00"), 3630, std::nullopt},
        {DateTwinForm::fromText("2008-05-30T15:56:01+01:00"), 24 * 3600, std::nullopt},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.form);
        // Both sides are optionals, so a row with nullopt passes only if the form refuses to
        // write.
        EXPECT_EQ(c.form->textWith(moved, c.zoneSeconds), c.text) << c.form->text().constData();
    }
}
