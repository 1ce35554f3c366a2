#include "UITestSupport.h"

#include "CHSDayCalculator.h"
#include "CHSImageFile.h"
#include "CHSImageView2.h"
#include "CHSImageWindowCtr.h"
#include "CHSInfo.h"
#include "CHSShadedInfoDataSource.h"
#include "CHSMainMenu.h"
#include "CHSSingleFileDoc.h"
#include "CHSTableView.h"
#include "CHSUserDefaults.h"
#include "IWInfoTextField.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

namespace {
// The menu commands that show the shared windows, and how those windows
// follow the front document window.
class FollowingTest : public UITest {
protected:
    // Both windows exist, as after their first use; made later, they would
    // not have heard which window came to the front.
    void SetUp() override
    {
        UITest::SetUp();
        CHSInfo::controller();
        CHSImageWindowCtr::sharedImageWindow();
    }
    void TearDown() override
    {
        CHSInfo::controller().window()->hide();
        CHSInfo::controller().setImageFile(nullptr);
        CHSImageWindowCtr::sharedImageWindow()->window()->close();
        CHSDayCalculator::sharedCalculator().hide();
        UITest::TearDown();
    }
    CHSMultiFileDoc* openTwo()
    {
        writeTestPhoto(dir(), "w/a.jpg", "2020:01:01 00:00:00");
        writeTestPhoto(dir(), "w/b.jpg", "2019:01:01 00:00:00");
        CHSMultiFileDoc* document = openAndWait({dir() + "/w"});
        if (document)
            document->ID_tableView->selectRow(0);
        return document;
    }
    static QAction* command(CHSDocument* document, CHSCommand which)
    {
        auto* menu = document->window()->findChild<CHSMainMenu*>();
        menu->validate();
        return menu->actionForCommand(which);
    }
    static int infoRows() { return CHSInfo::controller().dataSource()->rowCount(); }
    static CHSImageWindowCtr* preview() { return CHSImageWindowCtr::sharedImageWindow(); }
    static bool previewShows(const CHSImageFile* file)
    {
        return waitUntil([file] {
            return preview()->imageFile().get() == file &&
                   (file ? preview()->window()->windowTitle() == QFileInfo(file->fileURL()).fileName()
                         : !preview()->IW_imageView->hasImage());
        });
    }
};

TEST_F(FollowingTest, ShowAndHideInformationEmptiesAndRefillsTheList)
{
    CHSMultiFileDoc* document = openTwo();
    ASSERT_NE(document, nullptr);
    CHSInfo::controller().setImageFile(nullptr);
    QAction* item = command(document, CHSCommand::ShowInfoCtr);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Show Information"));

    item->trigger();
    EXPECT_TRUE(CHSInfo::isVisible());
    EXPECT_EQ(CHSInfo::controller().imageFile().get(), document->selectedImageFile());
    EXPECT_GT(infoRows(), 0);
    EXPECT_EQ(command(document, CHSCommand::ShowInfoCtr)->text(), QStringLiteral("Hide Information"));

    item->trigger();
    EXPECT_FALSE(CHSInfo::isVisible());
    EXPECT_EQ(infoRows(), 0);
    EXPECT_EQ(command(document, CHSCommand::ShowInfoCtr)->text(), QStringLiteral("Show Information"));

    document->ID_tableView->selectRow(1);
    item->trigger();
    EXPECT_EQ(CHSInfo::controller().imageFile().get(), document->selectedImageFile());
    EXPECT_GT(infoRows(), 0);
}

TEST_F(FollowingTest, TheDayCountCalculatorCommandShowsTheCalculator)
{
    CHSMultiFileDoc* document = openTwo();
    ASSERT_NE(document, nullptr);
    QAction* item = command(document, CHSCommand::ShowDayCalculator);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(CHSDayCalculator::sharedCalculator().isVisible());
}

TEST_F(FollowingTest, ThePreviewFollowsTheSelectionButNotTheInformationCommand)
{
    CHSMultiFileDoc* document = openTwo();
    ASSERT_NE(document, nullptr);
    QAction* item = command(document, CHSCommand::ShowImageWindow);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(CHSImageWindowCtr::isVisible());
    EXPECT_EQ(preview()->document(), document);
    ASSERT_TRUE(previewShows(document->selectedImageFile()));

    document->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));
    document->ID_tableView->selectRow(1);
    ASSERT_TRUE(previewShows(document->selectedImageFile()));

    // Showing and hiding the information window posts other photos and none.
    CHSImageFile* shown = document->selectedImageFile();
    command(document, CHSCommand::ShowInfoCtr)->trigger();
    command(document, CHSCommand::ShowInfoCtr)->trigger();
    QTest::qWait(20);
    EXPECT_EQ(preview()->imageFile().get(), shown);

    document->close();
    EXPECT_TRUE(previewShows(nullptr)) << "the closing document takes its photo away";
    EXPECT_EQ(preview()->document(), nullptr);
}

