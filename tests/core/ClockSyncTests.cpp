/*
 * Checks the clock arithmetic behind the sync and zone changes, mostly on facts built in memory
 * and once on real photo files. Times first become elapsed intervals and back; then a reference
 * photo with its true moment gives one interval for a batch, and a pair of zones gives each photo
 * its own. Results are compared as whole values, so an absent interval, an empty text and the
 * exact list of notes are part of what is expected. One test carries the intervals through the
 * date writer and reads the files back with exiftool. The last makes sure that the notes given to
 * users can be told apart.
 */
#include "clock/ClockSync.h"

#include "changes/ElapsedInterval.h"
#include "formats/ImageFile.h"
#include "saving/DateWriter.h"
#include "TestClockPhotos.h"
#include "TestQtPrinters.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
TEST(ElapsedInterval, SecondsBecomeDaysHoursMinutesSecondsOfOneSign)
{
    // Each value runs from year to second. 90061 is 86400 + 3600 + 60 + 1, one of each from days
    // down, and its negative carries the minus sign in every nonzero field. Days are the largest
    // unit used: even millions of them are not folded into months or years, whose length varies.
    const std::pair<qint64, DateValues> cases[] = {
        {3839, {0, 0, 0, 1, 3, 59}},
        {-3839, {0, 0, 0, -1, -3, -59}},
        {90061, {0, 0, 1, 1, 1, 1}},
        {-90061, {0, 0, -1, -1, -1, -1}},
        {0, {}},
        {86400LL * 3652058, {0, 0, 3652058, 0, 0, 0}},
    };
    // Checking both directions on the same pair shows that no seconds are lost in the split.
    for (const auto& [seconds, values] : cases) {
        EXPECT_EQ(intervalOfSeconds(seconds), values) << seconds;
        EXPECT_EQ(secondsOfInterval(values), seconds);
    }
    // One day more than a 32-bit day field can hold must give no interval instead of a wrapped
    // one. The cast comes before the + 1 so that the sum itself does not overflow. The smallest
    // qint64 is the other trap, as it has no positive counterpart to negate to.
    EXPECT_FALSE(intervalOfSeconds(86400LL * (qint64(INT32_MAX) + 1)));
    EXPECT_FALSE(intervalOfSeconds(std::numeric_limits<qint64>::min()));
    // A month has no fixed number of seconds, so an interval that names one has no length in
    // seconds.
    EXPECT_FALSE(secondsOfInterval({0, 1, 0, 0, 0, 0}));
}

// The first two texts define the interval; the last two show what it does to a second photo dated
// elsewhere in the calendar.
struct ReferenceCase {
    const char* reference;
    const char* moment;
    DateValues interval;
    const char* other;
    const char* otherShifted;
};

// The interval moves every photo by the same elapsed time, whatever month or
// year it falls in.
TEST(ClockSync, ReferenceIntervalMovesOtherPhotosByTheSameElapsedTime)
{
    // The cases cross midnight, month ends, a year's end and leap days. In the third, 31 December
    // 22:00:00 to 2 January 01:30:30 is 1 day 3:30:30; added to 28 February 2024 23:00:00 it
    // passes through the 29th and ends on 1 March 02:30:30.
    const ReferenceCase cases[] = {
        {"2008:05:30 15:56:01",
         "2008:05:30 17:00:00",
         {0, 0, 0, 1, 3, 59},
         "2008:05:31 23:00:00",
         "2008:06:01 00:03:59"},
        {"2024:03:01 00:10:00",
         "2024:02:29 23:50:00",
         {0, 0, 0, 0, -20, 0},
         "2024:03:01 00:05:00",
         "2024:02:29 23:45:00"},
        {"2023:12:31 22:00:00",
         "2024:01:02 01:30:30",
         {0, 0, 1, 3, 30, 30},
         "2024:02:28 23:00:00",
         "2024:03:01 02:30:30"},
        // 31 days from January is not "a month": February is shorter.
        {"2023:01:31 12:00:00",
         "2023:03:03 12:00:00",
         {0, 0, 31, 0, 0, 0},
         "2023:02:15 08:00:00",
         "2023:03:18 08:00:00"},
        {"2024:02:29 12:00:00",
         "2023:02:28 12:00:00",
         {0, 0, -366, 0, 0, 0},
         "2024:03:01 00:00:00",
         "2023:03:01 00:00:00"},
        {"2008:05:30 15:56:01", "2008:05:30 15:56:01", {}, "2008:01:01 00:00:00", "2008:01:01 00:00:00"},
    };
    for (const ReferenceCase& c : cases) {
        const auto interval = ClockSync::referenceInterval(c.reference, c.moment);
        ASSERT_TRUE(interval) << c.reference;
        EXPECT_EQ(*interval, c.interval) << c.reference << " to " << c.moment;
        // Applied to the reference itself, the interval must land exactly on the moment it was
        // computed from.
        EXPECT_EQ(shiftedDateTimeString(c.reference, *interval), QString::fromLatin1(c.moment));
        const QString shifted = shiftedDateTimeString(c.other, *interval);
        EXPECT_EQ(shifted, QString::fromLatin1(c.otherShifted)) << c.other;
        // Compares elapsed seconds as well as the expected text, so a wrong date typed into the
        // table would show up here too.
        EXPECT_EQ(secondsBetween(c.other, shifted), secondsBetween(c.reference, c.moment)) << c.other;
    }
}

