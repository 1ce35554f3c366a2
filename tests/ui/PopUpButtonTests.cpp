/*
 * Drives pop-up, action and pull-down buttons through their own calls and through simulated input,
 * then checks their state, titles, colours and drawn pixels. The pop-up tests outside a table
 * share a fixture with three items, and rule tables run several cases on that one pop-up,
 * resetting it before each. Tests that depend on focus or the pointer first show a window and wait
 * for it, since focus and input mean little before the window system has made it active.
 */
#include "controls/Appearance.h"
#include "controls/ButtonDrawing.h"
#include "controls/spare/ActionMenuButton.h"
#include "controls/spare/ActionMenuButtonPainter.h"
#include "controls/spare/ComboBoxMixing.h"
#include "controls/spare/MixableComboBox.h"
#include "controls/spare/PullDownButton.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QTimer>

#include <QComboBox>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

using namespace chronoscribe;

namespace {
// Items "Zero", "One", "Two" with tags 10, 11, 12.
class MixablePopUpTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no selection, title or mixed state passes
    // from one test to the next. Tags differ from indexes, 11 against 1 for "One", so a mix-up of
    // the two shows.
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            popUp.addItem(QStringList{"Zero", "One", "Two"}[i], 10 + i);
        popUp.setCurrentIndex(0);
    }
    MixableComboBox popUp;
};

// Used both as a tag and as an index, and either way the pop-up turns mixed. It is distinct from
// -1, which leaves the mixed state as it was.
constexpr qint64 notFound = MixableComboBox::notFound;

// Each step selects by index or by tag and shows what the closed pop-up then shows.
struct SelectionStep {
    // When false, value is an index and answer is not checked.
    bool byTag;
    qint64 value;
    bool answer; // of a selection by tag
    bool mixed;
    // -1 both for a mixed pop-up and for one with nothing selected; mixed and shown tell the two
    // apart.
    int currentIndex;
    const char* shown;
};

struct SelectionCase {
    const char* name;
    bool startMixed;
    std::vector<SelectionStep> steps;
};

TEST_F(MixablePopUpTest, SelectionRules)
{
    const SelectionCase cases[] = {
        {"not-found tag, then index 0",
         false,
         {{true, notFound, true, true, -1, "Multiple Values"}, {false, 0, false, false, 0, "Zero"}}},
        {"-1 keeps the mixed state",
         false,
         {{false, notFound, false, true, -1, "Multiple Values"}, {false, -1, false, true, -1, "Multiple Values"}}},
        {"-1 after a normal selection shows nothing",
         false,
         {{false, 2, false, false, 2, "Two"}, {false, -1, false, false, -1, ""}}},
        {"a tag selects its item and ends the mixed state", true, {{true, 11, true, false, 1, "One"}}},
        {"an unknown tag ends the mixed state and keeps the item", true, {{true, 99, false, false, 0, "Zero"}}},
        {"an index past the items selects none", false, {{false, 7, false, false, -1, ""}}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 0 is selected before setMixed() so that the mixed state has an item to return to.
        // With the unknown tag 99, the selection answers false, the mixed state ends and index 0,
        // "Zero", shows again.
        popUp.setCurrentIndex(0);
        popUp.setMixed(c.startMixed);
        // State carries over between the steps of a case: index -1 still shows "Multiple Values"
        // after notFound, but an empty title after index 2.
        for (const SelectionStep& step : c.steps) {
            if (step.byTag)
                EXPECT_EQ(popUp.selectItemWithTag(step.value), step.answer);
            else
                popUp.selectItemAtIndex(step.value);
            EXPECT_EQ(popUp.isMixed(), step.mixed);
            EXPECT_EQ(popUp.currentIndex(), step.currentIndex);
            EXPECT_EQ(popUp.displayedTitle(), QString::fromLatin1(step.shown));
        }
    }
}

// A choice the user makes ends the mixed state, even of the item the
// pop-up held before it was made mixed; the controller hears of it as usual.
TEST_F(MixablePopUpTest, AChoiceFromTheMenuEndsTheMixedState)
{
    popUp.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&popUp));
    struct Case {
        const char* name;
        qint64 mixedBy; // the index selected to make it mixed, or -2 for setMixed
        int chosen;
        const char* shown;
    } const cases[] = {
        {"the item it held", -2, 0, "Zero"},
        {"another item", -2, 2, "Two"},
        {"after the not-found index", notFound, 1, "One"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        popUp.setCurrentIndex(0);
        if (c.mixedBy == -2)
            popUp.setMixed(true);
        else
            popUp.selectItemAtIndex(c.mixedBy);
        ASSERT_TRUE(popUp.isMixed());
        // QComboBox emits activated for a user's choice even if the index stays the same, so
        // choosing the held item 0 counts as one signal too. A new spy in each case starts the
        // count at zero.
        QSignalSpy activated(&popUp, &QComboBox::activated);
        popUp.showPopup();
        QAbstractItemView* menu = popUp.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu->window()));
        // The menu takes no release within a double click of its opening (the
        // release of the press that opened it).
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // visualRect() answers in viewport coordinates, so the click has to go to the viewport and
        // not to the view.
        const QRect item = menu->visualRect(popUp.model()->index(c.chosen, 0));
        QTest::mouseClick(menu->viewport(), Qt::LeftButton, {},
                          QPoint(menu->viewport()->width() / 2, item.center().y()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !menu->window()->isVisible(); }));
        EXPECT_EQ(activated.size(), 1);
        EXPECT_FALSE(popUp.isMixed());
        EXPECT_EQ(popUp.currentIndex(), c.chosen);
        EXPECT_EQ(popUp.displayedTitle(), QString::fromLatin1(c.shown));
    }
    // The keyboard chooses on the closed pop-up too.
    popUp.setCurrentIndex(0);
    // Down steps from the held index 0 to 1, "One". Counted from -1 it would have reached only
    // "Zero".
    popUp.setMixed(true);
    popUp.setFocus();
    QTest::keyClick(&popUp, Qt::Key_Down);
    EXPECT_FALSE(popUp.isMixed());
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("One"));
}

