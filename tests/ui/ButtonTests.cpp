/*
 * Drives real button widgets with synthetic mouse and key events and checks the state, signals and
 * focus that follow. The widget tests share a fixture that lays their controls out in one window.
 * A test adds its controls, calls show() and only then sends events, since focus is judged against
 * the line edit that show() focuses. Two plain tests need no window: one asks a painter which
 * image it would use, the other compares outline points computed for a fixed frame. One test swaps
 * the application-wide palette and puts it back before it ends.
 */
#include "controls/BezelButton.h"
#include "controls/ButtonDrawing.h"
#include "controls/LinkButtonPainter.h"
#include "controls/spare/HidableButton.h"
#include "controls/spare/MixedCheckBox.h"
#include "controls/spare/SegmentedControl.h"
#include "controls/spare/SpaceClickButton.h"
#include "controls/spare/SpaceClickComboBox.h"
#include "controls/spare/SpaceClickLineEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace chronoscribe;

namespace {
// Buttons in a shown, active window beside a line edit that holds the focus.
class ButtonTest : public ::testing::Test {
protected:
    // The layout reparents the widget to the window, so the window deletes it and tests never free
    // what they add. Returning T* rather than QWidget* lets a test create a control and keep its
    // concrete type in one expression.
    template <typename T>
    T* add(T* widget)
    {
        layout->addWidget(widget);
        return widget;
    }
    // Focus goes to the line edit last, so a later hasFocus() on a button proves that the button
    // took the focus itself. ASSERT_TRUE leaves only this function when the window is not active
    // within 2000 ms; the test body then carries on.
    void show()
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000));
        other->setFocus();
    }

    // Declaration order matters: the layout is built on the window, and the line edit's
    // initialiser calls add(), which uses the layout. Reordering them would use a member before it
    // is initialised.
    QWidget window;
    QHBoxLayout* layout = new QHBoxLayout(&window);
    QLineEdit* other = add(new QLineEdit);
};

TEST_F(ButtonTest, ARadioStyleButtonThatIsOnIgnoresClicks)
{
    auto* button = add(new BezelButton);
    button->setTitle(QStringLiteral("List"));
    button->setRadioStyle(true);
    show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked()) << "an off radio button turns on";
    EXPECT_EQ(clicked.count(), 1);
    // The spy counts across both clicks, so a total still at 1 shows that this click emitted
    // nothing, not merely that the button stayed on.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(clicked.count(), 1) << "an on radio button ignores the click";
}

TEST_F(ButtonTest, TheSpaceKeyClicksAGVButtonAtOnceAndGivesItTheFocus)
{
    auto* button = add(new BezelButton);
    button->setIconType(ButtonIconType::Plus);
    show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // Press and release are sent apart, since keyClick would send both and could not tell which of
    // them emitted the signal.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1) << "on the press, not the release";
    EXPECT_TRUE(button->hasFocus());
    QTest::keyRelease(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ButtonTest, AnOnAndOffButtonTogglesAndFollowsTheAppearance)
{
    auto* button = add(new BezelButton);
    button->setOnAndOff(true);
    show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isChecked());
    // A desktop switching to its dark scheme gives the application a dark palette.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    // Lets palette change events that are still queued reach the button before its cell is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->cell().darkMode);
    // The palette belongs to the whole application and would otherwise stay dark for later tests.
    // The EXPECT above does not stop the test, so this line runs even when it fails.
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_FALSE(button->cell().darkMode);
}

