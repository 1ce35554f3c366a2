/*
 * Drives the program through its real windows to check when document windows join as tabs of one
 * group window, and how the tab commands, titles, focus, closing and drops then behave. The stored
 * preference is the main input: a test sets it before opening a document, since the choice between
 * tab and separate window is made at opening. The fixture opens documents from freshly written
 * photos, looks up their group, and reads menu commands after a refresh. Changes that arrive
 * through the event loop are waited for, and objects that may be deleted meanwhile are held in a
 * QPointer.
 */
#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "settings/AppSettings.h"
#include "ui/application/MainMenu.h"
#include "ui/application/TabGroupWindow.h"
#include "ui/application/WindowTabbing.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

using namespace chronoscribe;

namespace {
// Document windows as tabs of one window, following the user's tabbing
// preference, and the Window menu's tab commands.
class TabbingTest : public UITest {
protected:
    // The preference lives in the stored settings, not in the window objects, so it would carry
    // over from one test to the next. Clearing it here makes a test that sets nothing start from
    // the platform's preference.
    void SetUp() override
    {
        UITest::SetUp();
        setPreference({});
    }
    // The preference and the preview are dealt with before the base class tears down, while the
    // delegate can still be asked for its preview window.
    void TearDown() override
    {
        setPreference({});
        if (delegate().isPreviewShown())
            delegate().preview().window()->close();
        UITest::TearDown();
    }
    // An invalid QVariant, such as the {} passed by SetUp, removes the key, which is not the same
    // as storing a value. QVariant(0) and QVariant(-1) are valid and do get stored, so "unset" and
    // "-1" can be tested as separate cases.
    static void setPreference(const QVariant& value)
    {
        AppSettings defaults;
        if (value.isValid())
            defaults.setValue(TabbingPreferenceKey, value);
        else
            defaults.remove(TabbingPreferenceKey);
    }
    // A window of two photos in a folder of its own; edited: every date a day later.
    MultiPhotoWindow* openWindow(const QString& folder, bool edited = false)
    {
        // Both photos get the same date, and the folder name must be new within a test, or a
        // second call would write over the first window's photos.
        writeTestPhoto(dir(), folder + "/a.jpg", "2020:05:06 07:08:09");
        writeTestPhoto(dir(), folder + "/b.jpg", "2020:05:06 07:08:09");
        MultiPhotoWindow* document = openAndWait({dir() + "/" + folder});
        // A window that failed to open is returned as null without being edited, so callers assert
        // on the result. The edit selects only row 0, yet applying it changes both photos: 6 May
        // 2020 becomes 7 May in each, which is why the closing question later speaks of 2 photos.
        if (document && edited) {
            document->tableView()->selectRow(0);
            typeInto(control<QLineEdit>(document, "dayField"), "1");
            QTest::mouseClick(control<QPushButton>(document, "applyButton"), Qt::LeftButton);
        }
        return document;
    }
    SinglePhotoWindow* openSingle(const QString& name)
    {
        SinglePhotoWindow* opened = nullptr;
        // The slot is connected before the files are opened so that the signal cannot be missed.
        // It writes to a local variable through a reference, so it has to be disconnected before
        // this method returns, or a later opening would write to a dead stack slot.
        const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                                 [&opened](SinglePhotoWindow* document) { opened = document; });
        controller().openFiles({writeTestPhoto(dir(), name, "2018:01:01 00:00:00")}, false);
        // Both conditions are needed: the signal tells which document opened, and the controller
        // must also have finished opening. The result of the wait is not looked at here; if no
        // document was announced, the caller gets null.
        waitUntil([&] { return opened != nullptr && !controller().isDocumentOpening(); });
        QObject::disconnect(connection);
        return opened;
    }
    // Null means the window stands on its own, which the tests use as their sign for "not a tab".
    static TabGroupWindow* groupOf(Document* document) { return TabGroupWindow::tabGroupOf(document->window()); }
    // The menu is refreshed before the action is handed out, because its enabled state and text
    // depend on the windows open at that moment. After anything that changes tabs or selection,
    // call this again rather than reading an action fetched earlier.
    static QAction* command(Document* document, QAction* MenuActions::*which)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*which;
    }
    // Waits up to 2000 ms for the window to become active. Tests that press keys need this first,
    // since Qt reports a focus widget only within the active window.
    static bool activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window, 2000);
    }
    // A key pressed in the front window, where the user's focus is.
    static void press(int key, Qt::KeyboardModifiers modifiers)
    {
        // With no focus widget the key goes to the active window itself, so its shortcuts can
        // still be tried. One of the two must exist, which is why an activated window comes before
        // a key press.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }
    // Only the pointer is compared with the controller's list, and the document is not read. That
    // lets a test ask about a document that may have been deleted after closing.
    bool isOpen(Document* document) { return controller().documents().contains(document); }
};

