// The timeline's lanes, time scale and axis, on real photo files.

#include "timeline/LaneOffset.h"
#include "timeline/TimeAxis.h"
#include "timeline/TimeScale.h"
#include "timeline/TimelineModel.h"
#include "timeline/TimelineTexts.h"

#include "changes/ElapsedInterval.h"
#include "TestQtPrinters.h"
#include "TestTimelinePhotos.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {

// Gives the seconds the model uses for a date text, so that expectations can be written as dates.
// The result is dereferenced unchecked, so the text must be a valid date.
qint64 at(const char* text)
{
    return *TimelineModel::secondsOfDateText(QString::fromLatin1(text));
}

// Collects photos written to a temporary folder and builds a model from them. Items keep the order
// of the photo() calls, so m_items[2] is the third photo made, whatever lane or mark it gets.
class TimelineModelTest : public ::testing::Test {
protected:
    std::shared_ptr<PhotoItem> photo(const QString& name, const TestTimelinePhoto& facts)
    {
        auto item = PhotoItem::fromPath(testWriteTimelinePhoto(m_dir.path(), name, facts));
        // EXPECT rather than ASSERT, as ASSERT can leave only a function that returns void.
        EXPECT_TRUE(item) << name.toStdString();
        m_items.push_back(item);
        return item;
    }
    // Builds a new model from the items collected so far; photos added later are not in it.
    TimelineModel model() const
    {
        TimelineModel model;
        model.setItems(m_items);
        return model;
    }
    // Declared before the items and so destroyed after them: the files exist as long as the
    // fixture holds its items.
    QTemporaryDir m_dir;
    MultiFileEngine::ItemList m_items;
};

TEST_F(TimelineModelTest, OneLanePerCameraBodyPhoneAndFolderInThatOrder)
{
    // Two bodies of the same model differ only in their serial numbers, and body 111 has photos in
    // both folders. The phone has no serial number, and the last three photos name no camera,
    // which leaves the folder to tell them apart.
    photo("a/1.jpg", {"Canon", "Canon EOS 40D", "111", "2024:05:01 10:00:05"});
    photo("a/2.jpg", {"Canon", "Canon EOS 40D", "222", "2024:05:01 10:00:01"});
    photo("b/3.jpg", {"Canon", "Canon EOS 40D", "111", "2024:05:01 09:00:00"});
    photo("a/4.jpg", {"Apple", "iPhone 12", "", "2024:05:01 11:00:00"});
    photo("a/5.jpg", {"", "", "", "2024:05:01 12:00:00"});
    photo("b/6.jpg", {"", "", "", "2024:05:01 12:00:00"});
    photo("b/7.jpg", {"", "", "", ""});
    const TimelineModel timeline = model();
    ASSERT_EQ(timeline.laneCount(), 5);
    const auto& lanes = timeline.lanes();
    EXPECT_EQ(lanes[0].camera, CameraIdentity("Canon", "Canon EOS 40D", "111"));
    EXPECT_EQ(lanes[1].camera, CameraIdentity("Canon", "Canon EOS 40D", "222"));
    EXPECT_EQ(lanes[2].kind, TimelineLane::Kind::Phone);
    EXPECT_EQ(lanes[3].kind, TimelineLane::Kind::Folder);
    EXPECT_EQ(lanes[4].kind, TimelineLane::Kind::Folder);
    EXPECT_NE(lanes[3].folder, lanes[4].folder);
    // Marks by time, whatever the folder; the undated photo is counted, not shown.
    ASSERT_EQ(lanes[0].marks.size(), 2u);
    EXPECT_EQ(lanes[0].marks[0].seconds, at("2024:05:01 09:00:00"));
    EXPECT_EQ(lanes[0].marks[1].seconds, at("2024:05:01 10:00:05"));
    EXPECT_EQ(lanes[4].undated, 1);
    // b/3.jpg was made third but is the earliest of its lane, at 09:00:00 before 10:00:05, so its
    // mark is number 0.
    EXPECT_EQ(timeline.laneOfItem(m_items[2].get()), 0);
    EXPECT_EQ(timeline.markOfItem(m_items[2].get()), 0);
    // The undated photo adds to its folder's count but has no mark, so asking for its lane gives
    // -1.
    EXPECT_EQ(timeline.laneOfItem(m_items[6].get()), -1);
    EXPECT_EQ(TimelineTexts::laneTitle(lanes[1]), QString("Canon EOS 40D (No. 222)"));
    EXPECT_TRUE(TimelineTexts::laneSummary(lanes[4]).endsWith(", 1 without date"));
}

