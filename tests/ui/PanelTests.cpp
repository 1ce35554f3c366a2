/*
 * Drives the photo window as a user would, by typing in fields, clicking buttons, triggering menu
 * actions and pressing keys, then checks the dates, undo steps and enabled states that follow. The
 * base fixture writes two photos and opens them together in one window; a derived fixture adds
 * editing inside table cells, and a small log collector turns Qt's own messages into something a
 * test can check. Nothing is saved here, so results are read from the open documents and not from
 * the files. Most checks depend on the steps before them in the same test, because the fields, the
 * undo stack and the sort order carry over from one step to the next.
 */
#include "TestQtPrinters.h"
#include "UITestSupport.h"

#include "ui/application/MainMenu.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

using namespace chronoscribe;

namespace {
using Model = PhotoTableModel;

// Opens a fresh window on the same two photos for each test. Tests that need other photos open a
// second window beside it, and must then pass that window to the helpers that take one, since the
// members here act on the first.
class PanelTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        // The two photos differ on purpose: a has three different dates, so a change that lands in
        // the wrong one shows up, while b has no DateTimeDigitized, which lets tests check how an
        // absent date is treated.
        a = writeTestPhoto(dir(), "a.jpg", "2024:01:31 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00");
        b = writeTestPhoto(dir(), "b.jpg", "2023:06:15 12:30:00", {}, "2023:06:15 12:30:00");
        document = openAndWait({a, b});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // window without checking it again.
        ASSERT_NE(document, nullptr);
    }
    // Gives the dates in the fixed order original, digitized, DateTime, which is also the order of
    // the expected lists. Qt compares a null string equal to an empty one, so QString() in an
    // expected list matches an absent date.
    QStringList datesOf(const QString& path) const
    {
        const auto item = itemAt(document, path);
        return {item->dateTimeOriginalString(), item->dateTimeDigitizedString(), item->dateTimeString()};
    }
    // The tags used in these tests are 0 for Backward, 1 for Forward and 2 for Set Time.
    void chooseMode(int tag) { chooseActionMode(document->window(), ActionMode(tag)); }
    // Takes a pointer to a member of MenuActions, so one helper serves the different commands. The
    // menu is brought up to date on each call, so a test should call this again after a change
    // instead of relying on what an earlier call showed.
    QAction* menuItem(QAction* MenuActions::*command) const
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*command;
    }
    // The View menu's list size: 1 small, 2 medium, 3 large.
    QAction* listSizeItem(int size) const
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        // Sizes count from 1 but the array from 0, so size 3 reads entry 2. A size below 1 would
        // wrap to a huge index.
        return menu->actions().listSizes[size_t(size - 1)];
    }
    QString a, b;
    MultiPhotoWindow* document = nullptr;
};