TEST_F(TabbingTest, ThePreferenceIsTheStoredIntegerUnlessUnsetOrMinusOne)
{
    // The platform's answer is read once and used as the expected value wherever the stored value
    // does not count: unset, -1 as number or text, or text that is no integer.
    const int platform = TabGroupWindow::platformTabbingPreference();
    EXPECT_EQ(platform, TabGroupWindow::TabbingPreferenceManual) << "Linux desktops have no tabbing setting";
    struct Case {
        const char* what;
        QVariant stored;
        int expected;
    } cases[] = {
        {"not set", QVariant(), platform},
        {"-1", -1, platform},
        {"-1 as text", QStringLiteral("-1"), platform},
        {"0, manual", 0, TabGroupWindow::TabbingPreferenceManual},
        {"1, always", 1, TabGroupWindow::TabbingPreferenceAlways},
        {"2, in full screen", 2, TabGroupWindow::TabbingPreferenceInFullScreen},
        {"2 as the settings file holds it", QStringLiteral("2"), TabGroupWindow::TabbingPreferenceInFullScreen},
        {"a word", QStringLiteral("always"), platform},
        {"beyond an integer", QStringLiteral("4294967297"), platform},
    };
    // The text cases matter because a settings file may hand numbers back as strings. The last one
    // is 2^32 + 1: cut down to 32 bits it would become 1, which means "always", so the case shows
    // that an overflowing value is rejected and not wrapped.
    for (const Case& c : cases) {
        setPreference(c.stored);
        EXPECT_EQ(TabGroupWindow::userTabbingPreference(), c.expected) << c.what;
    }
}

// Unset and -1 both fall back to the platform's preference, which is manual here, so the three
// passes must give the same result as a stored 0.
TEST_F(TabbingTest, ManualKeepsEveryWindowOnItsOwn)
{
    for (const QVariant& preference : {QVariant(), QVariant(0), QVariant(-1)}) {
        setPreference(preference);
        // The preference text keeps the folders of the three passes apart: "first", "first0" and
        // "first-1".
        MultiPhotoWindow* first = openWindow("first" + preference.toString());
        MultiPhotoWindow* second = openWindow("second" + preference.toString());
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        for (MultiPhotoWindow* document : {first, second}) {
            EXPECT_TRUE(document->window()->isWindow());
            EXPECT_EQ(groupOf(document), nullptr);
            // Next, previous and move need a group to work on, so they are off. Merging needs only
            // another window to gather, and the tab bar command can give a lone window a bar, so
            // those two stay on.
            EXPECT_FALSE(command(document, &MenuActions::nextTab)->isEnabled());
            EXPECT_FALSE(command(document, &MenuActions::previousTab)->isEnabled());
            EXPECT_FALSE(command(document, &MenuActions::moveTabToNewWindow)->isEnabled());
            EXPECT_TRUE(command(document, &MenuActions::mergeAllWindows)->isEnabled());
            EXPECT_TRUE(command(document, &MenuActions::toggleTabBar)->isEnabled());
            EXPECT_EQ(command(document, &MenuActions::toggleTabBar)->text(), QStringLiteral("Show Tab Bar"));
        }
        // Both windows close before the next pass, so that its two new windows are not joined by
        // leftovers that could affect which window is in front or what can be merged.
        first->close();
        second->close();
    }
}