TEST_F(TimelineModelTest, MoviesHaveLanesOfTheirOwn)
{
    // The movie is copied next to the photo, so both lie in the same folder and neither names a
    // camera in this test. The kind of file alone must separate them.
    const QString movie = m_dir.path() + "/clip.mov";
    ASSERT_TRUE(QFile::copy(QStringLiteral(CHS_FIXTURES_DIR "/containers/a.mov"), movie));
    m_items.push_back(PhotoItem::fromPath(movie));
    ASSERT_TRUE(m_items.back());
    photo("1.jpg", {"", "", "", "2024:05:01 12:00:00"});
    const TimelineModel timeline = model();
    ASSERT_EQ(timeline.laneCount(), 2);
    EXPECT_EQ(timeline.lanes()[0].kind, TimelineLane::Kind::Movie);
    EXPECT_EQ(timeline.lanes()[1].kind, TimelineLane::Kind::Folder);
}

TEST_F(TimelineModelTest, ZoneChangesAndGpsTimesOnTheWallClockOfThePhoto)
{
    // The moment of the GPS fix in UTC, to be compared with a camera clock that shows 10:01:03 at
    // +02:00.
    const qint64 gps = QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    photo("1.jpg", {"NIKON", "D70", "", "2024:05:01 10:01:03", "+02:00", gps});
    photo("2.jpg", {"NIKON", "D70", "", "2024:05:02 10:00:00", "+02:00"});
    photo("3.jpg", {"NIKON", "D70", "", "2024:05:03 18:00:00", "+09:00"});
    const TimelineModel timeline = model();
    const TimelineLane& lane = timeline.lanes().at(0);
    // Three photos give two entries: the first photo's zone opens the list, the second repeats
    // +02:00 and adds nothing, and the third brings +09:00.
    ASSERT_EQ(lane.zoneChanges.size(), 2u);
    EXPECT_EQ(lane.zoneChanges[1].offsetText, QString("+09:00"));
    EXPECT_EQ(lane.zoneChanges[1].seconds, at("2024:05:03 18:00:00"));
    EXPECT_EQ(TimelineTexts::zoneChanges(lane), QString("Zones +02:00 \u2192 +09:00"));
    ASSERT_TRUE(lane.marks[0].gpsSeconds);
    // 08:00 UTC is 10:00 at +02:00: this clock is 1 min 3 s fast.
    EXPECT_EQ(lane.marks[0].seconds - *lane.marks[0].gpsSeconds, 63);
    // A photo without GPS data has no GPS time, rather than a zero or the time of its neighbour.
    EXPECT_FALSE(lane.marks[1].gpsSeconds);
}

