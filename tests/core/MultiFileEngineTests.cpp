/*
 * Runs the editing engine on small JPEG photos written to a temporary folder and compares the
 * three date texts of each photo with literals. Photos are added to the engine's list, changed by
 * a shift, a set time, a typed date, a paste or a restore, and read back as texts. Changes land on
 * one undo stack shared through the fixture, and the tables of editing cases undo their step so
 * that the next case starts from the photos as read. Tests that save call afterSaving() before
 * they edit on; from then on the saved dates are the starting point.
 */
#include "engines/MultiFileEngine.h"
#include "engines/UndoStack.h"
#include "saving/DateWriter.h"
#include "saving/SaveWorker.h"

#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
using Strings = std::array<const char*, 3>; // "" for an absent date

// The engine is given a pointer to the undo stack, so the stack is declared first: it is built
// before the engine and destroyed after it.
class MultiFileEngineTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UndoStack undoStack;
    MultiFileEngine engine{&undoStack};

    // Writes a photo with the given dates, reads it as an item and appends it. setItems() takes a
    // whole list, so the present one is copied and extended. The engine and the test share the
    // returned item, so its dates can be checked directly after a change.
    std::shared_ptr<PhotoItem> add(const char* name, const Strings& dates)
    {
        const QString path = testWriteFile(dir.path(), name, testDatedJPEG(dates[0], dates[1], dates[2]));
        auto item = PhotoItem::fromPath(path);
        // ASSERT_TRUE needs a function that returns void, so a photo that can't be read is
        // reported here without ending the test.
        EXPECT_TRUE(item) << name;
        auto items = engine.items();
        items.push_back(item);
        engine.setItems(items);
        return item;
    }

    static DateStrings strings(const Strings& dates)
    {
        // An absent date is a null QString in an item's texts, so "" becomes one here.
        DateStrings s;
        for (int i = 0; i < 3; ++i)
            s[size_t(i)] = *dates[size_t(i)] ? QString::fromLatin1(dates[size_t(i)]) : QString();
        return s;
    }

    std::vector<DateStrings> allStrings() const
    {
        std::vector<DateStrings> all;
        for (const auto& item : engine.items())
            all.push_back(item->dateStrings());
        return all;
    }
};

struct StateCase {
    const char* what;
    ActionMode mode;
    DateValues fields;
    // Bit 0 targets the original date, bit 1 the digitized and bit 2 the edited one: 7 is all
    // three, 3 the first two.
    int mask;
    // An illegal state turns Apply off. Beep and warning are kept for a result outside the range;
    // a shift by nothing, an impossible date or an empty field is illegal without them.
    bool illegal, beep, warning;
    bool complete = true; // no field left empty
};