TEST_F(PanelTest, ForwardShiftThroughTheFieldsThenUndoAndRedo)
{
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled()) << "all six fields are zero";
    EXPECT_FALSE(control<QLabel>(document, "alertText")->isVisible());
    EXPECT_FALSE(menuItem(&MenuActions::saveAll)->isEnabled());
    // One month and two hours are applied together: 2024:01:31 10:00:00 becomes 31 February, is
    // lowered to the 29th as 2024 is a leap year, and the hours give 12:00:00. The DateTime of a,
    // 2024:02:01 08:00:00, needs no lowering and becomes 2024:03:01 10:00:00.
    typeInto(control<QLineEdit>(document, "monthField"), "1");
    typeInto(control<QLineEdit>(document, "hourField"), "2");
    EXPECT_TRUE(control<QPushButton>(document, "applyButton")->isEnabled());
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);

    // 2024:01:31 plus one month pins to the end of February.
    EXPECT_EQ(datesOf(a), (QStringList{"2024:02:29 12:00:00", "2024:02:29 12:00:01", "2024:03:01 10:00:00"}));
    EXPECT_EQ(datesOf(b), (QStringList{"2023:07:15 14:30:00", QString(), "2023:07:15 14:30:00"}))
        << "a photo without DateTimeDigitized never gets one";
    EXPECT_EQ(control<QLineEdit>(document, "monthField")->text(), "0") << "the fields are cleared after a shift";
    // The saved value is shown beside the changed one before the save.
    const QAbstractItemModel* model = document->tableView()->model();
    // The row is looked up because the list order need not match the order of opening. With two
    // photos, b is then in row 1 - rowOfA.
    const int rowOfA = itemAt(document, a) == document->itemDocuments()[0] ? 0 : 1;
    EXPECT_TRUE(model->index(rowOfA, Model::DateTimeOriginal)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith("Saved: 2024:01:31 10:00:00"));
    EXPECT_TRUE(model->index(1 - rowOfA, Model::DateTimeDigitized).data(Qt::ToolTipRole).isNull())
        << "an absent date that stays absent has nothing to show";
    // The shift put the amounts back to 0, so there is again nothing to apply. A second click
    // cannot repeat the shift by accident.
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled());
    EXPECT_EQ(document->undoStack()->undoText(), "Forward");
    EXPECT_TRUE(menuItem(&MenuActions::saveAll)->isEnabled());
    EXPECT_FALSE(menuItem(&MenuActions::saveAs)->isEnabled());
    EXPECT_TRUE(menuItem(&MenuActions::undo)->isEnabled());
    EXPECT_EQ(menuItem(&MenuActions::undo)->text(), "&Undo Forward");

    menuItem(&MenuActions::undo)->trigger();
    EXPECT_EQ(datesOf(a), (QStringList{"2024:01:31 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00"}));
    // Being edited depends on how the dates compare with the saved ones, not on whether a change
    // was ever made, so undoing the one change leaves no edited photo.
    EXPECT_FALSE(document->hasEditedFile());
    menuItem(&MenuActions::redo)->trigger();
    EXPECT_EQ(datesOf(a), (QStringList{"2024:02:29 12:00:00", "2024:02:29 12:00:01", "2024:03:01 10:00:00"}));
    EXPECT_EQ(document->editedFileCount(), 2u);
}

