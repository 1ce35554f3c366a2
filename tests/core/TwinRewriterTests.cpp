/*
 * Checks TwinRewriter on date twins built by hand, with made-up offsets and no photo file. A twin
 * pairs the bytes of a date at their offsets with the parsed form of the same text.
 * followExifDate, shift and set each turn a twin into an outcome and, when it is Changed, the
 * spans to write with their old and new bytes. digestSpan then takes such spans and answers with
 * one more span if the digest over the IPTC data has to change with them.
 */
#include "changes/TwinRewriter.h"
#include "formats/twins/IptcDateReader.h"
#include "metadata/DateTarget.h"

#include <QCryptographicHash>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Outcome = TwinRewriter::Outcome;

// Span and form come from the same text, which a rewrite depends on. Text that gives no form, such
// as "junk", still makes a twin, but one marked NoDateForm.
DateTwin xmpTwin(const char* text, int followedDate = Dates::Original)
{
    DateTwin twin;
    twin.name = "exif:DateTimeOriginal";
    twin.followedDate = followedDate;
    twin.spans.push_back({100, text});
    twin.form = DateTwinForm::fromText(text);
    if (!twin.form)
        twin.problem = DateTwin::Problem::NoDateForm;
    return twin;
}

// The date span goes in before the time span, the order in which the form's text joins them; the
// IPTC tests below index their results by it.
DateTwin iptcTwin(const char* date, const char* time)
{
    DateTwin twin;
    twin.source = DateTwin::Source::Iptc;
    twin.name = "IPTC 2:55+2:60";
    twin.followedDate = Dates::Original;
    twin.spans.push_back({10, date});
    twin.spans.push_back({30, time});
    twin.form = DateTwinForm::fromIptc(date, time);
    return twin;
}

struct FollowCase {
    const char* twin;
    const char* oldExif; // nullptr: the photo had no such date
    const char* newExif;
    Outcome outcome;
    const char* text; // the new text when changed
};