TEST_F(MultiFileEngineTest, PanelStateFollowsTheLegalRangeOfEveryEditTarget)
{
    // The first photo has a date on the first legal day, the second one a second short of the last
    // legal second, so a day back or two seconds forward leaves the range. The third lies on the
    // very end but has its edit flag off; if it counted, the legal case of one second forward
    // would fail.
    add("early.jpg", {"0001:01:01 00:00:00", "2000:01:01 00:00:00", "2000:01:01 00:00:00"});
    add("late.jpg", {"2000:01:01 00:00:00", "2000:01:01 00:00:00", "9999:12:31 23:59:58"});
    const auto off = add("off.jpg", {"9999:12:31 23:59:59", "", ""});
    off->setEdit(false);
    // Leaving the first date out of the mask (6) makes a day back legal. The rows with an empty
    // field show that the range is still judged: the two-second shift warns although the empty
    // field alone keeps Apply off.
    const StateCase cases[] = {
        {"all fields zero", ActionMode::Forward, {}, 7, true, false, false},
        {"one day before the first day", ActionMode::Backward, {0, 0, 1, 0, 0, 0}, 7, true, true, true},
        {"the first day not targeted", ActionMode::Backward, {0, 0, 1, 0, 0, 0}, 6, false, false, false},
        {"ending exactly on the last second", ActionMode::Forward, {0, 0, 0, 0, 0, 1}, 7, false, false, false},
        {"one second past the last", ActionMode::Forward, {0, 0, 0, 0, 0, 2}, 7, true, true, true},
        {"past the end only in an unchecked date", ActionMode::Forward, {0, 0, 0, 0, 0, 2}, 3, false, false, false},
        {"the whole range back", ActionMode::Backward, {9999, 0, 0, 0, 0, 0}, 4, true, true, true},
        {"set a real date", ActionMode::SetTime, {2024, 2, 29, 0, 0, 0}, 7, false, false, false},
        {"set 29 February of a common year", ActionMode::SetTime, {2023, 2, 29, 0, 0, 0}, 7, true, false, false},
        {"a field empty, the rest legal", ActionMode::Forward, {0, 0, 0, 0, 0, 1}, 7, true, false, false, false},
        {"a field empty, the rest past the end", ActionMode::Forward, {0, 0, 0, 0, 0, 2}, 7, true, true, true, false},
        {"a field empty, nothing typed", ActionMode::Forward, {}, 7, true, false, false, false},
        {"a field of a real date empty", ActionMode::SetTime, {2024, 2, 29, 0, 0, 0}, 7, true, false, false, false},
    };
    for (const StateCase& c : cases) {
        const ApplyState state = engine.checkDateChanged(c.mode, c.fields, c.mask, c.complete);
        EXPECT_EQ(state.illegal, c.illegal) << c.what;
        EXPECT_EQ(state.applyEnabled, !c.illegal) << c.what;
        EXPECT_EQ(state.beep, c.beep) << c.what;
        EXPECT_EQ(state.warningVisible, c.warning) << c.what;
    }
}

struct ApplyCase {
    ActionMode mode;
    DateValues fields;
    int mask;
    const char* actionName;
    Strings first, second; // what the two edit targets become
};

TEST_F(MultiFileEngineTest, ApplyChangesEveryTargetAsOneStepThatUndoesAndRedoes)
{
    add("a.jpg", {"2024:01:31 10:00:00", "2024:01:31 10:00:00", "2024:02:29 00:00:00"});
    add("b.jpg", {"2023:12:31 23:00:00", "", "2023:12:31 23:30:00"});
    const auto off = add("c.jpg", {"2020:01:01 00:00:00", "2020:01:01 00:00:00", "2020:01:01 00:00:00"});
    off->setEdit(false);
    // In the first case a month from 2024:01:31 10:00:00 is cut to 29 February, and the hour makes
    // it 11:00. From 2023:12:31 23:00:00 the month gives 2024:01:31 23:00:00, and the hour carries
    // it into 1 February. A year back from 2024:02:29 ends on 28 February.
    const ApplyCase cases[] = {
        {ActionMode::Forward,
         {0, 1, 0, 1, 0, 0},
         7,
         "Forward",
         {"2024:02:29 11:00:00", "2024:02:29 11:00:00", "2024:03:29 01:00:00"},
         {"2024:02:01 00:00:00", "", "2024:02:01 00:30:00"}},
        {ActionMode::Backward,
         {1, 0, 0, 0, 0, 0},
         4,
         "Backward",
         {"2024:01:31 10:00:00", "2024:01:31 10:00:00", "2023:02:28 00:00:00"},
         {"2023:12:31 23:00:00", "", "2022:12:31 23:30:00"}},
        {ActionMode::SetTime,
         {2024, 2, 29, 0, 0, 0},
         3,
         "Set Time 2024:02:29 00:00:00",
         {"2024:02:29 00:00:00", "2024:02:29 00:00:00", "2024:02:29 00:00:00"},
         {"2024:02:29 00:00:00", "", "2023:12:31 23:30:00"}},
    };
    for (const ApplyCase& c : cases) {
        const auto before = allStrings();
        int changed = 0;
        // Two photos change, yet one apply must send the signal once.
        const auto connection = QObject::connect(&engine, &MultiFileEngine::datesDidChange, [&] { ++changed; });
        ASSERT_TRUE(engine.applyToAllFiles(c.mode, c.fields, c.mask)) << c.actionName;
        // The lambda refers to a counter local to this pass, so the connection must not outlive
        // it. Undo and redo below aren't counted.
        QObject::disconnect(connection);
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(undoStack.undoText(), c.actionName);
        auto after = allStrings();
        EXPECT_EQ(after[0], strings(c.first)) << c.actionName;
        EXPECT_EQ(after[1], strings(c.second)) << c.actionName;
        EXPECT_EQ(after[2], before[2]) << "an item whose edit flag is off changed";

        undoStack.undo();
        EXPECT_EQ(allStrings(), before) << c.actionName;
        EXPECT_EQ(undoStack.redoText(), c.actionName);
        undoStack.redo();
        EXPECT_EQ(allStrings(), after) << c.actionName;
        undoStack.undo(); // the next case starts from the photos as read
    }
    EXPECT_FALSE(engine.hasEditedFile());
}