TEST_F(TimelineModelTest, ShiftChangeMovesEveryPhotoOfTheLaneWhateverItsEditFlag)
{
    photo("1.jpg", {"Canon", "EOS", "", "2024:05:01 10:00:00"});
    photo("2.jpg", {"Canon", "EOS", "", "2024:05:01 11:00:00"});
    photo("3.jpg", {"Sony", "A7", "", "2024:05:01 10:30:00"});
    // With the edit flag off on all items, a change that went by the flag would be empty.
    for (const auto& item : m_items)
        item->setEdit(false);
    MultiFileEngine engine;
    engine.setItems(m_items);
    TimelineModel timeline = model();
    // Setting the shift affects the times shown. The dates in the photos wait for the batch change
    // below.
    timeline.setShift(0, -3800);
    EXPECT_EQ(timeline.shownSeconds(0, 0), at("2024:05:01 10:00:00") - 3800);
    const BatchChange change = timeline.shiftChange(engine, 0, -3800, Dates::AllTargets, "Shift");
    // The two Canon photos, without the Sony in the other lane. The shift of -3800 s is 1 h 3 min
    // 20 s back, so 10:00:00 becomes 08:56:40.
    EXPECT_EQ(change.newSet.size(), 2u);
    engine.applyBatchChange(change);
    EXPECT_EQ(m_items[0]->dateTimeOriginalString(), QString("2024:05:01 08:56:40"));
    EXPECT_EQ(m_items[1]->dateTimeOriginalString(), QString("2024:05:01 09:56:40"));
    EXPECT_EQ(m_items[2]->dateTimeOriginalString(), QString("2024:05:01 10:30:00"));
    // A shift of zero, or a lane number that does not exist (there are two lanes here), gives an
    // empty change instead of one that does nothing.
    EXPECT_TRUE(timeline.shiftChange(engine, 0, 0, Dates::AllTargets, "Shift").isEmpty());
    EXPECT_TRUE(timeline.shiftChange(engine, 7, 60, Dates::AllTargets, "Shift").isEmpty());
}

TEST(TimeScale, MapsBothWaysAndFoldsLongGaps)
{
    TimeScale scale;
    // The gaps are 600 s, 600 s, three days and 600 s. With a smallest gap of six hours, only the
    // three days are folded.
    const std::vector<qint64> times = {0, 600, 1200, 1200 + 86400 * 3, 1800 + 86400 * 3};
    const auto folds = TimeScale::gapsOf(times, 6 * 3600);
    ASSERT_EQ(folds.size(), 1u);
    scale.setFolds(folds, 20);
    scale.setView(0, 10); // 10 s a pixel
    // No fold comes before this time, so 600 s at 10 s a pixel are simply 60 pixels.
    EXPECT_DOUBLE_EQ(scale.xOf(600), 60);
    // Three days are drawn 20 pixels wide.
    EXPECT_DOUBLE_EQ(scale.xOf(1200 + 86400 * 3) - scale.xOf(1200), 20);
    // 50000 lies inside the fold, which runs from 1200 to 260400. Even there the way from time to
    // pixel and back has to meet the same time.
    for (const double t : {0.0, 900.0, 50000.0, 1200.0 + 86400 * 3, 1500.0 + 86400 * 3})
        EXPECT_NEAR(scale.secondsAt(scale.xOf(t)), t, 1e-6) << t;
    // A gap narrower than a fold at this zoom keeps its own width.
    scale.setView(0, 86400);
    // At a day a pixel the gap needs 3 pixels, less than the 20 of a fold, so folding would widen
    // it.
    EXPECT_NEAR(scale.xOf(1200 + 86400 * 3) - scale.xOf(1200), 3, 1e-9);
    // The view covers a segment, the fold, a segment.
    scale.setView(0, 10);
    const auto segments = scale.visibleSegments(1000);
    // The fold is no segment itself. The first ends at 1200 s, which is pixel 120, and 20 pixels
    // of fold later the second starts at 140.
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_DOUBLE_EQ(segments[0].toSeconds, 1200);
    EXPECT_DOUBLE_EQ(segments[1].fromX, 140);
}