TEST(TwinRewriter, TwinsFollowTheirExifDateInTheirOwnForm)
{
    // A date-only twin of another day counts full 24-hour days of the Exif move and drops the
    // rest: from 02:25 18:36 to 02:27 17:36 is 47 hours, so 2004-02-26 moves one day to 02-27,
    // although the Exif date moved two calendar days. The limits apply to the twin's own result:
    // 23:50 plus 15 minutes leaves the year 9999, while the Exif date itself still fits.
    const FollowCase cases[] = {
        {"2008-05-30T15:56:01.00+02:00", "2008:05:30 15:56:01", "2008:05:30 16:56:01", Outcome::Changed,
         "2008-05-30T16:56:01.00+02:00"},
        {"2008-05-30T15:56:01", "2008:05:30 15:56:01", "2009:01:01 00:00:00", Outcome::Changed, "2009-01-01T00:00:00"},
        {"2008:05:30 15:56:01", "2008:05:30 15:56:01", "2008:05:30 16:56:01", Outcome::Changed, "2008:05:30 16:56:01"},
        {"2008-05-30T15:56Z", "2008:05:30 15:56:01", "2008:05:30 16:56:30", Outcome::Changed, "2008-05-30T16:56Z"},
        // A twin that shows less changes only what it shows.
        {"2008-05-30", "2008:05:30 15:56:01", "2008:05:30 16:56:01", Outcome::Unchanged, nullptr},
        {"2008-05-30", "2008:05:30 23:30:00", "2008:05:31 00:30:00", Outcome::Changed, "2008-05-31"},
        {"2008", "2008:12:31 23:30:00", "2009:01:01 00:30:00", Outcome::Changed, "2009"},
        // A twin of another moment (in UTC here) moves by the same amount.
        {"2008-06-01T08:00:00Z", "2008:06:01 10:00:00", "2008:06:01 11:30:00", Outcome::Changed,
         "2008-06-01T09:30:00Z"},
        {"2008-06-01", "2008:06:02 01:00:00", "2008:06:03 01:00:00", Outcome::Changed, "2008-06-02"},
        // A day that named the same day follows it across midnight, both ways;
        // one that named another day moves by whole days only, never by hours.
        {"2008-05-30", "2008:05:30 00:30:00", "2008:05:29 23:30:00", Outcome::Changed, "2008-05-29"},
        {"2004-02-26", "2004:02:25 18:36:00", "2004:02:25 17:36:00", Outcome::Unchanged, nullptr},
        {"2004-02-26", "2004:02:25 00:30:00", "2004:02:24 23:30:00", Outcome::Unchanged, nullptr},
        {"2004-02-26", "2004:02:25 18:36:00", "2004:02:27 17:36:00", Outcome::Changed, "2004-02-27"},
        {"2004-02-26", "2004:02:25 18:36:00", "2004:02:23 19:36:00", Outcome::Changed, "2004-02-25"},
        // No date of the photo before: the twin takes the new one.
        {"2001-01-01T00:00:00", nullptr, "2008:05:30 16:56:01", Outcome::Changed, "2008-05-30T16:56:01"},
        // Beyond the four-digit years, through the other path as well.
        {"9999-12-31T23:00:00Z", "9999:12:31 23:30:00", "9999:12:31 23:45:00", Outcome::Changed,
         "9999-12-31T23:15:00Z"},
        {"9999-12-31T23:50:00Z", "9999:12:31 23:30:00", "9999:12:31 23:45:00", Outcome::OutOfRange, nullptr},
        {"0001-01-01T00:10:00Z", "0001:01:01 00:30:00", "0001:01:01 00:15:00", Outcome::OutOfRange, nullptr},
        {"2008-05-30T15:56:01", "2008:05:30 15:56:01", "no date", Outcome::NotWritable, nullptr},
    };
    for (const FollowCase& c : cases) {
        const DateTwin twin = xmpTwin(c.twin);
        const auto rewrite = TwinRewriter::followExifDate(twin, c.oldExif ? QString(c.oldExif) : QString(), c.newExif);
        EXPECT_EQ(rewrite.outcome, c.outcome) << c.twin << " to " << c.newExif;
        // Any other outcome must come without spans, and its row has no text to compare, so the
        // loop goes on here.
        if (c.outcome != Outcome::Changed) {
            EXPECT_TRUE(rewrite.spans.empty());
            continue;
        }
        ASSERT_EQ(rewrite.spans.size(), 1u);
        EXPECT_EQ(rewrite.spans[0].offset, 100u);
        // The span covers the twin's whole text, even when just the hour differs.
        EXPECT_EQ(rewrite.spans[0].oldBytes, QByteArray(c.twin));
        EXPECT_EQ(rewrite.spans[0].newBytes, QByteArray(c.text)) << c.twin;
    }
}

// IPTC Date Created without Time Created, beside a DateTimeOriginal of
// another day: a one-hour shift leaves the day as it is.
TEST(TwinRewriter, AnIptcDateWithoutItsTimeMovesByWholeDaysOnly)
{
    // The form is read with an empty time, so the empty time span is removed too and the date span
    // alone adds up to the form's text.
    DateTwin twin = iptcTwin("20040226", "");
    twin.spans.pop_back();
    EXPECT_EQ(TwinRewriter::followExifDate(twin, "2004:02:25 18:36:00", "2004:02:25 17:36:00").outcome,
              Outcome::Unchanged);
    // 25 hours hold one whole day; the hour left over is dropped, so the 26th becomes the 27th.
    const auto moved = TwinRewriter::followExifDate(twin, "2004:02:25 18:36:00", "2004:02:26 19:36:00");
    ASSERT_EQ(moved.outcome, Outcome::Changed);
    EXPECT_EQ(moved.spans.at(0).newBytes, "20040227");
}