TEST_F(MultiFileEngineTest, ADateThatWouldLeaveTheRangeKeepsItsValueWhileTheOthersChange)
{
    // The check ran before this photo's edit flag went on, so Apply meets it.
    add("a.jpg", {"0001:01:01 00:00:00", "2000:01:01 00:00:00", ""});
    // Only the date on the first legal day can't move; one changed date is enough for the call to
    // return true.
    EXPECT_TRUE(engine.applyToAllFiles(ActionMode::Backward, {0, 0, 1, 0, 0, 0}, 7));
    EXPECT_EQ(engine.items()[0]->dateStrings(), strings({"0001:01:01 00:00:00", "1999:12:31 00:00:00", ""}));
}

// The lookup by path follows every new list: a photo no longer listed is not
// found, and of two items of one path the first listed is.
TEST_F(MultiFileEngineTest, ItemsAreFoundByPathInTheListLastSet)
{
    const auto a = add("a.jpg", {"2000:01:01 00:00:00", "", ""});
    const auto b = add("b.jpg", {"2000:01:01 00:00:00", "", ""});
    EXPECT_EQ(engine.itemWithPath(a->filePath()), a);
    // A second item for the same file has an equal path but is another object, so comparing
    // pointers shows which of the two was found.
    const auto again = PhotoItem::fromPath(a->filePath());
    ASSERT_TRUE(again);
    engine.setItems({b, again, a});
    EXPECT_EQ(engine.itemWithPath(a->filePath()), again);
    EXPECT_EQ(engine.itemWithPath(b->filePath()), b);
    engine.setItems({b});
    EXPECT_EQ(engine.itemWithPath(a->filePath()), nullptr);
    EXPECT_EQ(engine.itemWithPath(dir.path() + "/none.jpg"), nullptr);
}

TEST_F(MultiFileEngineTest, NothingToChangeRecordsNoStep)
{
    const auto item = add("a.jpg", {"2000:01:01 00:00:00", "", ""});
    // The calls fail for different reasons: a shift by zero, a mask without dates, a mask naming
    // only an absent date, a day that doesn't exist, and lastly no photo with its edit flag on.
    EXPECT_FALSE(engine.applyToAllFiles(ActionMode::Forward, {}, 7));
    EXPECT_FALSE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 0, 1, 0, 0}, 0));
    EXPECT_FALSE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 0, 1, 0, 0}, 2)); // only a missing date
    EXPECT_FALSE(engine.applyToAllFiles(ActionMode::SetTime, {2023, 2, 29, 0, 0, 0}, 7));
    item->setEdit(false);
    EXPECT_FALSE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 0, 1, 0, 0}, 7));
    EXPECT_EQ(undoStack.count(), 0);
}

struct TypedCase {
    const char* typed;
    int column;
    bool shift;
    TypedDateResult result;
    Strings after;
};