TEST(ClockSync, ReferenceSyncRefusesBadInputAndLeavesOtherCamerasWhenAsked)
{
    QString error;
    EXPECT_FALSE(ClockSync::referenceInterval("2008:05:30 15:56:01", "2008:05:30 25:00:00", &error));
    EXPECT_EQ(error, QString("\"2008:05:30 25:00:00\" is no date-time: give it as YYYY:MM:DD HH:MM:SS."));
    EXPECT_FALSE(ClockSync::referenceInterval(QString(), "2008:05:30 17:00:00", &error));
    EXPECT_EQ(error, QString("The reference photo has no DateTimeOriginal."));

    // The reference is also the first entry of the batch, so it is moved along with the others.
    // The batch then varies one thing at a time: spaces around the make, a different third camera
    // value, another make and model, and a missing date.
    const PhotoClockFacts reference = testClockFacts("ref.jpg", "2008:05:30 15:56:01", nullptr,
                                                     {"Canon", "Canon EOS 40D", "42"});
    const std::vector<PhotoClockFacts> batch = {
        reference,
        testClockFacts("same.jpg", "2008:05:30 18:00:00", nullptr, {" Canon ", "Canon EOS 40D", "42"}),
        testClockFacts("body.jpg", "2008:05:30 18:00:00", nullptr, {"Canon", "Canon EOS 40D", "43"}),
        testClockFacts("nikon.jpg", "2008:05:30 18:00:00", nullptr, {"NIKON", "D70"}),
        testClockFacts("undated.jpg", nullptr, nullptr, {"Canon", "Canon EOS 40D", "42"}),
    };
    // 15:56:01 to 17:00:00 is 1:03:59.
    const DateValues expected{0, 0, 0, 1, 3, 59};
    for (bool sameCamera : {false, true}) {
        const auto changes = ClockSync::referenceSync(reference, "2008:05:30 17:00:00", batch, sameCamera);
        ASSERT_EQ(changes.size(), batch.size());
        // The result has one entry per photo in batch order, including photos left alone, so
        // callers can match the two by index. The undated photo gets the interval as well: the
        // move depends on the reference's date and the camera, not on the photo having a date.
        for (size_t i = 0; i < batch.size(); ++i) {
            EXPECT_EQ(changes[i].path, batch[i].path);
            // The expectation uses the cameras' own equality, so the loop checks that
            // referenceSync chooses photos by that same rule.
            const bool moved = !sameCamera || batch[i].camera == reference.camera;
            EXPECT_EQ(changes[i].interval, moved ? std::optional(expected) : std::nullopt) << qPrintable(batch[i].path);
            EXPECT_EQ(changes[i].notes, moved ? std::vector<ClockNote>{} : std::vector{ClockNote::OtherCamera});
            // Correcting a wrong clock does not change the zone it ran in, so no offset tag is to
            // be rewritten.
            EXPECT_TRUE(changes[i].offsetSpans.empty());
        }
    }
    // An undated reference yields no interval for anyone: the list is empty, not a list of unmoved
    // photos.
    EXPECT_TRUE(ClockSync::referenceSync(batch[4], "2008:05:30 17:00:00", batch, false, &error).empty());
}

// Notes do not always mean that a photo stays put. NoOffsetTag and OffsetTagNotWritable accompany
// an interval here, while the NoOffsetTimeOriginal and NoDateTimeOriginal cases have none.
struct ZoneCase {
    const char* dateTimeOriginal;
    const char* offsetTag; // nullptr: the photo has no offset tags
    const char* from;      // nullptr: none given
    const char* to;
    std::optional<DateValues> interval;
    const char* offsetText;
    std::vector<ClockNote> notes;
};