TEST_F(TabbingTest, AlwaysOpensNewWindowsAsTabsOfTheFrontWindow)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(groupOf(first), nullptr) << "the only window stands alone";
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    // The first window had no group when it opened; the second one's arrival creates the group and
    // takes both in. The first then stops being a top-level window and becomes a child within the
    // group, which isWindow() shows below.
    EXPECT_EQ(groupOf(first), group);
    EXPECT_EQ(group->tabbedWindows(), (QList<QWidget*>{first->window(), second->window()}));
    EXPECT_EQ(group->currentWidget(), second->window());
    EXPECT_TRUE(group->isVisible());
    EXPECT_TRUE(group->tabBar()->isVisible());
    EXPECT_FALSE(first->window()->isWindow());

    // A one-photo window opens as the tab after the front one.
    SinglePhotoWindow* single = openSingle("one.jpg");
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(groupOf(single), group);
    EXPECT_EQ(group->currentWidget(), single->window());
    EXPECT_EQ(group->count(), 3);
    ASSERT_TRUE(activate(group));
    // Focus may settle only after the activation has been processed, so it is polled. Any widget
    // inside the one-photo window will do, because the point is which tab gets the keys, not which
    // field.
    EXPECT_TRUE(waitUntil([&] {
        const QWidget* focus = QApplication::focusWidget();
        return focus && single->window()->isAncestorOf(focus);
    })) << "the keys go to the new tab";
    EXPECT_GE(single->window()->parentWidget()->height(), single->window()->height())
        << "the one-photo window, of a fixed size, is not cut off by the tab bar";
    // The one-photo window is the last of three tabs, at index 2, so the next tab wraps round to
    // index 0, the first window.
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(group->currentWidget(), first->window()) << "Ctrl+Tab from a date field, round to the first tab";
    EXPECT_TRUE(command(single, &MenuActions::nextTab)->isEnabled());
    EXPECT_FALSE(command(single, &MenuActions::toggleTabBar)->isEnabled()) << "several tabs keep the bar";
    EXPECT_EQ(command(single, &MenuActions::toggleTabBar)->text(), QStringLiteral("Hide Tab Bar"));
    EXPECT_FALSE(command(single, &MenuActions::mergeAllWindows)->isEnabled()) << "no window outside the group";
}

// A photo list joining a one-photo window's group keeps the room it was made
// with, as far as the screen allows, and the group stays on the screen.
TEST_F(TabbingTest, AGroupGrowsToHoldALargerWindowAndStaysOnTheScreen)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    SinglePhotoWindow* single = openSingle("one.jpg");
    ASSERT_NE(single, nullptr);
    const QSize singleSize = single->window()->size();
    MultiPhotoWindow* list = openWindow("list");
    ASSERT_NE(list, nullptr);
    TabGroupWindow* group = groupOf(list);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(groupOf(single), group);
    const QRect free = group->screen()->availableGeometry();
    const QSize listSize(980, 680);
    ASSERT_GT(listSize.width(), singleSize.width()) << "the case needs a list wider than a one-photo window";
    // The expected size is the list's own or the screen's less an allowance, whichever is smaller.
    // With 1920 by 1080 pixels free the group must reach 980 by 680; with 800 by 600 free, 760 by
    // 520 is enough. The frame is checked afterwards because title bar and borders also have to
    // fit.
    EXPECT_GE(group->width(), std::min(listSize.width(), free.width() - 40));
    EXPECT_GE(group->height(), std::min(listSize.height(), free.height() - 80));
    EXPECT_TRUE(free.contains(group->frameGeometry())) << "the group stays on the screen";
}

