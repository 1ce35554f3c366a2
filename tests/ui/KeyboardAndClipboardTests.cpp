// The photo table driven by its keys, Copy and Paste of dates between
// photos, the window's default size and the icons of its messages.

#include "UITestSupport.h"

#include "settings/AppSettings.h"
#include "ui/application/MainMenu.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/info/InfoWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/preview/PreviewWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace chronoscribe;

namespace {
using Model = PhotoTableModel;

// Drives photo windows the way a user does and checks the selection, dates, undo stack, settings
// and messages that result. A test usually writes its photos into dir(), opens them, and acts
// either through press(), which sends keys to the table, or through command(), which refreshes the
// main menu and hands back one of its actions. Results are read from the document by
// selectedRows() and datesOf(). The window must be active before keys are sent, and the menu
// refreshed after a change of selection, or shortcuts can miss their actions. The clipboard, the
// stored settings and the delegate's preview, information and help windows do not belong to a
// single document.
class KeyboardAndClipboardTest : public UITest {
protected:
    void TearDown() override
    {
        // The test of Return leaves the preview open, so it is closed here, before the base class
        // takes down what it set up.
        if (delegate().isPreviewShown())
            delegate().preview().window()->close();
        UITest::TearDown();
    }
    // Photos p00.jpg ... with a day of their own each, in one window.
    MultiPhotoWindow* openPhotos(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            // The day is i % 28 + 1, which stays valid for January: photo 0 gets 2020:01:01, photo
            // 27 gets 2020:01:28 and photo 28 starts again at 2020:01:01. With more than 28 photos
            // the days repeat, so tell photos apart by name, which is padded to two digits
            // (p00.jpg, p01.jpg).
            const QString date = QStringLiteral("2020:01:%1 10:00:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            paths << writeTestPhoto(dir(), QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), date, date, date);
        }
        MultiPhotoWindow* document = openAndWait(paths);
        // A failed open is handed on as null for the caller's ASSERT_NE to stop the test. ASSERT
        // macros return without a value, so they cannot be used in a function that returns a
        // pointer; hence the EXPECT below.
        if (document) {
            // Shortcuts and QApplication::focusWidget() work only with an active window, so the
            // wait comes before any test sends a key.
            document->window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));
        }
        return document;
    }
    // Takes a pointer to a member of MenuActions, so a test can name an action before the window's
    // menu has been found.
    static QAction* command(Document* document, QAction* MenuActions::*which)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        // Tests change the selection and marks directly, so the actions are brought up to date
        // before one is handed out. Some tests call command() for this effect alone and drop the
        // result.
        menu->update();
        return menu->actions().*which;
    }
    // Replaces the selection with whole rows; an empty list leaves nothing selected. The current
    // index does not move, so a test that needs it on a certain row has to set it too.
    static void selectRows(MultiPhotoWindow* document, const QList<int>& rows)
    {
        QItemSelectionModel* selection = document->tableView()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(document->tableView()->model()->index(row, Model::FileName),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // Keys go to the table as the user types them, the table holding the focus.
    static void press(MultiPhotoWindow* document, QKeySequence keys)
    {
        // A QKeySequence holds up to four key combinations, and each is sent as a click of its
        // own, so one sequence can spell "Down, Down". A standard key such as QKeySequence::Copy
        // converts to the platform's first binding for it.
        document->tableView()->setFocus();
        for (int i = 0; i < keys.count(); ++i)
            QTest::keyClick(document->tableView(), keys[i].key(), keys[i].keyboardModifiers());
    }
    // Counts a row only if all its columns are selected, as QItemSelectionModel::selectedRows()
    // does. The model promises no order, so the rows are sorted to compare with a plain list.
    static QList<int> selectedRows(MultiPhotoWindow* document)
    {
        QList<int> rows;
        for (const QModelIndex& index : document->tableView()->selectionModel()->selectedRows())
            rows << index.row();
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Both ends are included: range(1, 3) gives 1, 2, 3. If first is above last the list is empty,
    // so callers put the smaller row first.
    static QList<int> range(int first, int last)
    {
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            rows << row;
        return rows;
    }
    // Takes table rows as indexes into itemDocuments(), without a bounds check, so the row must
    // exist. In the result, index 0 is the original date, 1 the digitized and 2 the edited one.
    static DateStrings datesOf(MultiPhotoWindow* document, int row)
    {
        return document->itemDocuments()[size_t(row)]->dateStrings();
    }
};

// One line of the key table: click row from, send keys, then compare the current row and the
// selection with what is expected.
struct KeyCase {
    const char* name;
    int from;
    QKeySequence keys;
    // Where the current row ends, from the number of rows and the rows a
    // page shows; a page may go one row further or shorter, as the row cut
    // at its foot counts or not.
    std::function<int(int rows, int page)> current;
    // True where the row depends on the page height; the current row may then differ by one from
    // the expected one. Otherwise it must match exactly.
    bool byPage;
    // The selection after the keys: the current row alone, every row from
    // the start to the current one, or the start row still (Ctrl moves
    // without selecting).
    enum {
        Current,
        Extended,
        Start
    } selected;
};

// A photo list asks for more width than a small screen has: every window
// opens within the screen's free room, and one left partly off the screen
// comes back onto it when shown again.
TEST_F(KeyboardAndClipboardTest, EveryWindowOpensWithinItsScreen)
{
    const QString a = writeTestPhoto(dir(), "w/a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "w/b.jpg", "2020:01:02 10:00:00");
    MultiPhotoWindow* document = openAndWait({a, b});
    ASSERT_NE(document, nullptr);
    // As wide as the list of a long camera name at twice the scale.
    document->window()->resize(2284, 1360);
    // The size was set while the window was visible. Hiding and showing it makes the window go
    // through its opening again with a size that may exceed the screen.
    document->window()->hide();
    document->window()->show();
    document->tableView()->selectRow(0);
    delegate().showInformation(document);
    delegate().preview().showWindowWithImageFile(document->itemDocuments()[0]->imageFile());
    delegate().showHelp();
    delegate().showDayCalculator();
    const QList<QWidget*> windows{document->window(), delegate().infoWindow().window(),
                                  delegate().preview().window(), &delegate().helpWindow(),
                                  &delegate().dayCalculator()};
    // frameGeometry() includes the title bar and borders, and availableGeometry() leaves out
    // panels and docks, so a title bar pushed under a panel fails too. Pending events are handled
    // first, as a window can still be moved or resized just after it becomes visible.
    for (QWidget* window : windows) {
        ASSERT_TRUE(waitUntil([window] { return window->isVisible(); }, 2000));
        QCoreApplication::processEvents();
        const QRect free = window->screen()->availableGeometry();
        EXPECT_TRUE(free.contains(window->frameGeometry()))
            << window->metaObject()->className() << " " << window->windowTitle().toStdString();
    }
    // Second pass: each window is moved while hidden so that only its top left corner is on the
    // screen. With a free area of 800 by 600 at the origin, bottomRight() is (799, 599) and the
    // window goes to (759, 559), leaving about 40 pixels in view. Showing it must bring the whole
    // frame back.
    for (QWidget* window : windows) {
        window->hide();
        window->move(window->screen()->availableGeometry().bottomRight() - QPoint(40, 40));
        window->show();
        EXPECT_TRUE(waitUntil([window] {
            return window->screen()->availableGeometry().contains(window->frameGeometry());
        }, 2000)) << window->metaObject()->className();
    }
    delegate().infoWindow().window()->hide();
    delegate().preview().window()->close();
    delegate().helpWindow().close();
    delegate().dayCalculator().close();
}

// The size the user gave a photo window is the next one's, never larger
// than the screen.
TEST_F(KeyboardAndClipboardTest, APhotoWindowOpensAtTheSizeTheLastOneWasGiven)
{
    MultiPhotoWindow* first = openPhotos(2);
    ASSERT_NE(first, nullptr);
    // Just above the minimum, so the resize is not clamped, yet different from the minimum, so a
    // next window that simply opened at its smallest size would not pass.
    const QSize given = first->window()->minimumSize() + QSize(10, 20);
    first->window()->resize(given);
    first->window()->close();
    // The second window may be opened only once the controller has let go of the first, so that
    // its size comes from a closed window.
    ASSERT_TRUE(waitUntil([&] { return controller().documents().isEmpty(); }, 2000));
    MultiPhotoWindow* second = openAndWait({writeTestPhoto(dir(), "n/x.jpg", "2020:01:01 10:00:00"),
                                            writeTestPhoto(dir(), "n/y.jpg", "2020:01:01 10:00:00")});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->window()->size(), given);

    // The stored place is read, changed in its size alone and written back, which keeps whatever
    // else it holds. The third window then starts from 5000 by 4000 and must still fit its screen.
    WindowPlace tooLarge = AppSettings().windowPlace(QString::fromLatin1(MultiPhotoWindow::windowKind));
    tooLarge.size = QSize(5000, 4000);
    AppSettings().setWindowPlace(QString::fromLatin1(MultiPhotoWindow::windowKind), tooLarge);
    MultiPhotoWindow* third = openAndWait({writeTestPhoto(dir(), "m/x.jpg", "2020:01:01 10:00:00"),
                                           writeTestPhoto(dir(), "m/y.jpg", "2020:01:01 10:00:00")});
    ASSERT_NE(third, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(third->window()->screen()->availableGeometry().contains(third->window()->frameGeometry()));
}

// View > Show Checked Photos Only hides the others, and follows the marks.
TEST_F(KeyboardAndClipboardTest, ShowCheckedPhotosOnlyHidesTheUncheckedRows)
{
    MultiPhotoWindow* document = openPhotos(3);
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    // Gives names rather than row numbers, so the checks do not depend on the order of the list.
    // The bound of 3 matches openPhotos(3).
    const auto hiddenNames = [&] {
        QStringList names;
        for (int row = 0; row < 3; ++row)
            if (table->isRowHidden(row))
                names << QFileInfo(document->itemDocuments()[size_t(row)]->filePath()).fileName();
        return names;
    };
    // Returns -1 for an unknown name, and the callers pass the result straight on, so use only
    // names that openPhotos() wrote.
    const auto rowOf = [&](const QString& name) {
        for (size_t row = 0; row < document->itemDocuments().size(); ++row)
            if (QFileInfo(document->itemDocuments()[row]->filePath()).fileName() == name)
                return int(row);
        return -1;
    };
    document->setEditTarget(rowOf("p01.jpg"), false);
    QAction* checkedOnly = command(document, &MenuActions::showCheckedOnly);
    ASSERT_TRUE(checkedOnly->isEnabled());
    checkedOnly->trigger();
    EXPECT_TRUE(command(document, &MenuActions::showCheckedOnly)->isChecked());
    EXPECT_EQ(hiddenNames(), QStringList{"p01.jpg"});
    // The filter is already on here: clearing a mark has to hide the row without another trigger.
    // The wait allows for the table following later, from the event loop.
    document->setEditTarget(rowOf("p02.jpg"), false);
    EXPECT_TRUE(waitUntil([&] { return hiddenNames().size() == 2; }, 2000)) << hiddenNames().join(' ').toStdString();
    command(document, &MenuActions::showCheckedOnly)->trigger();
    EXPECT_TRUE(hiddenNames().isEmpty());
}

// A shift of one camera's photos done without a mouse: Tab leaves the
// table for the panel, a field's mnemonic reaches it, the menu applies.
TEST_F(KeyboardAndClipboardTest, TabLeavesTheTableAndTheChangeIsMadeWithKeysAlone)
{
    MultiPhotoWindow* document = openPhotos(3);
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, Model::Thumbnail));
    QWidget* window = document->window();
    // Tab from the focus until the widget is reached; the widgets passed.
    const auto tabTo = [](QWidget* target) {
        // Stops at the target or after 20 Tabs, so a broken tab order cannot loop forever. The
        // target is the last entry only if it was reached, which is why callers check last(). The
        // key goes to whichever widget has the focus at that moment, as each Tab moves it.
        QList<QWidget*> reached;
        for (int i = 0; i < 20 && !reached.contains(target); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reached << QApplication::focusWidget();
        }
        return reached;
    };
    const QList<QWidget*> toYear = tabTo(control<QLineEdit>(document, "yearField"));
    EXPECT_NE(toYear.first(), table) << "Tab leaves the table";
    EXPECT_EQ(toYear.last(), control<QLineEdit>(document, "yearField"));

    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(document, "dayField"));
    // A shift of two days: photo 0 starts at 2020:01:01 10:00:00 and must read 2020:01:03 10:00:00
    // after the change is applied.
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(tabTo(control<QPushButton>(document, "applyButton")).last(), control<QPushButton>(document, "applyButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control<QLineEdit>(document, "secondField")) << "Shift+Tab goes back";
    auto* menu = window->findChild<MainMenu*>();
    // The menu is refreshed after the typing, so that the apply action's enabled state reflects
    // the field's new value.
    menu->update();
    QAction* apply = menu->actions().applyChange;
    ASSERT_TRUE(apply->isEnabled());
    EXPECT_EQ(apply->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    apply->trigger();
    EXPECT_EQ(datesOf(document, 0)[0], QStringLiteral("2020:01:03 10:00:00"));
}

// In the picture's column, typed letters find a photo by its name.
TEST_F(KeyboardAndClipboardTest, TypingInThePicturesColumnFindsAPhotoByItsName)
{
    MultiPhotoWindow* document = openPhotos(3);
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, Model::Thumbnail));
    // Qt joins letters typed in quick succession into one search. All three names begin with p0,
    // so only the last character singles out row 2.
    QTest::keyClicks(table, "p02");
    EXPECT_EQ(table->currentIndex().row(), 2);
}

TEST_F(KeyboardAndClipboardTest, ThePhotoTableFollowsTheUsualKeys)
{
    constexpr int count = 40;
    MultiPhotoWindow* document = openPhotos(count);
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    // The distance between the first and last visible rows, not their number. If rows 0 and 9 are
    // reported, page is 9, and Page Down from row 0 may end on row 8, 9 or 10.
    const int page = table->visibleRows().second - table->visibleRows().first;
    ASSERT_GT(page, 2);
    // With 40 photos page is at most 37, so even one row further than a page ends at 38, short of
    // the last row, 39. Page Down from the top thus cannot be mistaken for End.
    ASSERT_LT(page, count - 2) << "the photos fill more than a page";
    // These helpers share the signature of KeyCase::current, so fixed rows and rows that depend on
    // count or page fit in one table. row(r) builds such a function around a constant.
    const auto first = [](int, int) { return 0; };
    const auto last = [](int n, int) { return n - 1; };
    const auto row = [](int r) { return [r](int, int) { return r; }; };
    const auto onePage = [](int, int p) { return p; };
    // Ctrl+Down Ctrl+Space counts as Extended because the result is the same: from row 1,
    // Ctrl+Down moves to row 2 without selecting, and Ctrl+Space adds it, giving rows 1 and 2. The
    // last two cases check that paging past either end stays on the first or last row.
    const KeyCase cases[] = {
        {"End", 3, QKeySequence(Qt::Key_End), last, false, KeyCase::Current},
        {"Home", 7, QKeySequence(Qt::Key_Home), first, false, KeyCase::Current},
        {"Ctrl+End", 0, QKeySequence(Qt::CTRL | Qt::Key_End), last, false, KeyCase::Start},
        {"Ctrl+Home", 9, QKeySequence(Qt::CTRL | Qt::Key_Home), first, false, KeyCase::Start},
        {"Shift+End", 2, QKeySequence(Qt::SHIFT | Qt::Key_End), last, false, KeyCase::Extended},
        {"Shift+Home", 5, QKeySequence(Qt::SHIFT | Qt::Key_Home), first, false, KeyCase::Extended},
        {"Down Down", 1, QKeySequence(Qt::Key_Down, Qt::Key_Down), row(3), false, KeyCase::Current},
        {"Up", 4, QKeySequence(Qt::Key_Up), row(3), false, KeyCase::Current},
        {"Shift+Down twice", 1, QKeySequence(Qt::SHIFT | Qt::Key_Down, Qt::SHIFT | Qt::Key_Down), row(3), false,
         KeyCase::Extended},
        {"Ctrl+Down Ctrl+Space", 1, QKeySequence(Qt::CTRL | Qt::Key_Down, Qt::CTRL | Qt::Key_Space), row(2), false,
         KeyCase::Extended},
        {"Page Down", 0, QKeySequence(Qt::Key_PageDown), onePage, true, KeyCase::Current},
        {"Shift+Page Down", 0, QKeySequence(Qt::SHIFT | Qt::Key_PageDown), onePage, true, KeyCase::Extended},
        {"Page Down Page Up", 0, QKeySequence(Qt::Key_PageDown, Qt::Key_PageUp), first, false, KeyCase::Current},
        {"Page Up at the top", 0, QKeySequence(Qt::Key_PageUp), first, false, KeyCase::Current},
        {"Page Down at the end", count - 1, QKeySequence(Qt::Key_PageDown), last, false, KeyCase::Current},
    };
    for (const KeyCase& c : cases) {
        // The start row is clicked, as a user starts a selection.
        const QModelIndex start = table->model()->index(c.from, Model::FileName);
        // visualRect() is in viewport coordinates, so a row scrolled out of view could not be
        // clicked. The click also clears what the previous case selected and sets the row from
        // which Shift extends.
        table->scrollTo(start);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(start).center());
        ASSERT_EQ(selectedRows(document), QList<int>{c.from}) << c.name;
        press(document, c.keys);
        const int current = table->currentIndex().row();
        if (c.byPage)
            EXPECT_NEAR(current, c.current(count, page), 1) << c.name;
        else
            EXPECT_EQ(current, c.current(count, page)) << c.name;
        // Built from the row actually reached, so the one row of slack for pages does not fail the
        // selection as well. Shift+Home from row 5 reaches 0 and expects rows 0 to 5.
        const QList<int> selected = c.selected == KeyCase::Current ? QList<int>{current}
            : c.selected == KeyCase::Start                         ? QList<int>{c.from}
                                           : range(std::min(c.from, current), std::max(c.from, current));
        EXPECT_EQ(selectedRows(document), selected) << c.name;
    }
}