TEST_F(MultiFileEngineTest, TypedDatesAreNormalizedAndShiftTakesThemToEveryDateThePhotoHas)
{
    const auto item = add("a.jpg", {"2000:01:01 00:00:00", "", "2000:01:02 00:00:00"});
    const Strings unchanged = {"2000:01:01 00:00:00", "", "2000:01:02 00:00:00"};
    // Month 13 of 2024 rolls over to January 2025, and stray or doubled separators are dropped.
    // Five numbers, year 0 and year 10000 are rejected. With shift, typing the value the original
    // already has is Unchanged even though the edited date differs from it, and so is typing into
    // the date the photo lacks.
    const TypedCase cases[] = {
        {"2024/5/6 7:8:9",
         Dates::Original,
         false,
         TypedDateResult::Changed,
         {"2024:05:06 07:08:09", "", "2000:01:02 00:00:00"}},
        {"2024:13:01 00:00:00",
         Dates::Edited,
         false,
         TypedDateResult::Changed,
         {"2000:01:01 00:00:00", "", "2025:01:01 00:00:00"}},
        {" -2024:01:02 03:04:05",
         Dates::Original,
         false,
         TypedDateResult::Changed,
         {"2024:01:02 03:04:05", "", "2000:01:02 00:00:00"}},
        {"2024::01:02 03:04:05",
         Dates::Original,
         true,
         TypedDateResult::Changed,
         {"2024:01:02 03:04:05", "", "2024:01:02 03:04:05"}},
        {"2024:01:02 03:04", Dates::Original, false, TypedDateResult::Rejected, unchanged},
        {"0:01:01 00:00:00", Dates::Original, false, TypedDateResult::Rejected, unchanged},
        {"10000:01:01 00:00:00", Dates::Original, false, TypedDateResult::Rejected, unchanged},
        {"2000:01:01 00:00:00", Dates::Original, true, TypedDateResult::Unchanged, unchanged},
        {"2024:01:01 00:00:00", Dates::Digitized, true, TypedDateResult::Unchanged, unchanged},
    };
    for (const TypedCase& c : cases) {
        int changed = 0;
        // The comparison adds 1 only for this very item, so the signal must name the photo that
        // changed.
        const auto connection = QObject::connect(&engine, &MultiFileEngine::itemDatesDidChange,
                                                 [&](PhotoItem* which) { changed += which == item.get(); });
        EXPECT_EQ(engine.changeTypedDate(item, c.column, QString::fromLatin1(c.typed), c.shift), c.result) << c.typed;
        EXPECT_EQ(item->dateStrings(), strings(c.after)) << c.typed;
        QObject::disconnect(connection);
        EXPECT_EQ(changed, c.result == TypedDateResult::Changed ? 1 : 0) << c.typed;
        if (c.result != TypedDateResult::Changed)
            continue;
        EXPECT_EQ(undoStack.undoText(), QString());
        undoStack.undo();
        EXPECT_EQ(item->dateStrings(), strings(unchanged)) << c.typed;
        undoStack.redo();
        EXPECT_EQ(item->dateStrings(), strings(c.after)) << c.typed;
        undoStack.undo();
    }
    EXPECT_EQ(engine.changeTypedDate(item, Dates::Original, QVariant(42), false), TypedDateResult::Rejected);
}

TEST_F(MultiFileEngineTest, RestoreIsOneStepEvenWhenNothingDiffered)
{
    const auto a = add("a.jpg", {"2000:01:01 00:00:00", "", ""});
    const auto b = add("b.jpg", {"2001:01:01 00:00:00", "", ""});
    // The photo still has its dates as read, yet the call records a step; the empty list below
    // adds none.
    engine.restoreDocuments({a});
    EXPECT_EQ(undoStack.count(), 1);
    engine.restoreDocuments({});
    EXPECT_EQ(undoStack.count(), 1);

    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::Forward, {1, 0, 0, 0, 0, 0}, 7));
    // Only b goes back. Both then read 2001: a because it was shifted from 2000, b because its
    // shift from 2001 was taken back.
    engine.restoreDocuments({b});
    EXPECT_EQ(a->dateTimeOriginalString(), "2001:01:01 00:00:00");
    EXPECT_EQ(b->dateTimeOriginalString(), "2001:01:01 00:00:00");
    undoStack.undo();
    EXPECT_EQ(b->dateTimeOriginalString(), "2002:01:01 00:00:00");
}