TEST_F(TabbingTest, InFullScreenTabsOnlyWhenTheFrontWindowIsFullScreen)
{
    setPreference(TabGroupWindow::TabbingPreferenceInFullScreen);
    for (bool fullScreen : {false, true}) {
        // The bool is formatted as a number, giving the folders "first0" and "first1", so the two
        // passes do not share photos.
        MultiPhotoWindow* first = openWindow(QStringLiteral("first%1").arg(fullScreen));
        ASSERT_NE(first, nullptr);
        // The window must be in front as well as full screen, since the preference looks at the
        // front window when the next one opens.
        if (fullScreen) {
            first->window()->showFullScreen();
            ASSERT_TRUE(activate(first->window()));
        }
        MultiPhotoWindow* second = openWindow(QStringLiteral("second%1").arg(fullScreen));
        ASSERT_NE(second, nullptr);
        TabGroupWindow* group = groupOf(second);
        // One comparison serves both passes: no group is expected over a normal window, and one is
        // expected over a full-screen window.
        EXPECT_EQ(group != nullptr, fullScreen);
        if (group) {
            EXPECT_EQ(groupOf(first), group);
            EXPECT_TRUE(group->isFullScreen()) << "the group takes the place of the full-screen window";
            command(first, &MenuActions::moveTabToNewWindow)->trigger();
            EXPECT_TRUE(first->window()->isWindow());
            EXPECT_FALSE(first->window()->isFullScreen()) << "a tab moved out opens as a plain window";
        }
        first->close();
        second->close();
    }
}

// The Window menu's full-screen command is the way into the "in full screen"
// preference's tabs; for a tab it acts on the whole group.
TEST_F(TabbingTest, TheFullScreenCommandActsOnTheWindowOrItsGroup)
{
    setPreference(TabGroupWindow::TabbingPreferenceInFullScreen);
    MultiPhotoWindow* first = openWindow("first");
    ASSERT_NE(first, nullptr);
    QAction* enter = command(first, &MenuActions::fullScreen);
    ASSERT_NE(enter, nullptr);
    EXPECT_TRUE(enter->isEnabled());
    EXPECT_EQ(enter->text(), QStringLiteral("Enter Full Screen"));
    enter->trigger();
    // A change of window state goes through the window system and may not be in force when
    // trigger() returns, so it is waited for here and again when leaving full screen.
    EXPECT_TRUE(waitUntil([&] { return first->window()->isFullScreen(); }));
    ASSERT_TRUE(activate(first->window()));

    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr) << "a window opened over a full-screen one is its tab";
    EXPECT_TRUE(group->isFullScreen());
    QAction* exit = command(second, &MenuActions::fullScreen);
    EXPECT_EQ(exit->text(), QStringLiteral("Exit Full Screen"));
    exit->trigger();
    EXPECT_TRUE(waitUntil([&] { return !group->isFullScreen(); }));
    EXPECT_EQ(command(second, &MenuActions::fullScreen)->text(), QStringLiteral("Enter Full Screen"));

    // A one-photo window keeps its fixed size on its own, and fills the screen as a tab.
    setPreference(TabGroupWindow::TabbingPreferenceManual);
    SinglePhotoWindow* single = openSingle("one.jpg");
    ASSERT_NE(single, nullptr);
    ASSERT_EQ(groupOf(single), nullptr);
    EXPECT_FALSE(command(single, &MenuActions::fullScreen)->isEnabled());
    command(single, &MenuActions::mergeAllWindows)->trigger();
    ASSERT_NE(groupOf(single), nullptr);
    EXPECT_TRUE(command(single, &MenuActions::fullScreen)->isEnabled());
}