// No menu is opened here: the actions follow the window's state as it
// changes, so that their shortcuts work at once.
TEST_F(PanelTest, TheShortcutsFollowTheWindowWithoutAMenuOpening)
{
    // The actions are read straight from the menu here. The menuItem helper calls update() first,
    // which would hide an action that failed to follow the window by itself.
    const MenuActions& actions = document->menu()->actions();
    EXPECT_FALSE(actions.undo->isEnabled());
    typeInto(control<QLineEdit>(document, "dayField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    ASSERT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(actions.undo->isEnabled());
    EXPECT_EQ(actions.undo->text(), "&Undo Forward");
    EXPECT_FALSE(actions.checkSelected->isEnabled()) << "nothing selected";

    document->tableView()->selectRow(0);
    EXPECT_TRUE(actions.checkSelected->isEnabled());
    // The focus has to leave the day field first: a line edit that has something to undo claims
    // Ctrl+Z for its own text, and the window's shortcut would then not run.
    document->tableView()->setFocus();
    QTest::keyClick(document->tableView(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(document->hasEditedFile()) << "Ctrl+Z undid the shift";
    EXPECT_FALSE(actions.undo->isEnabled());
    EXPECT_TRUE(actions.redo->isEnabled());
    EXPECT_EQ(actions.redo->text(), "&Redo Forward");
}

// Right after Apply the field holding the focus has nothing of its own to
// undo, so Ctrl+Z takes back the change; a digit typed since is undone first.
TEST_F(PanelTest, CtrlZInAFieldRightAfterApplyUndoesTheChange)
{
    // Both modes are tried because they treat the fields differently after Apply: Forward resets
    // them to 0, while Set Time keeps what was typed.
    for (const ActionMode mode : {ActionMode::Forward, ActionMode::SetTime}) {
        SCOPED_TRACE(int(mode));
        chooseMode(int(mode));
        auto* day = control<QLineEdit>(document, "dayField");
        typeInto(day, "2");
        QTest::keyClick(day, Qt::Key_Return);
        ASSERT_TRUE(document->hasEditedFile());
        // The focused widget is asked for again instead of reusing the day field, so the test
        // holds wherever Apply leaves the focus, as long as it is in a line edit.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(qobject_cast<QLineEdit*>(focused), nullptr);
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_FALSE(document->hasEditedFile()) << "Ctrl+Z undid the change";

        // The key is read from the action because the standard Redo shortcut differs between
        // platforms, for example Ctrl+Y and Ctrl+Shift+Z.
        const QKeyCombination redo = menuItem(&MenuActions::redo)->shortcut()[0];
        QTest::keyClick(focused, redo.key(), redo.keyboardModifiers());
        EXPECT_TRUE(document->hasEditedFile()) << "the Redo key redid it";
        // The digit gives the field an undo step of its own. The next Ctrl+Z must use that one up
        // and leave the redone change in place.
        QTest::keyClick(focused, Qt::Key_5);
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(document->hasEditedFile()) << "the typed digit was undone, not the change";
        // Restoring is itself an undoable step, so the stack is cleared after it and not before.
        // The second mode then starts with unedited photos and an empty stack.
        document->restoreAllFiles();
        document->undoStack()->clear();
    }
}

TEST_F(PanelTest, OnlyCheckedPhotosAndTargetsChange)
{
    // With these two boxes off, DateTimeOriginal is the one date left as a target.
    control<QCheckBox>(document, "digitizedCheck")->setChecked(false);
    control<QCheckBox>(document, "editedCheck")->setChecked(false);
    // The photo is addressed by its position in the list, found here as the distance from the
    // start, and false takes b out of the photos to be changed.
    document->setEditTarget(
        int(std::find(document->itemDocuments().begin(), document->itemDocuments().end(), itemAt(document, b))
            - document->itemDocuments().begin()),
        false);
    chooseMode(0);
    typeInto(control<QLineEdit>(document, "dayField"), "1");
    QTest::keyClick(control<QLineEdit>(document, "dayField"), Qt::Key_Return);
    // One day back turns the 31st into the 30th in the first date alone. The other two dates of a
    // were not targets, and b was not checked, so they keep their values.
    EXPECT_EQ(datesOf(a), (QStringList{"2024:01:30 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00"}));
    EXPECT_EQ(datesOf(b), (QStringList{"2023:06:15 12:30:00", QString(), "2023:06:15 12:30:00"}));
    EXPECT_EQ(document->undoStack()->undoText(), "Backward");
}

// The photo stands at the last second of the year 9999, the last year that fits four digits, so
// the smallest step forward leaves the range while a step backward stays inside.
TEST_F(PanelTest, ShiftOutOfTheLegalRangeIsRefusedWithTheWarning)
{
    const QString late = writeTestPhoto(dir(), "late.jpg", "9999:12:31 23:59:59");
    MultiPhotoWindow* lateDocument = openAndWait({late});
    ASSERT_NE(lateDocument, nullptr);
    // The three cases separate two reasons for a disabled Apply: one second forward is out of
    // range, one second backward is fine, and zero seconds is no shift at all.
    struct Case {
        int mode;
        const char* seconds;
        bool legal;
    } cases[] = {{1, "1", false}, {0, "1", true}, {1, "0", false}};
    for (const Case& c : cases) {
        chooseActionMode(lateDocument->window(), ActionMode(c.mode));
        typeInto(control<QLineEdit>(lateDocument, "secondField"), c.seconds);
        EXPECT_EQ(control<QPushButton>(lateDocument, "applyButton")->isEnabled(), c.legal)
            << c.mode << " " << c.seconds;
        // A zero amount disables Apply without a warning, since there is nothing wrong to report.
        // The warning belongs to a real amount that cannot be applied.
        const bool warning = !c.legal && QString(c.seconds) != "0";
        // isVisibleTo asks whether the label would show if its window did, so the answer does not
        // depend on the window being on screen.
        EXPECT_EQ(control<QLabel>(lateDocument, "alertText")->isVisibleTo(lateDocument->window()), warning)
            << c.mode << c.seconds;
    }
    // Apply is not reachable while refused: Return in a field changes nothing.
    chooseMode(1);
    chooseActionMode(lateDocument->window(), ActionMode::Forward);
    typeInto(control<QLineEdit>(lateDocument, "secondField"), "1");
    // Return is the keyboard way to Apply, so it has to respect the same refusal as the disabled
    // button.
    QTest::keyClick(control<QLineEdit>(lateDocument, "secondField"), Qt::Key_Return);
    EXPECT_EQ(lateDocument->itemDocuments().front()->dateTimeOriginalString(), "9999:12:31 23:59:59");
}

// An unfinished field keeps Apply off, but does not hide that the amounts
// typed so far would leave the range: the warning says what the beep says.
TEST_F(PanelTest, AnEmptyFieldDisablesApplyWithoutHidingTheRangeWarning)
{
    const QString late = writeTestPhoto(dir(), "late.jpg", "9999:12:31 23:59:59");
    MultiPhotoWindow* lateDocument = openAndWait({late});
    ASSERT_NE(lateDocument, nullptr);
    // An empty field counts as nothing for the range check but still blocks Apply. So "1" with
    // empty minutes warns, because one second alone passes the limit, while an empty field beside
    // a zero gives no warning.
    struct Case {
        const char* seconds;
        const char* minutes;
        bool apply, warning;
    } const cases[] = {
        {"1", "0", false, true},
        {"1", "", false, true},
        {"", "0", false, false},
        {"0", "", false, false},
    };
    for (const Case& c : cases) {
        typeInto(control<QLineEdit>(lateDocument, "secondField"), c.seconds);
        typeInto(control<QLineEdit>(lateDocument, "minuteField"), c.minutes);
        // Names the failing case by its two texts, so "1/" means one second with the minutes left
        // empty.
        const std::string what = std::string(c.seconds) + "/" + c.minutes;
        EXPECT_EQ(control<QPushButton>(lateDocument, "applyButton")->isEnabled(), c.apply) << what;
        EXPECT_EQ(control<QLabel>(lateDocument, "alertText")->isVisibleTo(lateDocument->window()), c.warning) << what;
        EXPECT_EQ(control<QLabel>(lateDocument, "alertIcon")->isVisibleTo(lateDocument->window()), c.warning) << what;
    }
    // Going backward the same photo can move, once the field is finished.
    lateDocument->changeActionMode(ActionMode::Backward);
    typeInto(control<QLineEdit>(lateDocument, "secondField"), "1");
    // One second back would be legal, so the empty minute field is the one thing keeping Apply
    // off, and no warning may appear. Typing 0 there is enough to finish it.
    typeInto(control<QLineEdit>(lateDocument, "minuteField"), "");
    EXPECT_FALSE(control<QPushButton>(lateDocument, "applyButton")->isEnabled());
    EXPECT_FALSE(control<QLabel>(lateDocument, "alertText")->isVisibleTo(lateDocument->window()));
    typeInto(control<QLineEdit>(lateDocument, "minuteField"), "0");
    EXPECT_TRUE(control<QPushButton>(lateDocument, "applyButton")->isEnabled());
}

TEST_F(PanelTest, SetTimeFillsTheFieldsWithNowAndSetsEveryTargetedDate)
{
    chooseMode(2);
    const QDate today = QDate::currentDate();
    EXPECT_EQ(control<QLineEdit>(document, "yearField")->text().toInt(), today.year());
    EXPECT_EQ(control<QLineEdit>(document, "monthField")->text().toInt(), today.month());
    // The present moment is only where typing starts: Apply, the menu item
    // and Enter wait until a field is typed in.
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled());
    // Return and the menu item are tried as well as the button, since each is a separate way to
    // apply and has to wait for typing too.
    QTest::keyClick(control<QLineEdit>(document, "dayField"), Qt::Key_Return);
    menuItem(&MenuActions::applyChange)->trigger();
    EXPECT_FALSE(document->hasEditedFile()) << "nothing was set to the present moment";

    // Year and month are typed before the day because a day is checked against the month and year
    // already in the fields. Typed the other way round, 29 would be judged against whatever month
    // stood there.
    typeInto(control<QLineEdit>(document, "yearField"), "2023");
    typeInto(control<QLineEdit>(document, "monthField"), "2");
    typeInto(control<QLineEdit>(document, "dayField"), "29");
    EXPECT_NE(control<QLineEdit>(document, "dayField")->text(), "29") << "2023 has no 29 February";
    typeInto(control<QLineEdit>(document, "yearField"), "2024");
    typeInto(control<QLineEdit>(document, "monthField"), "2");
    typeInto(control<QLineEdit>(document, "dayField"), "29");
    EXPECT_EQ(control<QLineEdit>(document, "dayField")->text(), "29");
    typeInto(control<QLineEdit>(document, "hourField"), "0");
    typeInto(control<QLineEdit>(document, "minuteField"), "0");
    typeInto(control<QLineEdit>(document, "secondField"), "0");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    // QStringList(3, text) is a list of three equal strings: Set Time gives the targeted dates one
    // and the same value instead of moving each by an amount.
    EXPECT_EQ(datesOf(a), (QStringList(3, "2024:02:29 00:00:00")));
    EXPECT_EQ(datesOf(b), (QStringList(3, "2024:02:29 00:00:00"))) << "the date b lacks is given, for the save to add";
    EXPECT_EQ(document->undoStack()->undoText(), "Set Time 2024:02:29 00:00:00");
    EXPECT_EQ(control<QLineEdit>(document, "yearField")->text(), "2024") << "Set Time keeps its fields";

    // Changing the month to a shorter one lowers the day.
    typeInto(control<QLineEdit>(document, "dayField"), "15");
    typeInto(control<QLineEdit>(document, "monthField"), "4");
    // The keys arrive one at a time: 3 replaces the selected text and is a possible start of a
    // day, then 1 would make 31 and is refused. The field is left showing an unfinished 3.
    typeInto(control<QLineEdit>(document, "dayField"), "31");
    EXPECT_EQ(control<QLineEdit>(document, "dayField")->text(), "3") << "31 April is refused as it is typed";
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled()) << "nothing applies the 3rd";
    // Return first brings back the last accepted day, 15, instead of applying the 3 on show, and
    // this same key press applies nothing either.
    QTest::keyClick(control<QLineEdit>(document, "dayField"), Qt::Key_Return);
    EXPECT_EQ(control<QLineEdit>(document, "dayField")->text(), "15") << "the last accepted day comes back";
    EXPECT_EQ(document->undoStack()->undoText(), "Set Time 2024:02:29 00:00:00") << "and Enter applied nothing";
    EXPECT_TRUE(control<QPushButton>(document, "applyButton")->isEnabled());
    // 30 is valid in April. When the month becomes 2, the day drops to 29 and not 28, because the
    // year field still holds 2024.
    typeInto(control<QLineEdit>(document, "dayField"), "30");
    typeInto(control<QLineEdit>(document, "monthField"), "2");
    EXPECT_EQ(control<QLineEdit>(document, "dayField")->text(), "29");

    // An emptied field disables Apply; leaving it brings the last value back.
    typeInto(control<QLineEdit>(document, "yearField"), "");
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled());
    QTest::keyClick(control<QLineEdit>(document, "yearField"), Qt::Key_Tab);
    // Prints whether the window is active, because leaving a field depends on focus events and
    // these need an active window.
    EXPECT_EQ(control<QLineEdit>(document, "yearField")->text(), "2024") << document->window()->isActiveWindow();
    EXPECT_TRUE(control<QPushButton>(document, "applyButton")->isEnabled());
}

// An amount emptied and left is no amount: it shows 0 again.
TEST_F(PanelTest, AnEmptiedAmountShowsZeroWhenLeft)
{
    auto* day = control<QLineEdit>(document, "dayField");
    typeInto(day, "3");
    typeInto(day, "");
    // Apply is off here because the field is unfinished. After Tab it stays off for another
    // reason, as the amounts are then complete but zero.
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled());
    QTest::keyClick(day, Qt::Key_Tab);
    EXPECT_EQ(day->text(), "0");
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled()) << "every amount is 0";
}

