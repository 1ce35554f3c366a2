/*
 * Drives the engine for a single photo through edits, undo, saving and restoring, on small JPEG
 * files written for each test. Edits come in through a date picker or as an interval applied to a
 * mask of dates, and land as steps on an undo stack that the fixture shares with the engine. The
 * results are read as a list of original, digitized and edited date, and after a save also from
 * the bytes of the file. Dates that are absent or malformed get tests of their own, since a shift
 * must leave them as they are.
 */
#include "engines/SingleFileEngine.h"
#include "engines/UndoStack.h"

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Also builds dates outside the legal range, such as year 0 or 10000, which the tests need to see
// refused by the engine and not here.
Date utc(qint64 y, qint64 m, qint64 d, qint64 hour = 0, qint64 minute = 0, qint64 second = 0)
{
    return Date::fromFields(y, m, d, hour, minute, second, ZoneOffset::gmt()).value();
}

// One text per date slot, in the order original, digitized, edited, with a dash for a date the
// photo lacks, so a whole state compares in one assertion.
QStringList texts(const DateTimes& dates)
{
    QStringList list;
    for (const auto& date : dates)
        list << (date ? date->tiffString() : QStringLiteral("-"));
    return list;
}

// The engine gets a pointer to the undo stack of the fixture. Tests hold the engine in a local
// variable, so it is gone before the stack is destroyed.
class SingleFileEngineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path;
    UndoStack undoStack;

    // An empty string leaves that date out of the photo. Each call overwrites one.jpg and sets
    // path, so a test works with one photo at a time.
    std::unique_ptr<SingleFileEngine> open(const std::string& o, const std::string& d, const std::string& e)
    {
        path = testWriteFile(dir.path(), "one.jpg", testDatedJPEG(o, d, e));
        auto photo = ImageFile::fromPath(path);
        // Not a fatal assertion, because those can only be used in functions that return void.
        EXPECT_TRUE(photo);
        return std::make_unique<SingleFileEngine>(photo, &undoStack);
    }
};

struct PickerCase {
    int picker;
    bool linked;
    QStringList after;
};

TEST_F(SingleFileEngineTest, APickerChangesItsDateOrWithTheLinkEveryDateThePhotoHas)
{
    const auto engine = open("2024:01:31 10:00:00", "", "2024:02:01 10:00:00");
    const QStringList asRead = {"2024:01:31 10:00:00", "-", "2024:02:01 10:00:00"};
    ASSERT_EQ(texts(engine->currentDates()), asRead);
    // The photo has no digitized date. With the link, the picked value goes to the original and
    // the edited date, but the missing one stays missing.
    const PickerCase cases[] = {
        {Dates::Edited, false, {"2024:01:31 10:00:00", "-", "2020:05:05 05:05:05"}},
        {Dates::Edited, true, {"2020:05:05 05:05:05", "-", "2020:05:05 05:05:05"}},
        {Dates::Original, false, {"2020:05:05 05:05:05", "-", "2024:02:01 10:00:00"}},
    };
    for (const PickerCase& c : cases) {
        ASSERT_TRUE(engine->datePickerValueDidChange(c.picker, utc(2020, 5, 5, 5, 5, 5), c.linked));
        EXPECT_EQ(texts(engine->currentDates()), c.after);
        EXPECT_TRUE(engine->hasEditedFile());
        // Undo, redo and undo again bring the photo back to the dates as read, which the next case
        // starts from.
        undoStack.undo();
        EXPECT_EQ(texts(engine->currentDates()), asRead);
        EXPECT_FALSE(engine->hasEditedFile());
        undoStack.redo();
        EXPECT_EQ(texts(engine->currentDates()), c.after);
        undoStack.undo();
    }
    // No step for a value the date already has or a date outside the legal
    // range.
    EXPECT_FALSE(engine->datePickerValueDidChange(Dates::Edited, utc(2024, 2, 1, 10), false));
    EXPECT_FALSE(engine->datePickerValueDidChange(Dates::Edited, utc(10000, 1, 1), true));
    EXPECT_FALSE(engine->datePickerValueDidChange(Dates::Edited, utc(0, 12, 31), true));
    // The index, not the count, is checked: the last undone step can still be redone and remains
    // on the stack, while a refused change must not move the position.
    EXPECT_EQ(undoStack.index(), 0);
    EXPECT_EQ(texts(engine->currentDates()), asRead);
    // A date the photo lacks gets the value typed for it, as a step: the save
    // adds it.
    ASSERT_TRUE(engine->datePickerValueDidChange(Dates::Digitized, utc(2020, 5, 5), false));
    EXPECT_EQ(texts(engine->currentDates()), (QStringList{asRead[0], "2020:05:05 00:00:00", asRead[2]}));
    EXPECT_TRUE(engine->hasEditedFile());
    EXPECT_EQ(engine->changedStrings()[Dates::Digitized], "2020:05:05 00:00:00");
    undoStack.undo();
    EXPECT_EQ(texts(engine->currentDates()), asRead);
    EXPECT_FALSE(engine->hasEditedFile());
}