TEST_F(TabbingTest, ATabShowsItsWindowsTitleWithTheEditedMark)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first");
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->tabText(1), QStringLiteral("a.jpg (2 photos)"));
    EXPECT_EQ(group->tabText(0), QStringLiteral("a.jpg (2 photos)"));
    EXPECT_FALSE(group->isWindowModified());

    // The edit is made here rather than through openWindow, so that the same tab can be seen
    // without its mark first. Row 0 is selected, so the title still names a.jpg when the asterisk
    // appears.
    second->tableView()->selectRow(0);
    typeInto(control<QLineEdit>(second, "dayField"), "1");
    QTest::mouseClick(control<QPushButton>(second, "applyButton"), Qt::LeftButton);
    EXPECT_EQ(group->tabText(1), QStringLiteral("a.jpg (2 photos)*"));
    EXPECT_EQ(group->tabText(0), QStringLiteral("a.jpg (2 photos)"));
    // The group shows the title and modified state of its selected tab. The first window is
    // unedited, so its tab must stay without a mark while the group is marked.
    EXPECT_EQ(group->windowTitle(), second->window()->windowTitle());
    EXPECT_TRUE(group->isWindowModified());

    second->tableView()->selectRow(1);
    EXPECT_EQ(group->tabText(1), QStringLiteral("b.jpg (2 photos)*")) << "the title follows the selection";
    second->restoreAllFiles();
    EXPECT_EQ(group->tabText(1), QStringLiteral("b.jpg (2 photos)"));
    EXPECT_FALSE(group->isWindowModified());

    // An ampersand in a file name is shown, not taken for a shortcut.
    SinglePhotoWindow* single = openSingle("R&D.jpg");
    ASSERT_NE(single, nullptr);
    // Qt reads a single ampersand in a tab label as the start of a shortcut and draws a doubled
    // one as a plain character, so "R&D.jpg" has to be stored as "R&&D.jpg".
    EXPECT_EQ(group->tabText(group->indexOf(single->window())), QStringLiteral("R&&D.jpg"));
    EXPECT_NE(first, nullptr);
}

TEST_F(TabbingTest, TheSelectedTabIsTheFrontDocumentAndTakesTheShortcuts)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first", true);
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(activate(group));
    command(second, &MenuActions::showPreview)->trigger();
    PreviewWindow* preview = &delegate().preview();
    EXPECT_EQ(preview->document(), second);
    // Showing the preview may take the activation away from the group, so it is brought back
    // before asking for the front document and pressing keys.
    ASSERT_TRUE(activate(group));
    EXPECT_EQ(WindowTabbing::frontDocumentWindow(), second->window());
    ASSERT_TRUE(first->hasEditedFile());

    // The hidden tab's shortcuts do not act: undo in the clean window leaves
    // the other one's dates alone. (In the table: a field undoes its own text.)
    second->tableView()->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(first->hasEditedFile());

    QSignalSpy documentChanged(&controller(), &DocumentController::frontDocumentChanged);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(group->currentWidget(), first->window());
    ASSERT_FALSE(documentChanged.isEmpty());
    // The change may be announced more than once during a switch, so only the last signal counts.
    // It carries the document as a QObject pointer.
    EXPECT_EQ(documentChanged.last().at(0).value<QObject*>(), first);
    EXPECT_EQ(WindowTabbing::frontDocumentWindow(), first->window());
    EXPECT_EQ(preview->document(), first) << "the preview follows the selected tab";
    EXPECT_EQ(preview->imageFile().get(), first->selectedImageFile());
    // The undo command follows its own document, not the selected tab: the first window has an
    // edit to undo, while the second has none, although both are in one group.
    EXPECT_TRUE(command(first, &MenuActions::undo)->isEnabled());
    EXPECT_FALSE(command(second, &MenuActions::undo)->isEnabled());

    EXPECT_TRUE(first->window()->isAncestorOf(QApplication::focusWidget())) << "the keys go to the selected tab";
    first->tableView()->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(first->hasEditedFile()) << "undo reaches the selected tab's document";

    // Qt reports Tab pressed with Shift as the separate key Backtab, so that is what has to be
    // sent. From index 0 of two tabs, going back wraps to index 1.
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(group->currentWidget(), second->window()) << "back round from the first tab to the last";
    EXPECT_EQ(preview->document(), second);
    command(second, &MenuActions::previousTab)->trigger();
    EXPECT_EQ(group->currentWidget(), first->window());
    command(first, &MenuActions::nextTab)->trigger();
    EXPECT_EQ(group->currentWidget(), second->window());
}