TEST_F(KeyboardAndClipboardTest, SpaceTogglesTheEditMarksOfTheSelectedRowsAndEnterShowsThePhoto)
{
    MultiPhotoWindow* document = openPhotos(4);
    ASSERT_NE(document, nullptr);
    const auto marks = [document] {
        QList<bool> on;
        for (const auto& item : document->itemDocuments())
            on << item->isEdit();
        return on;
    };
    // Clears all marks and sets row 2 alone, so the selected rows 1 and 2 start out mixed. Rows 0
    // and 3 are outside the selection and must stay off throughout.
    document->setEditStateOfFiles(false, MultiPhotoWindow::FileScope::All);
    document->setEditTarget(2, true);
    selectRows(document, {1, 2});
    press(document, QKeySequence(Qt::Key_Space));
    EXPECT_EQ(marks(), (QList<bool>{false, true, true, false})) << "one mark off: all go on";
    press(document, QKeySequence(Qt::Key_Space));
    EXPECT_EQ(marks(), (QList<bool>{false, false, false, false})) << "all on: all go off";
    EXPECT_EQ(selectedRows(document), (QList<int>{1, 2})) << "Space leaves the selection as it is";

    selectRows(document, {3});
    // selectRows() leaves the current index where it was, so it is set as well; selection and
    // current row then agree on row 3 when Return arrives.
    document->tableView()->setCurrentIndex(document->tableView()->model()->index(3, Model::FileName));
    press(document, QKeySequence(Qt::Key_Return));
    ASSERT_TRUE(delegate().isPreviewShown());
    // Compares pointers: the preview must show the very ImageFile object of the selected row, not
    // another one read from the same path.
    EXPECT_EQ(delegate().preview().imageFile().get(), document->selectedImageFile());
}