// Collects what Qt logs while it lives.
class LogCapture {
public:
    // The previous handler is kept so that it can be put back, and the list is emptied because it
    // is static and would still hold messages from an earlier capture.
    LogCapture() : m_previous(qInstallMessageHandler(&LogCapture::collect)) { s_messages.clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static const QStringList& messages() { return s_messages; }

private:
    // Static because Qt takes a plain function pointer as its handler, which is also why the list
    // is static. While a capture lives, messages are gathered here and not passed on to the
    // previous handler.
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { s_messages << message; }
    static inline QStringList s_messages;
    QtMessageHandler m_previous;
};

// Adds typing into the table's cells to the two-photo window. Such edits bypass the panel's fields
// and Apply, so these tests look at how text is read, which dates it reaches and how the editor
// closes.
class TypedCellTest : public PanelTest {
protected:
    // Opens the cell's editor as a double click would and types over its text.
    QLineEdit* startTypingInCell(const QString& path, int column, const QString& text)
    {
        // The row is looked up on each call because a typed date can sort the list again and move
        // the photo.
        const auto item = itemAt(document, path);
        const int row = int(std::find(document->itemDocuments().begin(), document->itemDocuments().end(), item)
                            - document->itemDocuments().begin());
        PhotoTableView* table = document->tableView();
        const QModelIndex index = table->model()->index(row, column);
        table->setCurrentIndex(index);
        table->edit(index);
        // An opened editor takes the focus, so it is found as the focused widget. The result is
        // null when no line edit has the focus, for instance if the cell did not open. The view
        // owns the editor, so the pointer must not be used once editing has ended.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor)
            return nullptr;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        return editor;
    }
    // Edits the cell as a user would: double click, type, Return (with Shift or not).
    void typeInCell(const QString& path, int column, const QString& text, bool shift)
    {
        PhotoTableView* table = document->tableView();
        QLineEdit* editor = startTypingInCell(path, column, text);
        // A failed assertion returns from this helper but not from the calling test, which goes on
        // to its own checks.
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier);
        // The view commits a cell's text after the key press has been handled.
        EXPECT_TRUE(waitUntil([table] { return !table->isEditing(); }));
        // Lets work queued by the commit run before the caller reads the dates or opens another
        // cell.
        QCoreApplication::processEvents();
    }
};