TEST_F(MultiFileEngineTest, RestoreAfterASaveReturnsToTheSavedDates)
{
    const auto a = add("a.jpg", {"2000:01:01 00:00:00", "2000:01:01 00:00:00", "2000:01:01 00:00:00"});
    const auto b = add("b.jpg", {"2001:01:01 00:00:00", "", ""});
    // Mask 1 moves only the original dates, so the other two dates of a keep 2000:01:01 through
    // the save.
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 1, 0, 0, 0}, 1));
    EXPECT_EQ(engine.editedFileCount(), 2);
    EXPECT_EQ(engine.itemsToSave(false, {b}), MultiFileEngine::ItemList({b}));

    const auto toSave = engine.itemsToSave(true);
    ASSERT_EQ(toSave.size(), 2u);
    EXPECT_TRUE(SaveWorker::doSave(toSave, DateWriter::Flush::Now).isEmpty());
    // The steps from before the save are gone after this, so no undo can go back past the saved
    // dates.
    engine.afterSaving();
    EXPECT_EQ(undoStack.count(), 0);
    EXPECT_FALSE(engine.hasEditedFile());
    EXPECT_EQ(a->imageFile()->originalDateTimeOriginalString(), "2000:01:02 00:00:00");

    // Five hours are added to the saved dates, then restored: a returns to 2000:01:02 as saved,
    // not to 2000:01:01 as first read.
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::Forward, {0, 0, 0, 5, 0, 0}, 7));
    engine.restoreDocuments(engine.items());
    EXPECT_EQ(a->dateStrings(), strings({"2000:01:02 00:00:00", "2000:01:01 00:00:00", "2000:01:01 00:00:00"}));
    EXPECT_EQ(b->dateStrings(), strings({"2001:01:02 00:00:00", "", ""}));
}
}

namespace {
TEST_F(MultiFileEngineTest, AShiftMovesRealDatesOnlyAndNamesTheDamagedOnes)
{
    // All zeros mark an unset date and read as absent. 30 February and the malformed time count as
    // damaged: their texts are kept, but a shift has no real date to start from.
    const auto zero = add("zero.jpg", {"2008:05:30 15:56:01", "0000:00:00 00:00:00", ""});
    const auto damaged = add("damaged.jpg", {"2008:02:30 10:00:00", "2008:05:30 15:56:01", "2023:10:06 22253:51"});
    EXPECT_TRUE(zero->dateString(Dates::Digitized).isNull());
    EXPECT_FALSE(zero->isEdited());
    EXPECT_FALSE(damaged->isEdited());
    // Neither is taken for a date out of range.
    EXPECT_FALSE(engine.checkDateChanged(ActionMode::Backward, {0, 0, 0, 1, 0, 0}, 7).illegal);

    std::vector<ItemDate> skipped;
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::Backward, {0, 0, 0, 1, 0, 0}, 7, &skipped));
    EXPECT_EQ(zero->dateStrings(), strings({"2008:05:30 14:56:01", "", ""}));
    EXPECT_EQ(damaged->dateStrings(), strings({"2008:02:30 10:00:00", "2008:05:30 14:56:01", "2023:10:06 22253:51"}));
    // The damaged dates are listed in the order of the dates within the photo. The all-zero date
    // isn't among them, as it counts as absent.
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].item, damaged);
    EXPECT_EQ(skipped[0].date, Dates::Original);
    EXPECT_EQ(skipped[1].date, Dates::Edited);

    // A save of the other dates leaves the damaged texts and the marker as they are.
    const QByteArray zeroBefore = testReadFile(zero->filePath());
    EXPECT_TRUE(SaveWorker::doSave(engine.itemsToSave(true), DateWriter::Flush::Now).isEmpty());
    EXPECT_TRUE(testReadFile(zero->filePath()).contains("0000:00:00 00:00:00"));
    // 15:56:01 became 14:56:01, so a single digit is the only byte that may differ in the whole
    // file.
    EXPECT_EQ(testDifferingBytes(zeroBefore, testReadFile(zero->filePath())).size(), 1u);
    const QByteArray written = testReadFile(damaged->filePath());
    EXPECT_TRUE(written.contains("2008:02:30 10:00:00"));
    EXPECT_TRUE(written.contains("2023:10:06 22253:51"));
    engine.afterSaving();

    // Setting a date, or typing one, replaces a damaged text.
    ASSERT_TRUE(engine.applyToAllFiles(ActionMode::SetTime, {2020, 1, 2, 3, 4, 5}, 1, &skipped));
    // The vector still held the two entries of the shift, so the call has to empty it as well as
    // add nothing.
    EXPECT_TRUE(skipped.empty());
    EXPECT_EQ(damaged->dateString(Dates::Original), "2020:01:02 03:04:05");
    EXPECT_EQ(engine.changeTypedDate(damaged, Dates::Edited, QStringLiteral("2023/10/6 22:25:51"), false),
              TypedDateResult::Changed);
    EXPECT_EQ(damaged->dateString(Dates::Edited), "2023:10:06 22:25:51");
}
}