TEST_F(FollowingTest, ADoubleClickOnTheThumbnailShowsThePreview)
{
    CHSMultiFileDoc* document = openTwo();
    ASSERT_NE(document, nullptr);
    CHSTableView* table = document->ID_tableView;
    const int column = table->horizontalHeader()->logicalIndex(1);
    const QRect cell = table->visualRect(table->model()->index(1, column));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(CHSImageWindowCtr::isVisible());
    EXPECT_TRUE(previewShows(document->itemDocuments()[1]->imageFile().get()));
}

// The one-photo window: its command shows its photo; when another window
// comes to the front, the preview and the information window follow that one.
TEST_F(FollowingTest, BothWindowsFollowTheFrontDocumentWindow)
{
    CHSMultiFileDoc* list = openTwo();
    ASSERT_NE(list, nullptr);
    CHSSingleFileDoc* single = nullptr;
    const auto connection = QObject::connect(&controller(), &CHSDocumentController::singleFileDocumentDidOpen,
                                             [&single](CHSSingleFileDoc* document) { single = document; });
    controller().openFiles({writeTestPhoto(dir(), "one.jpg", "2018:01:01 00:00:00")}, false);
    ASSERT_TRUE(waitUntil([&] { return single != nullptr; }));
    QObject::disconnect(connection);
    single->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(single->window(), 2000));
    QAction* item = command(single, CHSCommand::ShowImageWindow);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(previewShows(single->selectedImageFile()));
    EXPECT_EQ(CHSInfo::controller().imageFile().get(), single->selectedImageFile());

    list->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window(), 2000));
    EXPECT_TRUE(previewShows(list->selectedImageFile()));
    EXPECT_EQ(preview()->document(), list);
    EXPECT_EQ(CHSInfo::controller().imageFile().get(), list->selectedImageFile());
}

TEST_F(FollowingTest, APreviewOpenAtQuitComesBackEmptyAtTheNextLaunch)
{
    CHSUserDefaults& defaults = CHSUserDefaults::standardUserDefaults();
    CHSMultiFileDoc* document = openTwo();
    ASSERT_NE(document, nullptr);
    command(document, CHSCommand::ShowImageWindow)->trigger();
    ASSERT_TRUE(previewShows(document->selectedImageFile()));
    delegate().applicationWillTerminate();
    EXPECT_TRUE(defaults.boolForKey(CHSShowImageViewKey));

    document->close();
    preview()->window()->close();
    ASSERT_TRUE(previewShows(nullptr));
    delegate().applicationDidFinishLaunching();
    EXPECT_TRUE(CHSImageWindowCtr::isVisible());
    EXPECT_FALSE(preview()->IW_imageView->hasImage());
    EXPECT_EQ(preview()->window()->windowTitle(), QStringLiteral("Chronoscribe"));

    preview()->window()->close();
    delegate().applicationWillTerminate();
    EXPECT_FALSE(defaults.boolForKey(CHSShowImageViewKey));
    delegate().applicationDidFinishLaunching();
    EXPECT_FALSE(CHSImageWindowCtr::isVisible());
}
}