TEST(ClockSync, ZoneChangeMovesByTheDifferenceOfTheOffsetsAtThePhotosDate)
{
    // The interval is the new offset minus the old one, both taken at the photo's moment: 20:00 at
    // +02:00 is 18:00 UTC, where Tokyo is at +09:00, so the clock moves by 7 hours. Two fixed
    // offsets give a difference even without a date, but a named zone needs one. A tag of blanks
    // and a colon counts as no tag.
    const ZoneCase cases[] = {
        {"2024:05:01 20:00:00", "+02:00", nullptr, "+09:00", DateValues{0, 0, 0, 7, 0, 0}, "+09:00", {}},
        {"2024:05:01 20:00:00", "+02:00", nullptr, "Asia/Tokyo", DateValues{0, 0, 0, 7, 0, 0}, "+09:00", {}},
        {"2024:05:01 20:00:00", "+05:30", nullptr, "+09:30", DateValues{0, 0, 0, 4, 0, 0}, "+09:30", {}},
        {"2024:05:01 20:00:00", "+09:30", nullptr, "+05:30", DateValues{0, 0, 0, -4, 0, 0}, "+05:30", {}},
        {"2024:05:01 20:00:00",
         nullptr,
         "Asia/Kolkata",
         "Australia/Darwin",
         DateValues{0, 0, 0, 4, 0, 0},
         nullptr,
         {ClockNote::NoOffsetTag}},
        // A given FROM wins over the tag.
        {"2024:05:01 20:00:00", "+02:00", "+01:00", "+00:00", DateValues{0, 0, 0, -1, 0, 0}, "+00:00", {}},
        // Summer in both, then the weeks when only the United States has summer time.
        {"2024:07:01 12:00:00",
         "+02:00",
         "Europe/Berlin",
         "America/New_York",
         DateValues{0, 0, 0, -6, 0, 0},
         "-04:00",
         {}},
        {"2024:03:20 12:00:00",
         "+01:00",
         "Europe/Berlin",
         "America/New_York",
         DateValues{0, 0, 0, -5, 0, 0},
         "-04:00",
         {}},
        // 02:30 twice in Berlin: the first, CEST; 00:30 UTC is 20:30 EDT.
        {"2024:10:27 02:30:00",
         "+02:00",
         "Europe/Berlin",
         "America/New_York",
         DateValues{0, 0, 0, -6, 0, 0},
         "-04:00",
         {}},
        // 02:30 skipped in Berlin: read with CET, 01:30 UTC.
        {"2024:03:31 02:30:00", "+01:00", "Europe/Berlin", "Z", DateValues{0, 0, 0, -1, 0, 0}, "+00:00", {}},
        // 05:30 UTC is 01:30 EDT, 06:30 UTC is 01:30 EST: TO is taken at the instant.
        {"2024:11:03 05:30:00", "+00:00", nullptr, "America/New_York", DateValues{0, 0, 0, -4, 0, 0}, "-04:00", {}},
        {"2024:11:03 06:30:00", "+00:00", nullptr, "America/New_York", DateValues{0, 0, 0, -5, 0, 0}, "-05:00", {}},
        {"2024:03:10 07:30:00", "+00:00", nullptr, "America/New_York", DateValues{0, 0, 0, -4, 0, 0}, "-04:00", {}},
        // Midnight and a month's end crossed.
        {"2024:02:29 22:00:00", "-05:00", nullptr, "+09:00", DateValues{0, 0, 0, 14, 0, 0}, "+09:00", {}},
        {"2024:05:01 20:00:00", nullptr, nullptr, "+09:00", std::nullopt, nullptr, {ClockNote::NoOffsetTimeOriginal}},
        {"2024:05:01 20:00:00", "   :  ", nullptr, "+09:00", std::nullopt, nullptr, {ClockNote::NoOffsetTimeOriginal}},
        {nullptr, "+02:00", nullptr, "+09:00", DateValues{0, 0, 0, 7, 0, 0}, "+09:00", {}},
        {nullptr, "+02:00", nullptr, "Asia/Tokyo", std::nullopt, nullptr, {ClockNote::NoDateTimeOriginal}},
        // Berlin before 1893 kept local mean time, +00:53:28: no "+HH:MM" for the tags.
        {"1890:06:01 12:00:00",
         "+00:00",
         nullptr,
         "Europe/Berlin",
         DateValues{0, 0, 0, 0, 53, 28},
         nullptr,
         {ClockNote::OffsetTagNotWritable}},
    };
    for (const ZoneCase& c : cases) {
        const std::optional<ZoneOffset> from = c.from ? ZoneOffset::fromText(c.from) : std::nullopt;
        const auto to = ZoneOffset::fromText(c.to);
        // A FROM that fails to parse would look just like one not given, and the case would
        // quietly fall back to the offset tag. The check stops the test before that can happen.
        ASSERT_TRUE(to && (from || !c.from)) << c.to;
        const PhotoClockChange change = ClockSync::zoneChange(testClockFacts("p.jpg", c.dateTimeOriginal, c.offsetTag),
                                                              from, *to);
        const char* label = c.dateTimeOriginal ? c.dateTimeOriginal : "(no date)";
        EXPECT_EQ(change.interval, c.interval) << label << " to " << c.to;
        // Without a writable offset the text is expected to be empty.
        EXPECT_EQ(change.offsetText, c.offsetText ? QString::fromLatin1(c.offsetText) : QString()) << label;
        EXPECT_EQ(change.notes, c.notes) << label << " to " << c.to;
    }
}
}