// A fixed date-time gives a photo the targeted dates it lacks only where the
// engine gives missing dates (the windows); a shift never does. Each change
// is one step whose undo leaves the photo without the date again.
TEST_F(MultiFileEngineTest, AFixedDateGivesAPhotoTheDatesItLacksAndUndoTakesThemBack)
{
    const auto photo = add("b.jpg", {"2023:12:31 23:00:00", "", ""});
    photo->setEdit(true);
    DateFields pasted;
    // Only the digitized date is filled in. The paste targets all three with mask 7, yet the
    // original has to stay as it was.
    pasted[Dates::Digitized] = DateValues{2001, 2, 3, 4, 5, 6};
    struct GiveCase {
        const char* what;
        bool gives;
        // The edit is stored as a function because it must run in the loop, after the engine has
        // been told whether to give missing dates.
        std::function<bool()> change;
        Strings expected;
    };
    // Mask 2 names the absent digitized date alone, which is created. With giving off, mask 3 sets
    // the original and leaves the digitized date absent.
    const GiveCase cases[] = {
        {"shift", true, [&] { return engine.applyToAllFiles(ActionMode::Forward, {0, 0, 1, 0, 0, 0}, 7); },
         {"2024:01:01 23:00:00", "", ""}},
        {"set time", true,
         [&] { return engine.applyToAllFiles(ActionMode::SetTime, {2024, 2, 29, 0, 0, 0}, 2); },
         {"2023:12:31 23:00:00", "2024:02:29 00:00:00", ""}},
        {"set time, not given", false,
         [&] { return engine.applyToAllFiles(ActionMode::SetTime, {2024, 2, 29, 0, 0, 0}, 3); },
         {"2024:02:29 00:00:00", "", ""}},
        {"paste", true, [&] { return engine.pasteDates({photo}, pasted, 7) == PasteResult::Changed; },
         {"2023:12:31 23:00:00", "2001:02:03 04:05:06", ""}},
        // With Shift held the typed date goes to the dates the photo has,
        // and to the one typed into: not to the other it lacks.
        {"typed with shift", true,
         [&] {
             return engine.changeTypedDate(photo, Dates::Edited, QString("2010:10:10 10:10:10"), true)
                 == TypedDateResult::Changed;
         },
         {"2010:10:10 10:10:10", "", "2010:10:10 10:10:10"}},
        {"typed, not given", false,
         [&] {
             return engine.changeTypedDate(photo, Dates::Edited, QString("2010:10:10 10:10:10"), false)
                 == TypedDateResult::Changed;
         },
         {"2023:12:31 23:00:00", "", ""}},
    };
    for (const GiveCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine.setGivesMissingDates(c.gives);
        const DateStrings before = photo->dateStrings();
        const bool changed = c.change();
        EXPECT_EQ(photo->dateStrings(), strings(c.expected));
        // The result of the call and the edited flag must agree: the last case changes nothing and
        // so leaves the photo unedited.
        EXPECT_EQ(photo->isEdited(), changed);
        // Without a change there is no step of this case to undo.
        if (!changed)
            continue;
        undoStack.undo();
        EXPECT_EQ(photo->dateStrings(), before);
        EXPECT_FALSE(photo->isEdited());
        undoStack.redo();
        EXPECT_EQ(photo->dateStrings(), strings(c.expected));
        undoStack.undo();
    }
}