TEST(BezelButtonPainter, ChoosesTheImageOfItsStateAndDrawsTheTitleOnlyWithoutOne)
{
    // The pixels are never set or compared. A cacheKey identifies a pixmap's data and copies share
    // it, so equal keys mean the painter picked that very image.
    QPixmap image(8, 8), alternate(8, 8), pressed(8, 8), pressedAlternate(8, 8);
    BezelButtonPainter cell;
    cell.image = image;
    cell.title = QStringLiteral("Title");
    EXPECT_EQ(cell.imageForState(false, true).cacheKey(), image.cacheKey()) << "no pressed image: the normal one";
    EXPECT_FALSE(cell.drawsTitle(false)) << "an image and a title: only the image";
    cell.highlightedImage = pressed;
    cell.alternateImage = alternate;
    struct Case {
        bool on;
        bool pressed;
        qint64 expected;
    };
    // With no pressed alternate set, a button that is on and pressed falls back to the alternate
    // image, not to the pressed one: the on state outranks the press.
    const Case cases[] = {{false, false, image.cacheKey()},
                          {false, true, pressed.cacheKey()},
                          {true, false, alternate.cacheKey()},
                          {true, true, alternate.cacheKey()}};
    for (const Case& c : cases)
        EXPECT_EQ(cell.imageForState(c.on, c.pressed).cacheKey(), c.expected) << c.on << c.pressed;
    cell.highlightedAlternateImage = pressedAlternate;
    EXPECT_EQ(cell.imageForState(true, true).cacheKey(), pressedAlternate.cacheKey());

    BezelButtonPainter titled;
    titled.title = QStringLiteral("Title");
    EXPECT_TRUE(titled.drawsTitle(false));
    // An icon replaces the title just as an image does, though no image is set here.
    titled.iconType = ButtonIconType::Minus;
    EXPECT_FALSE(titled.drawsTitle(false));
}

TEST(buttonBezelPath, SquareEndsAreOpenOnTheLeftAndRoundedEndsClose)
{
    // In this 60 by 24 frame the outline runs from y 1.5 to 21.5, so 1.5 in from the top and 2.5
    // from the bottom. Square ends use the full width, 0 to 60; rounded ends stay 1.5 inside it,
    // 1.5 to 58.5.
    const QRectF frame(0, 0, 60, 24);
    const QPainterPath middle = buttonBezelPath(0, frame);
    // bottom-left, bottom-right, top-right, back to top-left: the left side stays open
    ASSERT_EQ(middle.elementCount(), 4);
    EXPECT_EQ(QPointF(middle.elementAt(0)), QPointF(0, 21.5));
    EXPECT_EQ(QPointF(middle.elementAt(1)), QPointF(60, 21.5));
    EXPECT_EQ(QPointF(middle.elementAt(2)), QPointF(60, 1.5));
    EXPECT_EQ(QPointF(middle.elementAt(3)), QPointF(0, 1.5));

    // The first and last points and the bounding box are checked here, not the number of elements.
    // The path begins on the top edge at x 10.5, which is 9 right of its leftmost point.
    const QPainterPath alone = buttonBezelPath(ButtonTypeMask::Rounded, frame);
    const QPointF start = alone.elementAt(0);
    const QPointF end = alone.elementAt(alone.elementCount() - 1);
    EXPECT_EQ(start, QPointF(10.5, 1.5));
    EXPECT_EQ(end, start) << "rounded at both ends, the outline is closed";
    EXPECT_NEAR(alone.boundingRect().right(), 58.5, 1e-9);
    EXPECT_NEAR(alone.boundingRect().left(), 1.5, 1e-9);
}

TEST_F(ButtonTest, TheLinkToggleIsAnUnborderedOnOffButton)
{
    // Ownership of the painter passes to the button. The test never calls setOnAndOff(), yet
    // expects the button to toggle.
    auto* link = add(new BezelButton(std::make_unique<LinkButtonPainter>()));
    show();
    EXPECT_FALSE(link->cell().bordered);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(link->isChecked());
    // The calls differ only in their second argument, so that flag alone has to change the colour.
    EXPECT_NE(LinkButtonPainter::linkColor(false, true, false), LinkButtonPainter::linkColor(false, false, false));
}

