// A window's save names in the journal what it did: the steps applied since
// the last save (those undone left out), the first and last photo and the
// folders, as the history and Saved Changes show them.

#include "SavingTest.h"

#include "journal/SaveJournal.h"
#include "journal/WindowSaveCommand.h"
#include "ui/application/MainMenu.h"
#include "ui/application/SavedChangesDialog.h"
#include "ui/clock/TimeZoneDialog.h"
#include "ui/clock/ZoneComboBox.h"

#include <QAction>
#include <QFileInfo>
#include <QTreeWidget>
#include <QUndoStack>

using namespace chronoscribe;

namespace {
// Drives a multi-photo window through its own menu, fields and dialogs, saves, and checks what the
// newest journal entry says was done. The helpers make the edits: one triggers a menu command,
// another fills all six fields and presses Apply. The journal is read only after the save has
// finished, since the command under test is the one that save records.
class WindowSaveNameTest : public SavingTest {
protected:
    // A failed ASSERT returns from this helper only, so the test goes on; callers check the
    // command's effect themselves.
    static void trigger(MultiPhotoWindow* document, QAction* MenuActions::*command)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        QAction* item = menu->actions().*command;
        ASSERT_TRUE(item && item->isEnabled());
        item->trigger();
    }
    // Takes exactly six values, ordered year to second: the loop indexes all six without checking
    // the list's size.
    void applyFields(MultiPhotoWindow* document, const QStringList& values)
    {
        control<QCheckBox>(document, "editedCheck")->setChecked(false);
        const char* names[] = {"yearField", "monthField", "dayField", "hourField", "minuteField", "secondField"};
        for (int i = 0; i < 6; ++i)
            typeInto(control<QLineEdit>(document, names[i]), values[i]);
        QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    }
    // Puts the amount in one field and 0 in the others: "hourField" with "1" gives 0, 0, 0, 1, 0,
    // 0, journaled as "shift 0:0:0 1:0:0". A misspelled field name matches nothing and applies all
    // zeros.
    void apply(MultiPhotoWindow* document, const char* field, const char* amount)
    {
        const char* names[] = {"yearField", "monthField", "dayField", "hourField", "minuteField", "secondField"};
        QStringList values;
        for (const char* name : names)
            values << (name == QLatin1String(field) ? amount : "0");
        applyFields(document, values);
    }
    static QString latestCommand()
    {
        // With no entry in the journal the result is a null string, not a dereferenced empty
        // value.
        const auto latest = SaveJournal::standard().latest();
        return latest ? latest->command : QString();
    }
};
}

TEST_F(WindowSaveNameTest, TheSaveNamesItsStepsPhotosAndFolders)
{
    // Three photos in two folders, so the folder count of 2 below shows that a shared folder is
    // named once.
    const QStringList paths = {writeTestPhoto(dir(), "trip/a.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00"),
                               writeTestPhoto(dir(), "trip/b.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00"),
                               writeTestPhoto(dir(), "more/c.jpg", "2020:05:06 07:08:09", {}, "2021:01:01 00:00:00")};
    MultiPhotoWindow* document = openAndWait(paths);
    ASSERT_NE(document, nullptr);
    apply(document, "hourField", "1");
    apply(document, "minuteField", "5");
    document->changeActionMode(ActionMode::Backward);
    apply(document, "dayField", "2");
    // The last step undone is no part of what is saved.
    document->undoStack()->undo();
    trigger(document, &MenuActions::changeTimeZone);
    // The cast gives null for any other dialog, and for none.
    auto* sheet = qobject_cast<TimeZoneDialog*>(document->clockDialog());
    ASSERT_NE(sheet, nullptr);
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "fromZone")->setZoneText("+01:00");
    control<ZoneComboBox>(static_cast<QObject*>(sheet), "toZone")->setZoneText("+10:00");
    control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->click();
    ASSERT_TRUE(saveAndWait(document, true));

    const QString command = latestCommand();
    const auto parts = WindowSaveCommand::parse(command);
    ASSERT_TRUE(parts) << qPrintable(command);
    // Four edits were applied, but the two-day backward shift was undone, which leaves three steps
    // in the order they were made.
    EXPECT_EQ(parts->steps, (QStringList{"shift 0:0:0 1:0:0", "shift 0:0:0 0:5:0", "zone +01:00 \u2192 +10:00"}));
    // In the window's order.
    const auto& items = document->itemDocuments();
    const QString first = QFileInfo(items.front()->filePath()).fileName();
    const QString last = QFileInfo(items.back()->filePath()).fileName();
    EXPECT_EQ(parts->first, first);
    EXPECT_EQ(parts->last, last);
    EXPECT_EQ(parts->folders.size(), 2);
    // Membership is checked, not position, so the folders' order is left open.
    EXPECT_TRUE(parts->folders.contains(QFileInfo(paths[0]).path()));
    EXPECT_TRUE(parts->folders.contains(QFileInfo(paths[2]).path()));

    withSavedChanges(document, [&](SavedChangesDialog* dialog) {
        ASSERT_EQ(dialog->saveList()->topLevelItemCount(), 1);
        // The list words the same steps for reading: "shift" becomes "shift by", "zone" becomes
        // "time zone", joined by semicolons.
        EXPECT_EQ(dialog->saveList()->topLevelItem(0)->text(2),
                  "shift by 0:0:0 1:0:0; shift by 0:0:0 0:5:0; time zone +01:00 \u2192 +10:00 (" + first + " to "
                      + last + ")");
    });

    // The next save names only what came after this one.
    document->changeActionMode(ActionMode::SetTime);
    // In this mode the fields are a date, not amounts; single digits come out padded, as
    // 2019:01:02 03:04:05.
    applyFields(document, {"2019", "1", "2", "3", "4", "5"});
    ASSERT_TRUE(saveAndWait(document, true));
    const auto next = WindowSaveCommand::parse(latestCommand());
    ASSERT_TRUE(next) << qPrintable(latestCommand());
    EXPECT_EQ(next->steps.size(), 1);
    // value(0) gives an empty string if there are no steps, so the test fails here without reading
    // out of range.
    EXPECT_EQ(next->steps.value(0), "set 2019:01:02 03:04:05");
}