namespace {
// The reference moves to the moment, the other photo by the same +1:03:59,
// through the date writer the change engine saves with.
TEST(ClockSync, ReferenceSyncOfTwoPhotosReadBackByExiftool)
{
    // Works on copies because the writer changes the files in place.
    QTemporaryDir dir;
    const QString ref = dir.filePath("ref.jpg");
    const QString other = dir.filePath("other.jpg");
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Canon_40D.jpg"), ref));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_CORPUS_DIR "/jpg/Nikon_D70.jpg"), other));
    const auto refPhoto = ImageFile::fromPath(ref);
    const auto otherPhoto = ImageFile::fromPath(other);
    ASSERT_TRUE(refPhoto && otherPhoto);
    // The reference is passed twice, once as the source of the interval and once in the batch,
    // since only photos in the batch get a change. Its position there fixes the indexes used in
    // the loop below.
    const auto changes = ClockSync::referenceSync(
        PhotoClockFacts::ofPhoto(*refPhoto), "2008:05:30 17:00:00",
        {PhotoClockFacts::ofPhoto(*refPhoto), PhotoClockFacts::ofPhoto(*otherPhoto)}, false);
    ASSERT_EQ(changes.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const ImageFile& image = i == 0 ? *refPhoto : *otherPhoto;
        ASSERT_EQ(changes[i].interval, (DateValues{0, 0, 0, 1, 3, 59}));
        // All three dates are shifted from the values the image was loaded with, in the order
        // original, digitized, then DateTime.
        const DateStrings dates = {shiftedDateTimeString(image.originalDateTimeOriginalString(), *changes[i].interval),
                                   shiftedDateTimeString(image.originalDateTimeDigitizedString(), *changes[i].interval),
                                   shiftedDateTimeString(image.originalDateTimeString(), *changes[i].interval)};
        QString reason;
        ASSERT_EQ(DateWriter::writeDates(image, dates, DateWriter::Flush::Now, &reason), DateWriter::Result::Written)
            << qPrintable(reason);
    }
    // exiftool reads the files from disk, independently of the loaded images, so this shows what
    // was really saved. 15:56:01 + 1:03:59 is the requested moment.
    EXPECT_EQ(testExiftoolOutput({"-s3", "-DateTimeOriginal", ref}), QString("2008:05:30 17:00:00"));
    EXPECT_EQ(testExiftoolOutput({"-s3", "-DateTimeOriginal", other}),
              QString("2008:03:15 10:56:00")); // 09:52:01 + 1:03:59
}
}

namespace {
TEST(ClockNote, EveryNoteHasItsOwnText)
{
    // The list is written by hand: a note added to the enum is covered only once it is added here.
    const ClockNote notes[] = {ClockNote::NoOffsetTag,
                               ClockNote::OffsetTagNotWritable,
                               ClockNote::OtherCamera,
                               ClockNote::NoOffsetTimeOriginal,
                               ClockNote::NoDateTimeOriginal,
                               ClockNote::NoGpsTime,
                               ClockNote::NoZone,
                               ClockNote::NoGpsOfCamera,
                               ClockNote::OutOfRange};
    QStringList texts;
    for (ClockNote note : notes) {
        EXPECT_FALSE(clockNoteText(note).isEmpty()) << int(note);
        // Each text is compared with those gathered so far and appended afterwards; appending
        // first would make every note match itself.
        EXPECT_FALSE(texts.contains(clockNoteText(note))) << int(note);
        texts << clockNoteText(note);
    }
    // Fixes one full wording, which the command tests also look for after the photo's path.
    EXPECT_EQ(clockNoteText(ClockNote::OtherCamera), QString("Left alone: other camera."));
}
}