TEST(TimeScale, ZoomKeepsTheTimeUnderThePointerAndStaysInItsLimits)
{
    TimeScale scale;
    scale.setView(1000, 2);
    // The time at pixel 300 is 1000 + 300 * 2 = 1600 s.
    const double anchor = scale.secondsAt(300);
    // A factor above 1 zooms in by dividing the seconds per pixel: 2 / 4 = 0.5.
    scale.zoom(4, 300);
    EXPECT_NEAR(scale.secondsAt(300), anchor, 1e-6);
    EXPECT_DOUBLE_EQ(scale.secondsPerPixel(), 0.5);
    // Factors far beyond the range end exactly at the limit: a huge one at the fewest seconds per
    // pixel, a tiny one at the most.
    scale.zoom(1e9, 0);
    EXPECT_DOUBLE_EQ(scale.secondsPerPixel(), TimeScale::minSecondsPerPixel);
    scale.zoom(1e-12, 0);
    EXPECT_DOUBLE_EQ(scale.secondsPerPixel(), TimeScale::maxSecondsPerPixel);
    // The scale is at its limit after the zooms, so the view is set anew. Panning by 50 pixels at
    // 2 s each then moves the start by 100 s.
    scale.setView(1000, 2);
    scale.pan(50);
    EXPECT_DOUBLE_EQ(scale.start(), 1100);
    // Fitting leaves 24 pixels free on both sides: 1048 - 48 = 1000 pixels for the 3600 s.
    scale.fit(0, 3600, 1048);
    EXPECT_NEAR(scale.xOf(0), 24, 1e-6);
    EXPECT_NEAR(scale.xOf(3600), 1024, 1e-6);
}

TEST(TimeAxis, StepsFromYearsToSeconds)
{
    struct Case {
        double secondsPerPixel;
        qint64 seconds;
        int months;
    } cases[] = {{0.02, 2, 0}, {0.1, 10, 0}, {1, 120, 0}, {30, 3600, 0}, {1000, 86400 * 2, 0},
                 {20000, 0, 1}, {200000, 0, 12}, {2e6, 0, 120}};
    // The step is one whose ticks are at least 90 pixels apart. At 1 s a pixel that is 90 s,
    // rounded up to 120. At 1000 it is 90000 s, just over a day, so two days. Longer steps count
    // months, whose length varies, and leave the seconds at 0.
    for (const Case& c : cases) {
        const TimeAxis::Step step = TimeAxis::stepFor(c.secondsPerPixel, 90);
        EXPECT_EQ(step.seconds, c.seconds) << c.secondsPerPixel;
        EXPECT_EQ(step.months, c.months) << c.secondsPerPixel;
    }
}

TEST(TimeAxis, LabelsInTheUsersLocale)
{
    const qint64 afternoon = at("2024:05:01 13:05:00");
    const TimeAxis::Step minutes{300, 0}, seconds{5, 0};
    EXPECT_EQ(TimeAxis::label(afternoon, minutes, false, QLocale("de_DE")), QString("13:05"));
    EXPECT_EQ(TimeAxis::label(afternoon, seconds, false, QLocale("de_DE")), QString("13:05:00"));
    // Only the beginning is compared, so what the locale puts after the digits is left open.
    EXPECT_TRUE(TimeAxis::label(afternoon, minutes, false, QLocale("en_US")).startsWith("1:05"));
    EXPECT_TRUE(TimeAxis::label(afternoon, seconds, false, QLocale("en_US")).startsWith("1:05:00"));
    // A tick at midnight names the day.
    const qint64 midnight = at("2024:05:02 00:00:00");
    EXPECT_EQ(TimeAxis::label(midnight, minutes, true, QLocale("de_DE")), QLocale("de_DE").toString(QDate(2024, 5, 2), QLocale::ShortFormat));
    // With a step of twelve months the label is the bare year, whatever the day and the language.
    EXPECT_EQ(TimeAxis::label(midnight, {0, 12}, false, QLocale("ja_JP")), QString("2024"));

    TimeScale scale;
    scale.setView(double(at("2024:05:01 23:00:00")), 30); // 90 px: an hour
    const auto ticks = TimeAxis::ticks(scale, 400, QLocale("de_DE"));
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks[0].seconds, at("2024:05:01 23:00:00"));
    EXPECT_TRUE(ticks[1].major);
    // At 30 s a pixel the hour to midnight is 120 pixels wide, and the tick there is major because
    // a new day begins.
    EXPECT_DOUBLE_EQ(ticks[1].x, 120);

    // After a fold the first tick names its day, as midnight is folded away.
    const qint64 evening = at("2024:05:01 19:00:00"), morning = at("2024:05:02 09:00:00");
    scale.setFolds({{evening, morning}});
    scale.setView(double(at("2024:05:01 17:00:00")), 60);
    const QLocale de("de_DE");
    const auto folded = TimeAxis::ticks(scale, 800, de);
    // The fold hides the hours from 19:00 to 09:00, so the first tick later than the evening is
    // the first one after the fold.
    const auto next = std::find_if(folded.begin(), folded.end(), [&](const auto& t) { return t.seconds > evening; });
    ASSERT_NE(next, folded.end());
    EXPECT_TRUE(next->major);
    EXPECT_TRUE(next->label.startsWith(de.toString(QDate(2024, 5, 2), QLocale::ShortFormat))) << next->label.toStdString();
    // The day is named once; the tick that follows is an ordinary one again.
    EXPECT_FALSE(std::next(next)->major);
}

