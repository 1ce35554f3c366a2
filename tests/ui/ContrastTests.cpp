#include "UITestSupport.h"

#include "CHSMainMenu.h"
#include "CHSSingleFileDoc.h"
#include "CHSUserDefaults.h"
#include "GVAddition.h"
#include "GVButton.h"
#include "GVDatePicker.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>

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
        CHSUserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(CHSIncreaseContrastKey));
    }
    void TearDown() override
    {
        CHSUserDefaults::standardUserDefaults().removeObjectForKey(QString::fromLatin1(CHSIncreaseContrastKey));
        UITest::TearDown();
    }

    // A one-photo window next to a multi-photo window, both with their menus.
    CHSSingleFileDoc* openBothKinds()
    {
        writeTestPhoto(dir(), "single/s.jpg", "2020:01:01 10:00:00");
        writeTestPhoto(dir(), "multi/a.jpg", "2020:01:02 10:00:00");
        writeTestPhoto(dir(), "multi/b.jpg", "2020:01:03 10:00:00");
        if (!openAndWait({dir() + "/multi"}))
            return nullptr;
        CHSSingleFileDoc* single = nullptr;
        const auto connection = QObject::connect(&controller(), &CHSDocumentController::singleFileDocumentDidOpen,
                                                 [&single](CHSSingleFileDoc* document) { single = document; });
        controller().openFiles({dir() + "/single/s.jpg"}, false);
        waitUntil([&] { return single != nullptr; });
        QObject::disconnect(connection);
        return single;
    }

    QAction* contrastItem(CHSDocument* document) const
    {
        return document->window()->findChild<CHSMainMenu*>()->actionForCommand(CHSCommand::ChangeIncreaseContrast);
    }
};

TEST_F(ContrastTest, TheViewMenuItemStoresTheSettingAndEveryWindowShowsItsCheckMark)
{
    CHSSingleFileDoc* single = openBothKinds();
    ASSERT_NE(single, nullptr);
    const QList<CHSDocument*> windows = controller().documents();
    ASSERT_EQ(windows.size(), 2);
    for (CHSDocument* document : windows) {
        ASSERT_NE(contrastItem(document), nullptr);
        EXPECT_TRUE(contrastItem(document)->isCheckable());
        EXPECT_FALSE(contrastItem(document)->isChecked()) << "off until the user asks for it";
    }
    // Each step chooses the item in one window; the others must follow.
    const std::pair<int, bool> steps[] = {{0, true}, {1, false}, {1, true}, {0, false}};
    for (const auto& [chosen, expected] : steps) {
        contrastItem(windows[chosen])->trigger();
        EXPECT_EQ(CHSUserDefaults::standardUserDefaults().boolForKey(CHSIncreaseContrastKey), expected);
        EXPECT_EQ(IsIncreaseContrast(), expected);
        for (CHSDocument* document : windows)
            EXPECT_EQ(contrastItem(document)->isChecked(), expected) << "window " << windows.indexOf(document);
    }
    // A setting stored otherwise shows when the menu is validated.
    CHSUserDefaults::standardUserDefaults().setBool(true, QString::fromLatin1(CHSIncreaseContrastKey));
    single->window()->findChild<CHSMainMenu*>()->validate();
    EXPECT_TRUE(contrastItem(single)->isChecked());
}

TEST_F(ContrastTest, ControlsAreDrawnWithStrongerOutlinesAtOnce)
{
    CHSSingleFileDoc* single = openBothKinds();
    ASSERT_NE(single, nullptr);
    GVButton* link = single->SynchronizeButton;
    // The link toggle shows the setting when it is on.
    link->setChecked(true);
    QCoreApplication::processEvents();
    const QImage before = link->grab().toImage();
    PaintCounter linkPaints(link);
    // A picker without the focus (no blinking caret) reads the setting only
    // while drawing; nothing else tells it to draw again.
    GVDatePicker* picker = single->picker(2);
    ASSERT_FALSE(picker->hasFocus());
    PaintCounter pickerPaints(picker);

    contrastItem(single)->trigger();
    ASSERT_TRUE(IsIncreaseContrast());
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
}