TEST_F(MixablePopUpTest, MixedTitleReplacesMultipleValuesOnlyWhenSet)
{
    // The pop-up is mixed before either title is set, so displayedTitle() has to follow each
    // change at once. A null string brings back the default.
    popUp.selectItemWithTag(notFound);
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Multiple Values"));
    popUp.setMixedTitle("Various");
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Various"));
    popUp.setMixedTitle(QString());
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Multiple Values"));
}

TEST_F(MixablePopUpTest, MixedOrDisabledTitlesUseTheMultipleValuesColour)
{
    const QColor normal = popUp.titleColor();
    EXPECT_NE(normal, dataMultipleColor());
    popUp.setEnabled(false);
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Zero"));
    EXPECT_EQ(popUp.titleColor(), dataMultipleColor());
    // Enabled again first, so that the colour checked next can come only from the mixed state.
    popUp.setEnabled(true);
    popUp.setMixed(true);
    EXPECT_EQ(popUp.titleColor(), dataMultipleColor());
}

// In a focused table, the pop-up of a selected row draws its text white.
TEST(MixablePopUpInTableTest, TextTurnsWhiteInTheSelectedRowOfTheFocusedTable)
{
    QStandardItemModel model(3, 1);
    QTableView table;
    table.setModel(&model);
    // Made without a parent because setIndexWidget() hands its ownership to the table.
    auto* popUp = new MixableComboBox;
    popUp->addItem("Zero");
    table.setIndexWidget(model.index(1, 0), popUp);
    popUp->setTableView(&table);
    // The same number as the row of the cell that holds the pop-up.
    popUp->setTag(1);
    table.show();
    table.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
    table.setFocus();
    // Focus alone is not enough while row 0 is selected; the text turns white once row 1, the
    // pop-up's own, is selected as well.
    table.selectRow(0);
    EXPECT_NE(popUp->titleColor(), QColor(Qt::white));
    table.selectRow(1);
    table.setFocus();
    EXPECT_EQ(popUp->titleColor(), QColor(Qt::white));
    popUp->setFocus();
    EXPECT_NE(popUp->titleColor(), QColor(Qt::white)) << "the table no longer has the focus";
}

TEST_F(MixablePopUpTest, PopUpOperationsTouchOnlyMixablePopUps)
{
    QComboBox plain;
    plain.addItem("A");
    plain.setCurrentIndex(0);
    // On a plain QComboBox these calls leave isMixed() false and the index at 0, so callers may
    // pass either kind.
    ComboBoxMixing::setMixed(&plain, true);
    ComboBoxMixing::setMixedTitle(&plain, "Various");
    EXPECT_FALSE(ComboBoxMixing::isMixed(&plain));
    EXPECT_EQ(plain.currentIndex(), 0);

    ComboBoxMixing::setMixed(&popUp, true);
    ComboBoxMixing::setMixedTitle(&popUp, "Various");
    EXPECT_TRUE(ComboBoxMixing::isMixed(&popUp));
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Various"));
}

// Asked from a worker thread, the answer comes from the main thread, which
// keeps running its event loop meanwhile.
TEST_F(MixablePopUpTest, IsMixedMayBeAskedFromAnotherThread)
{
    popUp.setMixed(true);
    QComboBox plain;
    // Each result starts as the opposite of the expected answer, so a call that never ran cannot
    // pass.
    bool mixed = false, plainMixed = true, done = false;
    std::thread worker([&] {
        mixed = ComboBoxMixing::isMixed(&popUp);
        plainMixed = ComboBoxMixing::isMixed(&plain);
        done = true;
    });
    // Joining at once would block the event loop the worker's questions depend on. EXPECT is used
    // because an ASSERT would return with the thread still joinable, which ends the process
    // through std::terminate.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000)) << "the other thread did not finish";
    worker.join();
    EXPECT_TRUE(mixed);
    EXPECT_FALSE(plainMixed);
}