TEST(TimeAxis, YearTicksGoOnPastTheYearOne)
{
    TimeScale scale;
    const qint64 yearTwo = QDateTime(QDate(2, 1, 1), QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // The view starts four years of 366 days before the year 2, and so before the year 1, where
    // QDate has no year 0. Its 1000 pixels span ten such years, enough for ticks on both sides.
    scale.setView(double(yearTwo) - 86400.0 * 366 * 4, 86400.0 * 366 / 100); // a year in 100 pixels
    const auto ticks = TimeAxis::ticks(scale, 1000, QLocale("en_US"), 90);
    const auto two = std::find_if(ticks.begin(), ticks.end(), [&](const auto& t) { return t.seconds == yearTwo; });
    ASSERT_NE(two, ticks.end());
    EXPECT_EQ(two->label, QString("2"));
    // Finding the year 2 is not enough: the ticks have to go on to the right of it.
    EXPECT_GT(ticks.back().seconds, yearTwo);
}

TEST(TimeAxis, NightsFromEightToSix)
{
    // From noon to noon there is one whole night, given as its start and end. The span from 07:00
    // to 19:00 below lies between two nights and yields none.
    const auto nights = TimeAxis::nights(at("2024:05:01 12:00:00"), at("2024:05:02 12:00:00"));
    ASSERT_EQ(nights.size(), 1u);
    EXPECT_EQ(nights[0].first, at("2024:05:01 20:00:00"));
    EXPECT_EQ(nights[0].second, at("2024:05:02 06:00:00"));
    EXPECT_EQ(TimeAxis::nights(at("2024:05:01 07:00:00"), at("2024:05:01 19:00:00")).size(), 0u);
}

TEST(LaneOffset, ReadsWhatTheUserTypes)
{
    // One part means seconds, two mean minutes and seconds, three add hours: 1:03:20 is 3600 + 180
    // + 20 = 3800. The typographic minus U+2212 counts as a minus, and spaces around the text are
    // dropped. Seconds after a colon must stay below 60, while a lone 90 is accepted.
    struct Case {
        const char* text;
        std::optional<qint64> seconds;
    } cases[] = {{"+1:03:20", 3800}, {"-1:03:20", -3800}, {"\u22121:03:20", -3800}, {"5:30", 330},
                 {"90", 90}, {" -0:00:01 ", -1}, {"1:60", std::nullopt}, {"abc", std::nullopt},
                 {"", std::nullopt}, {"1:2:3:4", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(LaneOffset::parse(QString::fromUtf8(c.text)), c.seconds) << c.text;
    EXPECT_EQ(LaneOffset::text(-3800), QString("-1:03:20"));
    // Snapping goes to the nearest multiple of the step, also below zero: 89.6 / 60 is about 1.49
    // and gives 60, and -1850 / 3600 is about -0.51 and gives -3600.
    EXPECT_EQ(LaneOffset::snap(89.6, 60), 60);
    EXPECT_EQ(LaneOffset::snap(-1850, 3600), -3600);
    EXPECT_EQ(LaneOffset::snap(3.4, 1), 3);
}

} // namespace