TEST_F(TabbingTest, ClosingATabWithUnsavedPhotosAsksAndCancelKeepsIt)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first");
    MultiPhotoWindow* second = openWindow("second", true);
    ASSERT_NE(second, nullptr);
    // The group is deleted once its last tab has gone, so a plain pointer would dangle by the end
    // of the test. The QPointer turns null and can be waited on.
    QPointer<TabGroupWindow> group = groupOf(second);
    ASSERT_NE(group, nullptr);
    // The index is looked up at each use, since tabs can shift when another one closes.
    auto closeButton = [&](Document* document) {
        const int index = group->indexOf(document->window());
        return group->tabBar()->tabButton(index, QTabBar::RightSide);
    };
    ASSERT_NE(closeButton(second), nullptr);

    {
        // The answering object is set up before the click, so that it is ready when the question
        // appears. Its block ends before the next answer is set up, which keeps Cancel from being
        // given to the second question.
        ModalAnswer cancel("Cancel");
        static_cast<QAbstractButton*>(closeButton(second))->click();
        ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }));
        EXPECT_EQ(cancel.text(), "There are 2 photos with unsaved changes. Do you want to save them before closing?");
    }
    // A short run of the event loop gives a wrongly continued close time to happen; without it the
    // checks below could pass too early.
    QTest::qWait(20);
    EXPECT_TRUE(isOpen(second));
    EXPECT_EQ(groupOf(second), group.data());
    EXPECT_EQ(group->count(), 2);

    {
        ModalAnswer dontSave("Don't Save");
        static_cast<QAbstractButton*>(closeButton(second))->click();
        ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
    }
    EXPECT_TRUE(waitUntil([&] { return !isOpen(second); }));
    EXPECT_EQ(group->count(), 1);
    EXPECT_EQ(group->currentWidget(), first->window());
    EXPECT_FALSE(group->tabBar()->isVisible()) << "a single tab hides the bar";

    // The last tab's own Close command takes the group with it.
    command(first, &MenuActions::close)->trigger();
    // The document leaves the controller's list at once, but the group goes later through the
    // event loop, so only the second check waits.
    EXPECT_FALSE(isOpen(first));
    EXPECT_TRUE(waitUntil([&] { return group.isNull(); }));
}

TEST_F(TabbingTest, AQuestionBringsItsTabToTheFront)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    // The edited window is opened first so that it sits in the hidden tab when the program is
    // asked to quit. The selection can then change only because the question brought its tab
    // forward.
    MultiPhotoWindow* first = openWindow("first", true);
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->currentWidget(), second->window());
    QSignalSpy terminate(&delegate(), &AppController::applicationShouldTerminate);
    ModalAnswer cancel("Cancel");
    delegate().terminate();
    ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }));
    EXPECT_EQ(group->currentWidget(), first->window()) << "the quit asks in the edited window's tab";
    // Cancel must stop the quit before the delegate announces it, so the spy has to stay empty and
    // both documents stay open.
    EXPECT_TRUE(terminate.isEmpty());
    EXPECT_TRUE(isOpen(first));
    EXPECT_TRUE(isOpen(second));
}