TEST_F(KeyboardAndClipboardTest, CopiedDatesPasteOntoOtherPhotosAsOneUndoableStep)
{
    const QString source = writeTestPhoto(dir(), "a.jpg", "2008:05:30 15:56:01", "2008:05:30 15:56:02", "");
    writeTestPhoto(dir(), "b.jpg", "2001:01:01 00:00:00", "2001:01:01 00:00:00", "2001:01:01 00:00:00");
    writeTestPhoto(dir(), "c.jpg", "2002:02:02 02:02:02", "", "2002:02:02 02:02:02");
    MultiPhotoWindow* document = openAndWait({dir()});
    ASSERT_NE(document, nullptr);
    // The folder is opened as a whole, so this confirms that a.jpg is row 0 before rows are used
    // to mean certain photos.
    ASSERT_EQ(document->itemDocuments()[0]->filePath(), source);
    document->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));

    selectRows(document, {});
    EXPECT_FALSE(command(document, &MenuActions::copy)->isEnabled());
    EXPECT_FALSE(command(document, &MenuActions::paste)->isEnabled()) << "nothing selected";
    selectRows(document, {0});
    // Copy was last refreshed with nothing selected and so was disabled, and a disabled action
    // does not answer its shortcut. The refresh lets it see row 0 before the key is sent.
    command(document, &MenuActions::undo); // validates the menu
    press(document, QKeySequence::Copy);
    // The absent edited date is still copied as a label, with nothing after the colon. Pasting
    // relies on this to tell a missing date from one to set.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "Date Time Original: 2008:05:30 15:56:01\n"
              "Date Time Digitized: 2008:05:30 15:56:02\n"
              "Date Time Edited:");

    const DateStrings b = datesOf(document, 1);
    const DateStrings c = datesOf(document, 2);
    selectRows(document, {1, 2});
    command(document, &MenuActions::undo);
    // Taken just before the paste, so that changing two photos can be shown to add exactly one
    // step, which a single undo takes back for both.
    const int steps = document->undoStack()->count();
    press(document, QKeySequence::Paste);
    EXPECT_EQ(datesOf(document, 1), (DateStrings{"2008:05:30 15:56:01", "2008:05:30 15:56:02", "2001:01:01 00:00:00"}))
        << "an absent date is left as it is";
    EXPECT_EQ(datesOf(document, 2), (DateStrings{"2008:05:30 15:56:01", "2008:05:30 15:56:02", "2002:02:02 02:02:02"}))
        << "a photo without the date gets it, for the save to add";
    EXPECT_EQ(document->undoStack()->count(), steps + 1);
    EXPECT_EQ(document->undoStack()->undoText(), "Paste");
    press(document, QKeySequence::Undo);
    EXPECT_EQ(datesOf(document, 1), b);
    EXPECT_EQ(datesOf(document, 2), c);
    EXPECT_EQ(datesOf(document, 0)[0], "2008:05:30 15:56:01") << "the copied photo is untouched";
}