// The amounts are never negative; forward chooses between adding and subtracting. In the mask, 1
// stands for the original, 2 for the digitized and 4 for the edited date, so 3 means the first two
// and 7 all of them.
struct IntervalCase {
    int32_t y, mo, d, h, mi, s;
    bool forward;
    int mask;
    bool changes;
    QStringList after;
};

TEST_F(SingleFileEngineTest, TheIntervalShiftsTheChosenDatesWithinTheLegalRange)
{
    const auto engine = open("2024:01:31 10:00:00", "0001:01:01 00:00:00", "9999:12:31 23:59:59");
    const QStringList asRead = {"2024:01:31 10:00:00", "0001:01:01 00:00:00", "9999:12:31 23:59:59"};
    // One month after January 31 is clamped to February 29, as 2024 is a leap year. Going back
    // 2025 years from 2024 leaves the range. One day back with mask 3 would suit the original, but
    // the digitized date already sits at the lower limit, so neither is changed: a shift applies
    // to all chosen dates or to none. Zero amounts and an empty mask make no step.
    const IntervalCase cases[] = {
        {0, 1, 0, 0, 0, 0, true, 1, true, {"2024:02:29 10:00:00", "0001:01:01 00:00:00", "9999:12:31 23:59:59"}},
        {2025, 0, 0, 0, 0, 0, false, 1, false, asRead},
        {0, 0, 1, 0, 0, 0, false, 3, false, asRead},
        {0, 0, 0, 0, 0, 1, true, 4, false, asRead},
        {0, 0, 0, 0, 0, 1, false, 4, true, {"2024:01:31 10:00:00", "0001:01:01 00:00:00", "9999:12:31 23:59:58"}},
        {0, 0, 0, 0, 0, 0, true, 7, false, asRead},
        {0, 0, 0, 1, 0, 0, true, 0, false, asRead},
    };
    for (const IntervalCase& c : cases) {
        EXPECT_EQ(engine->changeDateWithYears({c.y, c.mo, c.d, c.h, c.mi, c.s}, c.forward, c.mask), c.changes);
        EXPECT_EQ(texts(engine->currentDates()), c.after);
        // A refused interval leaves no step behind, so there is nothing to take back.
        if (c.changes)
            undoStack.undo();
        EXPECT_EQ(texts(engine->currentDates()), asRead);
    }
}

TEST_F(SingleFileEngineTest, RestoreGoesBackToTheLastSaveAndCannotBeUndone)
{
    const auto engine = open("2024:01:31 10:00:00", "2024:01:31 10:00:00", "");
    // Mask 1 moves the original alone, from January 31 to February 1; the digitized date keeps its
    // day and shows below that restoring does not touch it.
    ASSERT_TRUE(engine->changeDateWithYears(DateValues{0, 0, 1, 0, 0, 0}, true, 1));
    QString reason;
    ASSERT_TRUE(engine->saveFile(&reason)) << qPrintable(reason);
    // Saving empties the stack, and the saved dates become the state that restore returns to.
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(engine->hasEditedFile());
    EXPECT_EQ(engine->imageFile()->originalDateTimeOriginalString(), "2024:02:01 10:00:00");

    // Linked, so both dates of the photo change and restore has to bring back two of them.
    ASSERT_TRUE(engine->datePickerValueDidChange(Dates::Original, utc(1999, 1, 1), true));
    engine->restore();
    EXPECT_EQ(texts(engine->currentDates()), QStringList({"2024:02:01 10:00:00", "2024:01:31 10:00:00", "-"}));
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(engine->hasEditedFile());
}

TEST_F(SingleFileEngineTest, ASaveWritesOnlyTheDatesThePhotoHas)
{
    const auto engine = open("2024:01:31 10:00:00", "", "2024:01:31 11:00:00");
    const QByteArray before = testReadFile(path);
    // Mask 7 includes the digitized date, which this photo lacks; the shift must not create it.
    ASSERT_TRUE(engine->changeDateWithYears(DateValues{0, 0, 0, 0, 0, 30}, true, 7));
    QString reason;
    ASSERT_TRUE(engine->saveFile(&reason)) << qPrintable(reason);
    const QByteArray after = testReadFile(path);
    const qsizetype original = testPositionOf(before, "2024:01:31 10:00:00");
    const qsizetype edited = testPositionOf(before, "2024:01:31 11:00:00");
    // Thirty seconds turn 10:00:00 into 10:00:30, and the tens of seconds are the character at
    // offset 17 of the 19. Just one byte per date may differ. Minimum and maximum put the
    // positions in ascending order whichever date comes first in the file.
    EXPECT_EQ(testDifferingBytes(before, after),
              std::vector<qsizetype>({std::min(original, edited) + 17, std::max(original, edited) + 17}));
    EXPECT_EQ(after.mid(original, 19), "2024:01:31 10:00:30");
}