TEST_F(TabbingTest, ClosingTheGroupClosesEachTabInTurnAndStopsAtCancel)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    // The opening order sets the order of the questions. The tabs are clean at 0, cancelled at 1
    // and discarded at 2, with the last one selected, so the round begins at 2 and reaches the
    // unedited window last.
    MultiPhotoWindow* clean = openWindow("clean");
    MultiPhotoWindow* cancelled = openWindow("cancelled", true);
    MultiPhotoWindow* discarded = openWindow("discarded", true);
    ASSERT_NE(discarded, nullptr);
    QPointer<TabGroupWindow> group = groupOf(discarded);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 3);

    // The selected tab asks first; the one before it next, and Cancel there
    // keeps it and the tab that was not asked yet.
    {
        ModalAnswer dontSave("Don't Save");
        group->close();
        ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
    }
    // The first document must be gone before the next answer is set up. The single close() call
    // goes on to the next tab by itself, so the following block answers a question without
    // starting a new close.
    ASSERT_TRUE(waitUntil([&] { return !isOpen(discarded); }));
    {
        ModalAnswer cancel("Cancel");
        ASSERT_TRUE(waitUntil([&] { return cancel.answered(); }));
    }
    QTest::qWait(50);
    EXPECT_TRUE(isOpen(cancelled));
    EXPECT_TRUE(isOpen(clean)) << "the round stopped at Cancel";
    ASSERT_FALSE(group.isNull());
    EXPECT_EQ(group->count(), 2);
    EXPECT_EQ(group->currentWidget(), cancelled->window());

    // Asked again, the unsaved tab lets go and the unedited one closes without a question.
    {
        ModalAnswer dontSave("Don't Save");
        group->close();
        ASSERT_TRUE(waitUntil([&] { return dontSave.answered(); }));
    }
    EXPECT_TRUE(waitUntil([&] { return !isOpen(cancelled) && !isOpen(clean); }));
    EXPECT_TRUE(waitUntil([&] { return group.isNull(); }));
}

TEST_F(TabbingTest, MoveTabToNewWindowAndMergeAllWindows)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first");
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);

    QAction* move = command(second, &MenuActions::moveTabToNewWindow);
    ASSERT_TRUE(move->isEnabled());
    move->trigger();
    EXPECT_EQ(groupOf(second), nullptr);
    EXPECT_TRUE(second->window()->isWindow());
    EXPECT_TRUE(second->window()->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(second->window(), 2000));
    EXPECT_EQ(groupOf(first), group);
    // Moving a tab out does not dissolve the group: the first window stays as its only tab.
    // Merging becomes possible again because there is now a window outside the group.
    EXPECT_EQ(group->count(), 1);
    EXPECT_FALSE(command(first, &MenuActions::moveTabToNewWindow)->isEnabled()) << "a single tab stays";
    EXPECT_FALSE(command(first, &MenuActions::nextTab)->isEnabled());
    EXPECT_TRUE(command(first, &MenuActions::mergeAllWindows)->isEnabled());
    EXPECT_TRUE(command(second, &MenuActions::mergeAllWindows)->isEnabled());

    // A further window opened now joins the front one, the moved window.
    MultiPhotoWindow* third = openWindow("third");
    ASSERT_NE(third, nullptr);
    TabGroupWindow* secondGroup = groupOf(third);
    ASSERT_NE(secondGroup, nullptr);
    EXPECT_EQ(groupOf(second), secondGroup);
    EXPECT_NE(secondGroup, group);

    // Merging gathers every window into the group of the window that asked,
    // in the order they opened, and keeps its tab selected.
    QPointer<TabGroupWindow> emptied = secondGroup;
    command(first, &MenuActions::mergeAllWindows)->trigger();
    EXPECT_EQ(group->tabbedWindows(), (QList<QWidget*>{first->window(), second->window(), third->window()}));
    EXPECT_EQ(group->currentWidget(), first->window());
    EXPECT_FALSE(command(first, &MenuActions::mergeAllWindows)->isEnabled());
    EXPECT_TRUE(waitUntil([&] { return emptied.isNull(); })) << "the group left without tabs goes";
}

