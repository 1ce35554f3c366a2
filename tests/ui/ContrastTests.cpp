#include "UITestSupport.h"

#include "controls/Appearance.h"
#include "controls/BezelButton.h"
#include "controls/DatePicker.h"
#include "controls/DatePickerStepper.h"
#include "settings/AppSettings.h"
#include "ui/application/MainMenu.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

using namespace chronoscribe;

namespace {
// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

class ContrastTest : public UITest {
protected:
    void SetUp() override
    {
        UITest::SetUp();
        AppSettings().remove(IncreaseContrastKey);
    }
    void TearDown() override
    {
        AppSettings().remove(IncreaseContrastKey);
        UITest::TearDown();
    }

    // A one-photo window next to a multi-photo window, both with their menus.
    SinglePhotoWindow* openBothKinds()
    {
        writeTestPhoto(dir(), "single/s.jpg", "2020:01:01 10:00:00");
        writeTestPhoto(dir(), "multi/a.jpg", "2020:01:02 10:00:00");
        writeTestPhoto(dir(), "multi/b.jpg", "2020:01:03 10:00:00");
        if (!openAndWait({dir() + "/multi"}))
            return nullptr;
        SinglePhotoWindow* single = nullptr;
        const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                                 [&single](SinglePhotoWindow* document) { single = document; });
        controller().openFiles({dir() + "/single/s.jpg"}, false);
        waitUntil([&] { return single != nullptr; });
        QObject::disconnect(connection);
        return single;
    }

    QAction* contrastItem(Document* document) const
    {
        return document->window()->findChild<MainMenu*>()->actions().increaseContrast;
    }
};

TEST_F(ContrastTest, TheViewMenuItemStoresTheSettingAndEveryWindowShowsItsCheckMark)
{
    SinglePhotoWindow* single = openBothKinds();
    ASSERT_NE(single, nullptr);
    const QList<Document*> windows = controller().documents();
    ASSERT_EQ(windows.size(), 2);
    for (Document* document : windows) {
        ASSERT_NE(contrastItem(document), nullptr);
        EXPECT_TRUE(contrastItem(document)->isCheckable());
        EXPECT_FALSE(contrastItem(document)->isChecked()) << "off until the user asks for it";
    }
    // Each step chooses the item in one window; the others must follow.
    const std::pair<int, bool> steps[] = {{0, true}, {1, false}, {1, true}, {0, false}};
    for (const auto& [chosen, expected] : steps) {
        contrastItem(windows[chosen])->trigger();
        EXPECT_EQ(AppSettings().increaseContrast(), expected);
        EXPECT_EQ(isIncreaseContrast(), expected);
        for (Document* document : windows)
            EXPECT_EQ(contrastItem(document)->isChecked(), expected) << "window " << windows.indexOf(document);
    }
    // A setting stored otherwise shows when the menu is validated.
    AppSettings().setIncreaseContrast(true);
    single->window()->findChild<MainMenu*>()->update();
    EXPECT_TRUE(contrastItem(single)->isChecked());
}

TEST_F(ContrastTest, ControlsAreDrawnWithStrongerOutlinesAtOnce)
{
    SinglePhotoWindow* single = openBothKinds();
    ASSERT_NE(single, nullptr);
    BezelButton* link = control<BezelButton>(single, "linkButton");
    // The link toggle shows the setting when it is on.
    link->setChecked(true);
    QCoreApplication::processEvents();
    const QImage before = link->grab().toImage();
    PaintCounter linkPaints(link);
    // A picker without the focus (no blinking caret) reads the setting only
    // while drawing; nothing else tells it to draw again.
    DatePicker* picker = single->picker(2);
    ASSERT_FALSE(picker->hasFocus());
    PaintCounter pickerPaints(picker);

    contrastItem(single)->trigger();
    ASSERT_TRUE(isIncreaseContrast());
    // Redrawn at once: the requests are handled by the next pass of the event loop.
    QCoreApplication::processEvents();
    EXPECT_GT(linkPaints.count, 0);
    EXPECT_GT(pickerPaints.count, 0);
    const QImage after = link->grab().toImage();
    ASSERT_EQ(before.size(), after.size());
    EXPECT_NE(before, after) << "the links are drawn darker with increased contrast";

    contrastItem(single)->trigger();
    EXPECT_EQ(link->grab().toImage(), before) << "and as before once it is off again";
}

// The controls that stay light grey otherwise, the link toggle while off and
// the date picker's stepper, are drawn darker too.
TEST_F(ContrastTest, TheUnlinkedLinkAndTheStepperAreDrawnStronger)
{
    SinglePhotoWindow* single = openBothKinds();
    ASSERT_NE(single, nullptr);
    BezelButton* link = control<BezelButton>(single, "linkButton");
    link->setChecked(false);
    QWidget* const controls[] = {link, single->picker(0)->stepper()};
    QCoreApplication::processEvents();
    std::vector<QImage> before;
    for (QWidget* widget : controls)
        before.push_back(widget->grab().toImage());
    setIncreaseContrast(true);
    for (size_t i = 0; i < before.size(); ++i) {
        const QImage after = controls[i]->grab().toImage();
        qint64 lightness[2] = {0, 0};
        for (int y = 0; y < after.height(); ++y) {
            for (int x = 0; x < after.width(); ++x) {
                lightness[0] += before[i].pixelColor(x, y).lightness();
                lightness[1] += after.pixelColor(x, y).lightness();
            }
        }
        EXPECT_LT(lightness[1], lightness[0]) << controls[i]->metaObject()->className() << " is drawn darker";
    }
}
}