TEST_F(MixablePopUpTest, LayoutsSetTheMixedStateAsProperties)
{
    // setProperty() returns true only for a property declared with Q_PROPERTY; a misspelt name
    // would create a dynamic one and return false.
    EXPECT_TRUE(popUp.setProperty("mixed", true));
    EXPECT_TRUE(popUp.setProperty("mixedTitle", QStringLiteral("Various")));
    EXPECT_TRUE(popUp.isMixed());
    EXPECT_EQ(popUp.displayedTitle(), QStringLiteral("Various"));
}

TEST(ActionPopUpTest, DotGraysFollowTheAppearanceAndTheContrastSetting)
{
    struct Case {
        bool contrast, dark;
        double plain, active;
    } const cases[] = {
        {false, false, 0.6, 0.35}, {false, true, 0.6, 0.75}, {true, false, 0.3, 0.0}, {true, true, 0.75, 1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "contrast " << c.contrast << " dark " << c.dark);
        // The arguments run active, dark, contrast, the reverse of the order in Case.
        EXPECT_DOUBLE_EQ(ActionMenuButtonPainter::dotGray(false, c.dark, c.contrast), c.plain);
        EXPECT_DOUBLE_EQ(ActionMenuButtonPainter::dotGray(true, c.dark, c.contrast), c.active);
    }
    const QPainterPath dots = ActionMenuButtonPainter::frameBezierPathWithFrame(QRectF(0, 0, 30, 20));
    // The dots' box is centred in the frame: (30 - 16) / 2 = 7 and (20 - 4) / 2 = 8. The point at
    // x 12 lies in the gap between the dots around 9 and 15.
    EXPECT_EQ(dots.boundingRect(), QRectF(7, 8, 16, 4));
    EXPECT_TRUE(dots.contains(QPointF(9, 10)) && dots.contains(QPointF(15, 10)) && dots.contains(QPointF(21, 10)));
    EXPECT_FALSE(dots.contains(QPointF(12, 10)));
}

// Under the pointer the dots darken; hiding the button while the pointer is
// over it forgets that, so it shows plain dots when shown again.
TEST(ActionPopUpTest, ThePointerDarkensTheDotsUntilTheButtonIsHidden)
{
    QWidget window;
    window.resize(200, 200);
    auto* button = new ActionMenuButton(&window);
    button->move(100, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Moves the pointer away from the button at (100, 100), so that the first gray is the plain
    // one.
    QTest::mouseMove(&window, QPoint(5, 5));
    QCoreApplication::processEvents();
    // The grays below hold for the light appearance; in the dark one the active dots would be
    // 0.75.
    ASSERT_FALSE(isAppDarkAppearance());
    EXPECT_DOUBLE_EQ(button->dotGray(), 0.6);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(button, &enter);
    EXPECT_TRUE(button->isMouseEntered());
    EXPECT_DOUBLE_EQ(button->dotGray(), 0.35);
    const QImage drawn = button->grab().toImage();
    const QPoint centre = button->rect().center();
    // QRect::center() rounds down for even sizes, 14 for a width of 30, so one pixel is added to
    // land within the middle dot.
    EXPECT_NEAR(drawn.pixelColor(centre.x() + 1, centre.y() + 1).lightnessF(), 0.35, 0.02);

    // The test sends no leave event, so hiding has to clear the entered state.
    button->hide();
    button->show();
    EXPECT_FALSE(button->isMouseEntered());
    EXPECT_DOUBLE_EQ(button->dotGray(), 0.6);
}

TEST(PullDownButtonTest, TheTriangleSitsAtThreeQuartersAndTheSpaceKeyOpensTheMenu)
{
    // The left edge is 10 + 60 * 3/4 = 55 and the width 60 / 4 = 15, with the full height kept.
    EXPECT_EQ(PullDownButtonPainter::triangleRect(QRectF(10, 5, 60, 24)), QRectF(55, 5, 15, 24));
    QWidget window;
    auto* button = new PullDownButton(&window);
    button->resize(60, 24);
    QMenu menu;
    menu.addAction("First");
    button->setMenu(&menu);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const QImage drawn = button->grab().toImage();
    // x 45 is three quarters of the 60 pixel width; both samples are taken in that column.
    const QColor triangle = drawn.pixelColor(45, 11);
    const QColor expected = buttonIconColor(button, false, false, true);
    EXPECT_NEAR(triangle.lightnessF(), expected.lightnessF(), 0.1) << "the triangle's gray below its top edge";
    EXPECT_GT(drawn.pixelColor(45, 16).lightnessF(), 0.5) << "the triangle points down and ends above this";

    bool opened = false;
    // Set before the key press because opened is read straight after keyClick(): the open menu
    // holds up that call until the timer notes it as visible and closes it.
    QTimer::singleShot(50, &menu, [&] {
        opened = menu.isVisible();
        menu.close();
    });
    // keyClick() delivers to the button even without focus, so hasFocus() afterwards shows that
    // opening the menu gave it the focus.
    button->clearFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(button->hasFocus());

    button->setIconType(2);
    const QImage minus = button->grab().toImage();
    // The sample is near the middle of the 45 pixels left of the triangle, at half the height of
    // 24.
    EXPECT_LT(minus.pixelColor(22, 12).lightnessF(), 0.3) << "the minus sign, left of the triangle";
}
}