TEST(TwinRewriter, LeavesWhatItMustNotOrCannotWrite)
{
    // The text is a good date and could be written; following NoDate alone rules it out, here and
    // for shift below.
    EXPECT_EQ(TwinRewriter::followExifDate(xmpTwin("2008-06-01T10:00:00", DateTwin::NoDate), "2008:06:01 10:00:00",
                                           "2008:06:01 11:00:00")
                  .outcome,
              Outcome::NeverChanged);
    EXPECT_EQ(TwinRewriter::shift(xmpTwin("2008-06-01", DateTwin::NoDate), {0, 0, 1, 0, 0, 0}).outcome,
              Outcome::NeverChanged);
    EXPECT_EQ(TwinRewriter::followExifDate(xmpTwin("junk"), "2008:06:01 10:00:00", "2008:06:01 11:00:00").outcome,
              Outcome::NotWritable);
    // The form stays valid, so the refusal comes from the missing place to write and not from
    // unreadable text.
    DateTwin unlocatable = xmpTwin("2008-06-01T10:00:00");
    unlocatable.spans.clear();
    unlocatable.problem = DateTwin::Problem::Unlocatable;
    EXPECT_EQ(TwinRewriter::set(unlocatable, "2008:06:01 11:00:00").outcome, Outcome::NotWritable);
    // Spans that do not add up to the form's text are never overlaid.
    DateTwin torn = xmpTwin("2008-06-01T10:00:00");
    // Leaves 18 of 19 bytes while the problem field stays unset, so the rewriter has to notice the
    // mismatch itself.
    torn.spans[0].oldBytes.chop(1);
    EXPECT_EQ(TwinRewriter::set(torn, "2008:06:01 11:00:00").outcome, Outcome::NotWritable);
}

struct ShiftCase {
    const char* twin;
    // Years, months, days, hours, minutes, seconds, in that order and each with its own sign.
    DateValues by;
    Outcome outcome;
    const char* text;
};

TEST(TwinRewriter, TwinsWithoutTheirExifDateMoveByTheFieldsTheyShow)
{
    // Years and months go first, with the day cut to the month's length, and days after:
    // 2008-05-30 by {1, 1, 1} is 2009-06-30, then 2009-07-01. Fields the twin does not show are
    // ignored and never carry: "2008-05" by 7 months and 40 days stops at 2008-12, and 23:59:59
    // leaves a lone date as it is.
    const ShiftCase cases[] = {
        {"2008-05-30T15:56:01.00+02:00", {0, 0, 0, 1, 0, 0}, Outcome::Changed, "2008-05-30T16:56:01.00+02:00"},
        {"2008-01-31T10:00:00", {0, 1, 0, 0, 0, 0}, Outcome::Changed, "2008-02-29T10:00:00"},
        {"2008-05-30T23:59:59", {0, 0, 0, 0, 0, 1}, Outcome::Changed, "2008-05-31T00:00:00"},
        {"2008-05-30T15:56", {0, 0, 0, 0, 0, 59}, Outcome::Unchanged, nullptr},
        // Date-only and year-only values take the date part of the interval.
        {"2008-05-30", {0, 0, 0, -1, 0, 0}, Outcome::Unchanged, nullptr},
        {"2008-05-30", {0, 0, 0, 23, 59, 59}, Outcome::Unchanged, nullptr},
        {"2008-05-30", {1, 1, 1, 0, 0, 0}, Outcome::Changed, "2009-07-01"},
        {"2008-05", {0, 7, 40, 0, 0, 0}, Outcome::Changed, "2008-12"},
        {"2008", {0, -1, -1, -1, 0, 0}, Outcome::Unchanged, nullptr},
        {"2008", {-1, 0, 0, 0, 0, 0}, Outcome::Changed, "2007"},
        {"9999-12-31T23:59:59Z", {0, 0, 0, 0, 0, 1}, Outcome::OutOfRange, nullptr},
        {"0001-01-01", {0, 0, -1, 0, 0, 0}, Outcome::OutOfRange, nullptr},
    };
    for (const ShiftCase& c : cases) {
        const auto rewrite = TwinRewriter::shift(xmpTwin(c.twin), c.by);
        EXPECT_EQ(rewrite.outcome, c.outcome) << c.twin;
        if (c.text) {
            ASSERT_EQ(rewrite.spans.size(), 1u) << c.twin;
            EXPECT_EQ(rewrite.spans[0].newBytes, QByteArray(c.text));
        }
    }
    // The zone is kept as it stands and the new time is not converted to it: 10:00:00 is written
    // before the same -05:00.
    const auto set = TwinRewriter::set(xmpTwin("2008-05-30T15:56:01-05:00"), "2024:07:04 10:00:00");
    ASSERT_EQ(set.outcome, Outcome::Changed);
    EXPECT_EQ(set.spans[0].newBytes, "2024-07-04T10:00:00-05:00");
    // The new date differs in the time alone, which this twin does not show.
    EXPECT_EQ(TwinRewriter::set(xmpTwin("2008-05-30"), "2008:05:30 10:00:00").outcome, Outcome::Unchanged);
}