// No preference is set, so the three windows open separately and merging has to build a group from
// nothing.
TEST_F(TabbingTest, MergingSeparateWindowsAndTheTabBarOfOneWindow)
{
    MultiPhotoWindow* first = openWindow("first");
    MultiPhotoWindow* second = openWindow("second");
    MultiPhotoWindow* third = openWindow("third");
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(activate(second->window()));
    command(second, &MenuActions::mergeAllWindows)->trigger();
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    // The window that asked comes first and the others follow in the order they opened: asked by
    // the second of three, the result is second, first, third.
    EXPECT_EQ(group->tabbedWindows(), (QList<QWidget*>{second->window(), first->window(), third->window()}));
    EXPECT_EQ(group->currentWidget(), second->window());
    EXPECT_TRUE(QTest::qWaitForWindowActive(group, 2000)) << "the group takes the place of the front window";

    // Show Tab Bar on a window of its own gives it a bar with its one tab.
    command(first, &MenuActions::moveTabToNewWindow)->trigger();
    command(second, &MenuActions::nextTab)->trigger();
    command(third, &MenuActions::moveTabToNewWindow)->trigger();
    ASSERT_EQ(groupOf(first), nullptr);
    QAction* toggle = command(first, &MenuActions::toggleTabBar);
    ASSERT_EQ(toggle->text(), QStringLiteral("Show Tab Bar"));
    // A lone window has no bar of its own, so showing one puts it into a new group with a single
    // tab. Hiding the bar later leaves that group in place, and the command's text follows the
    // bar's state.
    toggle->trigger();
    TabGroupWindow* own = groupOf(first);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->count(), 1);
    EXPECT_TRUE(own->tabBar()->isVisible());
    toggle = command(first, &MenuActions::toggleTabBar);
    EXPECT_EQ(toggle->text(), QStringLiteral("Hide Tab Bar"));
    ASSERT_TRUE(toggle->isEnabled());
    toggle->trigger();
    EXPECT_FALSE(own->tabBar()->isVisible());
    EXPECT_EQ(command(first, &MenuActions::toggleTabBar)->text(), QStringLiteral("Show Tab Bar"));
}

TEST_F(TabbingTest, PhotosDroppedOnTheTabBarOpenAsIfDroppedOnTheWindow)
{
    setPreference(TabGroupWindow::TabbingPreferenceAlways);
    MultiPhotoWindow* first = openWindow("first");
    MultiPhotoWindow* second = openWindow("second");
    ASSERT_NE(second, nullptr);
    TabGroupWindow* group = groupOf(second);
    ASSERT_NE(group, nullptr);
    SinglePhotoWindow* dropped = nullptr;
    QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                     [&dropped](SinglePhotoWindow* document) { dropped = document; });
    // The drag and drop events keep only a pointer to this data, so it has to live until both have
    // been delivered.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(writeTestPhoto(dir(), "dropped.jpg", "2020:01:01 10:00:00"))});
    const QPoint onTab = group->tabBar()->tabRect(0).center();
    QDragEnterEvent enter(onTab, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The events go straight to the tab bar, not through a real drag. The enter event comes first,
    // as in a real drag, where the target has to accept it before a drop can follow.
    QCoreApplication::sendEvent(group->tabBar(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(onTab, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(group->tabBar(), &drop);
    // The drop only starts the opening, so the new document is waited for. Under "always" it has
    // to end up in the same group whose tab bar took the drop.
    ASSERT_TRUE(waitUntil([&] { return dropped != nullptr && !controller().isDocumentOpening(); }));
    EXPECT_EQ(dropped->filePath(), dir() + "/dropped.jpg");
    EXPECT_EQ(groupOf(dropped), group);
    EXPECT_NE(first, nullptr);
}
} // namespace