TEST_F(SingleFileEngineTest, AFailedSaveKeepsTheDocumentEdited)
{
    const auto engine = open("2024:01:31 10:00:00", "", "");
    ASSERT_TRUE(engine->changeDateWithYears(DateValues{1, 0, 0, 0, 0, 0}, true, 7));
    // With the photo gone the save has to fail, and it must neither create the file anew nor drop
    // the pending step.
    ASSERT_TRUE(QFile::remove(path));
    // Starts with a text so that the check below proves the engine cleared it.
    QString reason = "untouched";
    EXPECT_FALSE(engine->saveFile(&reason));
    EXPECT_TRUE(reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(engine->hasEditedFile());
    EXPECT_EQ(undoStack.count(), 1);
}
}

namespace {
// Dates in a photo that are no real dates, with the two real ones beside them.
struct UnrealDateCase {
    const char* digitized;
    bool absent; // counts as no date at all (a clock never set)
};

// A zero month or day counts as a clock never set. February 30, second 61 and a misplaced colon
// are malformed: something is there, but it is no date. Each text is 19 characters long, like a
// real date.
const UnrealDateCase unrealDates[] = {
    {"0000:00:00 00:00:00", true},  {"2008:00:06 10:00:00", true},  {"2008:02:30 10:00:00", false},
    {"2008:05:30 15:56:61", false}, {"2023:10:06 22253:51", false},
};
}

TEST_F(SingleFileEngineTest, ADateThatIsNoRealDateIsNeverRewrittenBehindTheUsersBack)
{
    for (const UnrealDateCase& c : unrealDates) {
        SCOPED_TRACE(c.digitized);
        const auto engine = open("2008:05:30 15:56:01", c.digitized, "2008:07:31 10:38:11");
        EXPECT_EQ(engine->hasDate(Dates::Digitized), !c.absent);
        EXPECT_EQ(engine->isMalformedDate(Dates::Digitized), !c.absent);
        EXPECT_FALSE(engine->hasEditedFile());
        const QByteArray before = testReadFile(path);
        const qsizetype at = testPositionOf(before, c.digitized);

        int skipped = -1;
        // The shift succeeds for the two real dates even though the third cannot be moved.
        ASSERT_TRUE(engine->changeDateWithYears(DateValues{0, 0, 0, 1, 0, 0}, true, Dates::AllTargets, &skipped));
        // This is a mask, not a count: 2 is the bit of the digitized date. An absent date is not
        // reported as skipped.
        EXPECT_EQ(skipped, c.absent ? 0 : 2);
        QString reason;
        ASSERT_TRUE(engine->saveFile(&reason)) << qPrintable(reason);
        const QByteArray after = testReadFile(path);
        EXPECT_EQ(after.mid(at, 19), c.digitized);
        EXPECT_TRUE(after.contains("2008:05:30 16:56:01"));
        EXPECT_TRUE(after.contains("2008:07:31 11:38:11"));
        EXPECT_FALSE(engine->hasEditedFile());
        // The stack outlives the engine of this pass, so it is emptied before the next photo is
        // opened.
        undoStack.clear();
    }
}

TEST_F(SingleFileEngineTest, ADamagedDateSetExplicitlyIsReplaced)
{
    const auto engine = open("2008:05:30 15:56:01", "2023:10:06 22253:51", "");
    // Shifting leaves a malformed date alone, but a value picked for it replaces the damaged text,
    // on the screen and in the saved file.
    ASSERT_TRUE(engine->datePickerValueDidChange(Dates::Digitized, utc(2023, 10, 6, 22, 25, 51), false));
    EXPECT_FALSE(engine->isMalformedDate(Dates::Digitized));
    EXPECT_TRUE(engine->hasEditedFile());
    QString reason;
    ASSERT_TRUE(engine->saveFile(&reason)) << qPrintable(reason);
    EXPECT_TRUE(testReadFile(path).contains("2023:10:06 22:25:51"));
    EXPECT_FALSE(testReadFile(path).contains("2008:05:30 15:56:02"));
}