TEST_F(TypedCellTest, ATypedDateIsNormalizedAndGoesToItsColumnOrWithShiftToEveryDate)
{
    typeInCell(a, Model::DateTimeDigitized, "2024/5/6 7:8:9", false);
    EXPECT_EQ(datesOf(a), (QStringList{"2024:01:31 10:00:00", "2024:05:06 07:08:09", "2024:02:01 08:00:00"}));
    EXPECT_TRUE(document->window()->isWindowModified()) << "the changed photo is selected and edited";
    // A cell edit is an undo step without a name, so the text is empty even though the stack has a
    // step to undo.
    EXPECT_TRUE(document->undoStack()->undoText().isEmpty());

    // Shift sends the text to the other dates that b has, not just to the edited column. Month 13
    // of 2022 is read as January 2023.
    typeInCell(b, Model::DateTime, "2022:13:01 00:00:00", true);
    EXPECT_EQ(datesOf(b), (QStringList{"2023:01:01 00:00:00", QString(), "2023:01:01 00:00:00"}))
        << "the excess month carries into the year; the absent date stays absent";

    typeInCell(b, Model::DateTime, "2026-07-15 08:30", false);
    EXPECT_EQ(datesOf(b), (QStringList{"2023:01:01 00:00:00", QString(), "2026:07:15 08:30:00"}))
        << "a time to the minute is its first second";
    // The refused text changes nothing and adds no undo step, which is why three undos below are
    // enough for the three accepted edits.
    typeInCell(b, Model::DateTime, "2026-07-15", false);
    EXPECT_EQ(datesOf(b)[2], "2026:07:15 08:30:00") << "a day alone is no time";
    EXPECT_TRUE(waitUntil([] { return QToolTip::isVisible(); }, 2000));
    EXPECT_TRUE(QToolTip::text().contains("2026-07-15")) << QToolTip::text().toStdString();

    // The steps come off in reverse order: first the 2026 time, then the Shift edit of b, and last
    // the digitized date of a.
    document->undoStack()->undo();
    EXPECT_EQ(datesOf(b), (QStringList{"2023:01:01 00:00:00", QString(), "2023:01:01 00:00:00"}));
    document->undoStack()->undo();
    EXPECT_EQ(datesOf(b), (QStringList{"2023:06:15 12:30:00", QString(), "2023:06:15 12:30:00"}));
    document->undoStack()->undo();
    EXPECT_FALSE(document->hasEditedFile());
    document->undoStack()->redo();
    EXPECT_EQ(itemAt(document, a)->dateTimeDigitizedString(), "2024:05:06 07:08:09");
}