TEST_F(KeyboardAndClipboardTest, PasteSetsTheTargetedDatesFromOneDateTimeAndRefusesWhatIsNoDate)
{
    writeTestPhoto(dir(), "a.jpg", "2001:01:01 00:00:00", "2001:01:01 00:00:00", "2001:01:01 00:00:00");
    writeTestPhoto(dir(), "b.jpg", "2002:02:02 02:02:02", "2002:02:02 02:02:02", "2002:02:02 02:02:02");
    MultiPhotoWindow* document = openAndWait({dir()});
    ASSERT_NE(document, nullptr);
    const DateStrings a = datesOf(document, 0);
    selectRows(document, {1});
    command(document, &MenuActions::paste);

    // A bare date and time without labels goes to all the targeted dates, here all three.
    QApplication::clipboard()->setText("2010:10:10 10:10:10");
    command(document, &MenuActions::paste)->trigger();
    EXPECT_EQ(datesOf(document, 1), (DateStrings{"2010:10:10 10:10:10", "2010:10:10 10:10:10", "2010:10:10 10:10:10"}));
    EXPECT_EQ(datesOf(document, 0), a) << "only the selection takes the dates";

    // Only the dates the panel targets.
    control<QCheckBox>(document, "digitizedCheck")->setChecked(false);
    // The ISO form with dashes, a T and a trailing newline is accepted too. The digitized date is
    // no longer targeted and keeps 2010:10:10 10:10:10.
    QApplication::clipboard()->setText("2011-11-11T11:11:11\n");
    command(document, &MenuActions::paste)->trigger();
    EXPECT_EQ(datesOf(document, 1), (DateStrings{"2011:11:11 11:11:11", "2010:10:10 10:10:10", "2011:11:11 11:11:11"}));

    const int steps = document->undoStack()->count();
    const DateStrings before = datesOf(document, 1);
    // No date at all, a day that does not exist (February 2008 has 29 days), year zero, and an
    // hour past 23. The last three have the right shape, so checking the pattern alone would let
    // them through.
    for (const char* refused : {"hello", "2008:02:30 10:00:00", "0000:01:01 00:00:00", "2008:05:30 24:00:00"}) {
        QApplication::clipboard()->setText(refused);
        // Must exist before the trigger, since the message is modal and waits for its answer. A
        // new one per text ties each answer to its own refusal.
        ModalAnswer ok("OK");
        command(document, &MenuActions::paste)->trigger();
        ASSERT_TRUE(waitUntil([&] { return ok.answered(); })) << refused;
        EXPECT_EQ(ok.text(), "The clipboard holds no date and time to paste.") << refused;
        EXPECT_EQ(ok.icon(), int(QMessageBox::Warning)) << refused;
        EXPECT_EQ(datesOf(document, 1), before) << refused;
        // A refused paste must not leave an empty step on the undo stack either.
        EXPECT_EQ(document->undoStack()->count(), steps) << refused;
    }
}

