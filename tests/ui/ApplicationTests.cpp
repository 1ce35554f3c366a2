#include "UITestSupport.h"

#include "CHSMainMenu.h"
#include "CHSNotificationCenter.h"
#include "CHSSingleInstance.h"
#include "CHSUserDefaults.h"
#include "GVAddition.h"

#include <QApplication>
#include <QMenu>
#include <QPalette>
#include <QSignalSpy>
#include <QUuid>

namespace {
TEST(SingleInstance, ASecondLaunchHandsItsPathsToTheFirst)
{
    const QString name = QStringLiteral("chronoscribe-test-%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    CHSSingleInstance first(name);
    CHSSingleInstance second(name);
    EXPECT_FALSE(second.handOverToRunningInstance({"/nobody/listens"})) << "no instance runs yet";
    ASSERT_TRUE(first.listen());
    QSignalSpy handed(&first, &CHSSingleInstance::filesHandedOver);
    const QStringList paths{QStringLiteral("/photos/a b.jpg"), QStringLiteral("/photos/\u00E9t\u00E9")};
    EXPECT_TRUE(second.handOverToRunningInstance(paths));
    ASSERT_TRUE(waitUntil([&] { return !handed.isEmpty(); }));
    EXPECT_EQ(handed.first().at(0).toStringList(), paths);
}

class ApplicationTest : public UITest {};

TEST_F(ApplicationTest, ALaunchAfterAnOldBuildForgetsTheOldColumnLayoutOnce)
{
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    const QString oldLayout = QStringLiteral("NSTableView Columns v2 CHSTableViewInformation");
    struct Case {
        int storedBuild;
        bool removed;
    } cases[] = {{91, true}, {92, false}};
    for (const Case& c : cases) {
        defaults.setInteger(c.storedBuild, CHSBuildNumberKey);
        defaults.setObject(QStringLiteral("columns"), oldLayout);
        delegate().applicationDidFinishLaunching();
        EXPECT_EQ(defaults.objectForKey(oldLayout).isValid(), !c.removed) << c.storedBuild;
        EXPECT_EQ(defaults.integerForKey(CHSBuildNumberKey), CHSAppDelegate::buildNumber);
    }
    defaults.removeObjectForKey(oldLayout);
}

TEST_F(ApplicationTest, ListSizeCommandAlwaysTellsTheWindows)
{
    QSignalSpy changed(&CHSNotificationCenter::defaultCenter(), &CHSNotificationCenter::listSizeDidChange);
    delegate().changeListSize(2);
    delegate().changeListSize(2);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(CHSUserDefaults::standardUserDefaults().integerForKey(CHSTableViewRowHeightKey), 2);
}

TEST(EnabledOffAllItems, DisablesEveryLevelOfSubmenus)
{
    QMenu top;
    QAction* one = top.addAction("one");
    QMenu* middle = top.addMenu("middle");
    QAction* two = middle->addAction("two");
    QMenu* bottom = middle->addMenu("bottom");
    QAction* three = bottom->addAction("three");
    enabledOffAllItems(&top);
    for (QAction* item : {one, two, three, middle->menuAction(), bottom->menuAction()})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(ApplicationTest, AppearanceChangeReachesEveryDocument)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    CHSMultiFileDoc* document = openAndWait({a});
    ASSERT_NE(document, nullptr);
    emit CHSNotificationCenter::defaultCenter().appEffectiveAppearanceDidChange(true);
    EXPECT_TRUE(document->isDarkMode());
    emit CHSNotificationCenter::defaultCenter().appEffectiveAppearanceDidChange(false);
    EXPECT_FALSE(document->isDarkMode());

    // A dark palette, as a desktop switching to its dark scheme gives, is noticed by the window.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    EXPECT_TRUE(document->isDarkMode());
    QApplication::setPalette(light);
    QCoreApplication::processEvents();
    EXPECT_FALSE(document->isDarkMode());
}
} // namespace