// A typed date sorts the list again and selects its row; the cell's editor
// is closed first, whichever way the editing ends, so the view never loses
// track of it (Qt then logs that closeEditor was called with a stray editor).
TEST_F(TypedCellTest, EndingACellsEditingLeavesTheViewWithoutStrayEditors)
{
    // Must exist before the first edit, so that messages from each way of closing an editor are
    // collected.
    LogCapture log;
    typeInCell(a, Model::DateTimeOriginal, "2000:01:01 00:00:00", false);
    typeInCell(b, Model::DateTimeOriginal, "2030:01:01 00:00:00", true);
    EXPECT_EQ(datesOf(a)[0], "2000:01:01 00:00:00");
    EXPECT_EQ(datesOf(b)[0], "2030:01:01 00:00:00");

    // Ended by leaving the cell for the panel, and by Apply (with nothing to
    // apply), which commits the cell first.
    PhotoTableView* table = document->tableView();
    // The 1999 text is ended by moving the focus to the panel and the 1998 one by Apply. The texts
    // differ so that the second check cannot pass on the value left by the first.
    for (const char* typed : {"1999:01:01 00:00:00", "1998:01:01 00:00:00"}) {
        ASSERT_NE(startTypingInCell(b, Model::DateTimeOriginal, typed), nullptr);
        if (QString(typed).startsWith("1999"))
            control<QLineEdit>(document, "yearField")->setFocus();
        else
            document->applyToAllFiles();
        // The editor may close after the call returns, so the dates are read once the view reports
        // that editing is over.
        ASSERT_TRUE(waitUntil([&] { return !table->isEditing(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(datesOf(b)[0], typed);
    }
    EXPECT_EQ(table->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(document->selectedDocument(), itemAt(document, b)) << "the changed photo is selected";
    // Looks for this one warning alone, so unrelated Qt messages do not fail the test.
    for (const QString& message : LogCapture::messages())
        EXPECT_FALSE(message.contains("closeEditor")) << message.toStdString();
}

TEST_F(PanelTest, RestoreReturnsToTheOriginalsAsOneUndoStep)
{
    // One year forward takes the original date of a to 2025:01:31 10:00:00, the value that must
    // come back when the restore is undone.
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    ASSERT_TRUE(document->hasEditedFile());
    EXPECT_TRUE(menuItem(&MenuActions::restoreAll)->isEnabled());
    EXPECT_FALSE(menuItem(&MenuActions::restoreSelected)->isEnabled()) << "nothing selected";
    EXPECT_EQ(menuItem(&MenuActions::restoreSelected)->text(), "Re&vert to Saved");
    menuItem(&MenuActions::restoreAll)->trigger();
    EXPECT_EQ(datesOf(a), (QStringList{"2024:01:31 10:00:00", "2024:01:31 10:00:01", "2024:02:01 08:00:00"}));
    EXPECT_FALSE(document->hasEditedFile());
    document->undoStack()->undo();
    EXPECT_EQ(itemAt(document, a)->dateTimeOriginalString(), "2025:01:31 10:00:00");

    // A right click on a row outside the selection restores that row alone.
    document->setClickedRow(0);
    QAction* restore = menuItem(&MenuActions::restoreSelected);
    EXPECT_EQ(restore->text(), "Re&vert Clicked Photo to Saved");
    EXPECT_TRUE(restore->isEnabled());
    // The path is noted before the restore, so the photo can be found afterwards without relying
    // on its row.
    const QString clicked = document->itemDocuments().front()->filePath();
    restore->trigger();
    // Takes back the clicked row, so that the menu item would again refer to the selection. Of the
    // two shifted photos one was restored, which leaves one edited.
    document->setClickedRow(-1);
    EXPECT_FALSE(itemAt(document, clicked)->isEdited());
    EXPECT_EQ(document->editedFileCount(), 1u);
}

TEST_F(PanelTest, EditFlagsAndSortingFollowTheMenusAndHeaders)
{
    const QString none = writeTestPhoto(dir(), "c-none.jpg", {});
    MultiPhotoWindow* other = openAndWait({none, dir() + "/x-missing.jpg"});
    ASSERT_NE(other, nullptr);
    const auto item = other->itemDocuments().front();
    // A photo without dates can be a target and typed into: a date set
    // for it is added when it is saved.
    other->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    EXPECT_TRUE(item->isEdit());
    const QModelIndex cell = other->tableView()->model()->index(0, Model::DateTimeOriginal);
    // The cell shows a placeholder instead of staying blank, yet remains editable, so typing there
    // is a way to give the photo its first date.
    EXPECT_EQ(cell.data().toString(), "No Date-Time");
    EXPECT_TRUE(cell.flags().testFlag(Qt::ItemIsEditable));
    other->setEditStateOfFiles(false, MultiPhotoWindow::FileScope::All);

    // Sorting by the edited mark lists the edited photo first.
    typeInto(control<QLineEdit>(document, "yearField"), "1");
    document->setEditTarget(0, false); // a.jpg is first by file name
    QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
    // Sorting by a new column starts ascending, which puts edited photos first here. Calling it
    // again with the same column reverses the order.
    document->sortByColumn(Model::Edited);
    EXPECT_EQ(QFileInfo(document->itemDocuments().front()->filePath()).fileName(), "b.jpg");
    document->sortByColumn(Model::Edited);
    EXPECT_EQ(QFileInfo(document->itemDocuments().front()->filePath()).fileName(), "a.jpg")
        << "second click: descending";
}

TEST_F(PanelTest, ColumnOrderWidthsAndSortAreKeptForTheNextWindow)
{
    QHeaderView* header = document->tableView()->horizontalHeader();
    // Sections are named by their logical column, while the visual index is the place where they
    // are drawn. Moving DateTime to place 1 changes the second and leaves the model's column
    // numbers alone.
    header->moveSection(header->visualIndex(Model::DateTime), 1);
    header->resizeSection(Model::FileName, 321);
    document->sortByColumn(Model::DateTimeOriginal);
    document->sortByColumn(Model::DateTimeOriginal); // descending
    // Descending puts a, from 2024, before b, from 2023.
    EXPECT_EQ(QFileInfo(document->itemDocuments().front()->filePath()).fileName(), "a.jpg");

    const QString c = writeTestPhoto(dir(), "c.jpg", "2010:01:01 00:00:00");
    const QString d = writeTestPhoto(dir(), "d.jpg", "2030:01:01 00:00:00");
    // Opened while the first window still exists, so the layout has to be carried over as it
    // changes and not when a window closes.
    MultiPhotoWindow* next = openAndWait({c, d});
    ASSERT_NE(next, nullptr);
    QHeaderView* nextHeader = next->tableView()->horizontalHeader();
    EXPECT_EQ(nextHeader->visualIndex(Model::DateTime), 1);
    EXPECT_EQ(nextHeader->sectionSize(Model::FileName), 321);
    // Fatal on purpose: calling front() on an empty list would be undefined.
    ASSERT_FALSE(next->sortDescriptors().empty());
    EXPECT_EQ(next->sortDescriptors().front().column, Model::DateTimeOriginal);
    EXPECT_FALSE(next->sortDescriptors().front().ascending);
    // d is from 2030 and c from 2010, so d comes first under the kept descending sort, although by
    // file name it would be second.
    EXPECT_EQ(QFileInfo(next->itemDocuments().front()->filePath()).fileName(), "d.jpg");
}

TEST_F(PanelTest, ListSizeSetsRowHeightAndThumbnailWidthInEveryWindow)
{
    // Small and medium share a thumbnail width of 48 and differ in row height, 18 against 48.
    // Large raises both to 78. Each case changes the row height from the one before, so a trigger
    // that did nothing would be noticed.
    struct Case {
        int tag;
        int rowHeight;
        int thumbnailWidth;
    } cases[] = {{3, 78, 78}, {1, 18, 48}, {2, 48, 48}};
    for (const Case& c : cases) {
        listSizeItem(c.tag)->trigger();
        EXPECT_EQ(document->tableView()->verticalHeader()->defaultSectionSize(), c.rowHeight);
        EXPECT_EQ(document->tableView()->horizontalHeader()->sectionSize(Model::Thumbnail), c.thumbnailWidth);
        EXPECT_TRUE(listSizeItem(c.tag)->isChecked());
    }
}
} // namespace