TEST_F(KeyboardAndClipboardTest, EditCommandsHaveTheDesktopsStandardKeys)
{
    MultiPhotoWindow* document = openPhotos(3);
    ASSERT_NE(document, nullptr);
    const std::pair<QAction * MenuActions::*, QKeySequence::StandardKey> standard[] = {
        {&MenuActions::open, QKeySequence::Open},   {&MenuActions::close, QKeySequence::Close},
        {&MenuActions::save, QKeySequence::Save},   {&MenuActions::saveAs, QKeySequence::SaveAs},
        {&MenuActions::quit, QKeySequence::Quit},   {&MenuActions::undo, QKeySequence::Undo},
        {&MenuActions::redo, QKeySequence::Redo},   {&MenuActions::copy, QKeySequence::Copy},
        {&MenuActions::paste, QKeySequence::Paste}, {&MenuActions::selectAll, QKeySequence::SelectAll},
    };
    // value(0) yields an empty sequence where the platform has no binding for a standard key; the
    // action must then have no shortcut.
    for (const auto& [which, key] : standard)
        EXPECT_EQ(command(document, which)->shortcut(), QKeySequence::keyBindings(key).value(0))
            << command(document, which)->text().toStdString();

    selectRows(document, {1});
    command(document, &MenuActions::selectAll);
    press(document, QKeySequence::SelectAll);
    EXPECT_EQ(selectedRows(document), (QList<int>{0, 1, 2}));
}