TEST(TwinRewriter, IptcTwinsWriteOnlyTheDatasetsThatChange)
{
    const DateTwin twin = iptcTwin("20080530", "155601+0200");
    const auto hour = TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2008:05:30 16:56:01");
    ASSERT_EQ(hour.outcome, Outcome::Changed);
    // Index 0 is the first span that changed, not the first of the twin, so the offset has to tell
    // time (30) from date (10).
    ASSERT_EQ(hour.spans.size(), 1u);
    EXPECT_EQ(hour.spans[0].offset, 30u);
    EXPECT_EQ(hour.spans[0].newBytes, "165601+0200");
    const auto day = TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2008:05:31 15:56:01");
    ASSERT_EQ(day.spans.size(), 1u);
    EXPECT_EQ(day.spans[0].offset, 10u);
    EXPECT_EQ(day.spans[0].newBytes, "20080531");
    const auto both = TwinRewriter::followExifDate(twin, "2008:05:30 15:56:01", "2010:01:02 03:04:05");
    ASSERT_EQ(both.spans.size(), 2u);
    EXPECT_EQ(both.spans[0].newBytes, "20100102");
    EXPECT_EQ(both.spans[1].newBytes, "030405+0200");
    // newText holds the full joined text, which the spans divide again into 8 bytes of date and 11
    // of time.
    EXPECT_EQ(both.newText, "20100102030405+0200");
}

TEST(TwinRewriter, KeepsAMatchingDigestTrueAndLeavesAStaleOne)
{
    // Five header bytes and eight of date make 13. The length is given because the header holds a
    // zero byte that would end the string early, and the literal is split because the hex escape
    // would otherwise swallow the digits after it.
    const QByteArray data("\x1C\x02\x37\x00\x08"
                          "20080530",
                          13);
    IptcDateReader::Digest digest;
    digest.dataOffset = 1000;
    digest.data = data;
    digest.digestOffset = 2000;
    digest.digest = QCryptographicHash::hash(data, QCryptographicHash::Md5);
    digest.matched = true;
    // Span offsets count from the start of the file: 1005 less the dataOffset of 1000 is index 5,
    // the first byte of the date.
    const TwinRewriter::Span change{1005, "20080530", "20080531"};
    // The expected digest is taken over the whole block with the change applied, header included.
    QByteArray changed = data;
    changed.replace(5, 8, "20080531");

    const auto span = TwinRewriter::digestSpan(digest, {change});
    ASSERT_TRUE(span);
    EXPECT_EQ(span->offset, 2000u);
    EXPECT_EQ(span->oldBytes, digest.digest);
    EXPECT_EQ(span->newBytes, QCryptographicHash::hash(changed, QCryptographicHash::Md5));

    // Spans elsewhere, or whose old bytes are not the data's, leave it as it was.
    EXPECT_FALSE(TwinRewriter::digestSpan(digest, {{100, "20080530", "20080531"}}));
    // Starts inside the data but runs to 1018, past its end at 1013.
    EXPECT_FALSE(TwinRewriter::digestSpan(digest, {{1010, "20080530", "20080531"}}));
    EXPECT_FALSE(TwinRewriter::digestSpan(digest, {{1005, "19990101", "20080531"}}));
    EXPECT_FALSE(TwinRewriter::digestSpan(digest, {}));
    // The same change that gave a span above gives none now: a digest that did not match before
    // must not be made to match.
    digest.matched = false;
    EXPECT_FALSE(TwinRewriter::digestSpan(digest, {change}));
}
}