TEST_F(ButtonTest, AMixedCheckboxNeverReturnsToMixedByClicking)
{
    auto* check = add(new MixedCheckBox(QStringLiteral("Edit")));
    show();
    check->setCheckState(Qt::PartiallyChecked);
    // From mixed the first click unchecks, and the clicks then alternate between the two plain
    // states. A cycle through all three states would show up as a mismatch.
    const Qt::CheckState expected[] = {Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (Qt::CheckState state : expected) {
        // The click lands 6 pixels from the left edge; without a position mouseClick would aim at
        // the widget's centre.
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
        EXPECT_EQ(check->checkState(), state);
    }
}

TEST_F(ButtonTest, AHidableButtonIsInertUntilDrawn)
{
    auto* button = add(new HidableButton(QStringLiteral("Stop")));
    show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    EXPECT_FALSE(button->isDrawing());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
    button->setDrawing(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ButtonTest, SpaceKeyControlsClickOnThePress)
{
    auto* button = add(new SpaceClickButton(QStringLiteral("OK")));
    auto* field = add(new SpaceClickLineEdit);
    auto* popUp = add(new SpaceClickComboBox);
    popUp->addItems({QStringLiteral("Backward"), QStringLiteral("Forward")});
    show();

    QSignalSpy clicked(button, &QAbstractButton::clicked);
    // No release follows this press or the next one, so both counts come from presses alone.
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_FALSE(button->hasFocus()) << "the focus stays where it was unless asked for";
    button->setFirstResponderAfterClick(true);
    QTest::keyPress(button, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_TRUE(button->hasFocus());
    // An alpha of 0 must also withdraw the button from keyboard focus, and 1 must bring a focus
    // policy back. Which policy returns is left open.
    button->setAlphaValue(0);
    EXPECT_FALSE(button->acceptsFirstResponder());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    button->setAlphaValue(1);
    EXPECT_NE(button->focusPolicy(), Qt::NoFocus);

    QSignalSpy action(field, &SpaceClickLineEdit::action);
    QTest::keyClick(field, Qt::Key_Space);
    EXPECT_EQ(action.count(), 1);
    EXPECT_TRUE(field->text().isEmpty()) << "the space is no text";

    // There is a second entry to move to, so an index still at 0 means the key was ignored.
    QTest::keyClick(popUp, Qt::Key_Down);
    EXPECT_EQ(popUp->currentIndex(), 0) << "arrow keys do not change the choice";
    QTest::keyClick(popUp, Qt::Key_Space);
    EXPECT_TRUE(popUp->view()->isVisible());
    EXPECT_TRUE(popUp->hasFocus());
    // An open popup takes the application's mouse and key input, so it is closed before the test
    // ends.
    popUp->hidePopup();
}

TEST_F(ButtonTest, ASegmentedControlSelectsOneSegmentAndTheSpaceKeyClicksIt)
{
    auto* control = add(new SegmentedControl);
    for (const char* title : {"Small", "Medium", "Large"})
        control->addSegment(QString::fromLatin1(title));
    show();
    EXPECT_EQ(control->segment(0)->typeMask(), ButtonTypeMask::RoundedLeft);
    EXPECT_EQ(control->segment(1)->typeMask(), 0u) << "a middle segment has square ends";
    EXPECT_EQ(control->segment(2)->typeMask(), ButtonTypeMask::RoundedRight);
    EXPECT_EQ(control->selectedSegment(), 0);

    QSignalSpy activated(control, &SegmentedControl::activated);
    QTest::mouseClick(control->segment(2), Qt::LeftButton);
    EXPECT_EQ(control->selectedSegment(), 2);
    EXPECT_FALSE(control->segment(0)->isChecked());
    QTest::mouseClick(control->segment(2), Qt::LeftButton);
    EXPECT_EQ(activated.count(), 1) << "the selected segment ignores a second click";

    // The key goes to the control, not to a segment. Unlike the second mouse click, it emits the
    // signal again for the segment already selected, with that segment's index, 2.
    QTest::keyPress(control, Qt::Key_Space);
    EXPECT_EQ(activated.count(), 2);
    EXPECT_EQ(activated.last().first().toInt(), 2);
    EXPECT_TRUE(control->hasFocus());
    QTest::keyClick(control, Qt::Key_Left);
    EXPECT_EQ(control->selectedSegment(), 1);
}
}