// Wide enough for every column where the screen has the room; on a
// narrower one (the tests' screen is 800 wide) as wide as the screen, the
// list scrolling to the columns beyond.
TEST_F(KeyboardAndClipboardTest, TheWindowOpensWideEnoughForEveryColumnAsFarAsTheScreenAllows)
{
    MultiPhotoWindow* document = openPhotos(2);
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    QHeaderView* header = table->horizontalHeader();
    QWidget* window = document->window();
    const QRect free = window->screen()->availableGeometry();
    // The 100 pixels leave room for what stands beside the list. With 800 free, a header up to 700
    // long must fit without a scroll bar, and a longer one takes the other branch.
    if (header->length() <= free.width() - 100) {
        EXPECT_LE(header->length(), table->viewport()->width());
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
        // The position is relative to the viewport, so a negative value would mean the column has
        // been scrolled off to the left.
        const int camera = header->sectionViewportPosition(Model::Camera);
        EXPECT_GE(camera, 0);
        EXPECT_GE(table->viewport()->width() - camera, 100) << "the camera column is shown, not only its edge";
    } else {
        EXPECT_GE(window->frameGeometry().width(), free.width() - 20) << "as wide as the screen allows";
        EXPECT_TRUE(free.contains(window->frameGeometry()));
        EXPECT_TRUE(waitUntil([table] { return table->horizontalScrollBar()->isVisible(); }, 2000))
            << header->length() << " in " << table->viewport()->width();
    }
}

TEST_F(KeyboardAndClipboardTest, TheQuestionBeforeClosingAsksWithTheQuestionIcon)
{
    MultiPhotoWindow* document = openPhotos(2);
    ASSERT_NE(document, nullptr);
    // One non-zero value is enough to alter the dates and leave the document with unsaved edits,
    // without which closing would have nothing to ask about.
    document->engine().applyToAllFiles(ActionMode::Forward, DateValues{0, 0, 0, 1, 0, 0}, Dates::AllTargets);
    ASSERT_TRUE(document->hasEditedFile());
    // Set up before close(), which brings up the modal question.
    ModalAnswer cancel("Cancel");
    document->window()->close();
    ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }));
    EXPECT_EQ(cancel.icon(), int(QMessageBox::Question)) << "the question before closing";
}
} // namespace
