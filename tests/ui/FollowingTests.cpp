/*
 * Drives the shared information window, preview and day calculator through menu commands, clicks
 * and window activation, and checks which photo they end up with. Each test opens two photos with
 * openTwo, and those that use the menu fetch an action through command, which refreshes the menu
 * first. The preview catches up through the event loop, so its state is awaited with previewShows
 * rather than read at once. The shared windows come from the delegate, and TearDown hides them and
 * empties the information window before the base class cleans up.
 */
#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "presentation/ShadedInfoTableModel.h"
#include "settings/AppSettings.h"
#include "ui/application/MainMenu.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/info/InfoWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/preview/PreviewOverlayLabel.h"
#include "ui/preview/PreviewPictureWidget.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QAction>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>

using namespace chronoscribe;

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
        delegate().infoWindow();
        delegate().preview();
    }
    void TearDown() override
    {
        delegate().infoWindow().window()->hide();
        delegate().infoWindow().setImageFile(nullptr);
        delegate().preview().window()->close();
        delegate().dayCalculator().hide();
        UITest::TearDown();
    }
    // Returns null if the document did not open, so callers assert on it before use. Row 0 is
    // selected so that selectedImageFile() has a photo from the start.
    MultiPhotoWindow* openTwo()
    {
        writeTestPhoto(dir(), "w/a.jpg", "2020:01:01 00:00:00");
        writeTestPhoto(dir(), "w/b.jpg", "2019:01:01 00:00:00");
        MultiPhotoWindow* document = openAndWait({dir() + "/w"});
        if (document)
            document->tableView()->selectRow(0);
        return document;
    }
    // The pointer to member picks one action out of the menu's set. Texts and enabled states are
    // only brought up to date by the update() here, so a test calls this again before it reads a
    // text that should have changed.
    static QAction* command(Document* document, QAction* MenuActions::*which)
    {
        auto* menu = document->window()->findChild<MainMenu*>();
        menu->update();
        return menu->actions().*which;
    }
    int infoRows() { return delegate().infoWindow().dataSource()->rowCount(); }
    PreviewWindow* preview() { return &delegate().preview(); }
    // Holding the right photo is not enough: the title must also be its file name, "a.jpg" for a
    // path ending in w/a.jpg. For null, the picture must be gone as well. Returns false if this
    // does not come about in time.
    bool previewShows(const ImageFile* file)
    {
        return waitUntil([this, file] {
            return preview()->imageFile().get() == file
                && (file ? preview()->window()->windowTitle() == QFileInfo(file->filePath()).fileName()
                         : !preview()->picture()->hasImage());
        });
    }
};

TEST_F(FollowingTest, ShowAndHideInformationEmptiesAndRefillsTheList)
{
    MultiPhotoWindow* document = openTwo();
    ASSERT_NE(document, nullptr);
    // Opening the document may already have given the window a photo. Emptied here, the rows
    // counted below must come from the command.
    delegate().infoWindow().setImageFile(nullptr);
    QAction* item = command(document, &MenuActions::showInformation);
    ASSERT_TRUE(item->isEnabled());
    EXPECT_EQ(item->text(), QStringLiteral("Show Information"));

    item->trigger();
    EXPECT_TRUE(delegate().isInformationShown());
    EXPECT_EQ(delegate().infoWindow().imageFile().get(), document->selectedImageFile());
    EXPECT_GT(infoRows(), 0);
    EXPECT_EQ(command(document, &MenuActions::showInformation)->text(), QStringLiteral("Hide Information"));

    // The same action now hides the window, and hiding must empty the list, not just take the
    // window off the screen.
    item->trigger();
    EXPECT_FALSE(delegate().isInformationShown());
    EXPECT_EQ(infoRows(), 0);
    EXPECT_EQ(command(document, &MenuActions::showInformation)->text(), QStringLiteral("Show Information"));

    // The selection moves while the window is hidden, so showing it again must fetch the present
    // photo, not the one it held before.
    document->tableView()->selectRow(1);
    item->trigger();
    EXPECT_EQ(delegate().infoWindow().imageFile().get(), document->selectedImageFile());
    EXPECT_GT(infoRows(), 0);
}

TEST_F(FollowingTest, TheDayCountCalculatorCommandShowsTheCalculator)
{
    MultiPhotoWindow* document = openTwo();
    ASSERT_NE(document, nullptr);
    QAction* item = command(document, &MenuActions::dayCalculator);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(delegate().dayCalculator().isVisible());
}

TEST_F(FollowingTest, ThePreviewFollowsTheSelectionButNotTheInformationCommand)
{
    MultiPhotoWindow* document = openTwo();
    ASSERT_NE(document, nullptr);
    QAction* item = command(document, &MenuActions::showPreview);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(delegate().isPreviewShown());
    EXPECT_EQ(preview()->document(), document);
    ASSERT_TRUE(previewShows(document->selectedImageFile()));

    // Showing the preview may have taken the front. The document's window is made active again, so
    // that the selection changes in the front window.
    document->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(document->window(), 2000));
    document->tableView()->selectRow(1);
    ASSERT_TRUE(previewShows(document->selectedImageFile()));

    // Showing and hiding the information window posts other photos and none.
    ImageFile* shown = document->selectedImageFile();
    // The first trigger shows the information window and the second hides it, which empties its
    // list; neither may reach the preview.
    command(document, &MenuActions::showInformation)->trigger();
    command(document, &MenuActions::showInformation)->trigger();
    // Lets pending events run, so that a wrong change of photo would have happened before the
    // check.
    QTest::qWait(20);
    EXPECT_EQ(preview()->imageFile().get(), shown);

    document->close();
    EXPECT_TRUE(previewShows(nullptr)) << "the closing document takes its photo away";
    EXPECT_EQ(preview()->document(), nullptr);
}

// Wherever the thumbnail column stands, a double click on a thumbnail shows
// that row's photo; one on another column does not.
TEST_F(FollowingTest, ADoubleClickOnTheThumbnailShowsThePreview)
{
    MultiPhotoWindow* document = openTwo();
    ASSERT_NE(document, nullptr);
    PhotoTableView* table = document->tableView();
    QHeaderView* header = table->horizontalHeader();
    // As a mouse gives it: a click, then the double click.
    auto doubleClick = [table](int row, int column) {
        // The index takes the logical column, and visualRect finds where that column stands now,
        // so the helper still works after the header is rearranged. The rectangle is in viewport
        // coordinates, hence the clicks go to the viewport.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    };
    doubleClick(1, PhotoTableModel::FileName);
    doubleClick(1, PhotoTableModel::Edit);
    // A preview opened late by one of these double clicks would show up during this wait.
    QTest::qWait(20);
    EXPECT_FALSE(delegate().isPreviewShown());

    doubleClick(1, PhotoTableModel::Thumbnail);
    EXPECT_TRUE(delegate().isPreviewShown());
    EXPECT_TRUE(previewShows(document->itemDocuments()[1]->imageFile().get()));

    // moveSection works on visual positions, so the logical thumbnail column is mapped first. The
    // assertion after it makes sure that the column has really left the first place.
    header->moveSection(header->visualIndex(PhotoTableModel::Thumbnail), PhotoTableModel::FileName);
    ASSERT_NE(header->visualIndex(PhotoTableModel::Thumbnail), 0);
    // Row 0 this time: the preview still holds row 1's photo, so it has to change for the check to
    // pass.
    doubleClick(0, PhotoTableModel::Thumbnail);
    EXPECT_TRUE(previewShows(document->itemDocuments()[0]->imageFile().get()));
}

// The one-photo window: its command shows its photo; when another window
// comes to the front, the preview and the information window follow that one.
TEST_F(FollowingTest, BothWindowsFollowTheFrontDocumentWindow)
{
    MultiPhotoWindow* list = openTwo();
    ASSERT_NE(list, nullptr);
    SinglePhotoWindow* single = nullptr;
    // The window is only handed over through this signal, so the test waits for it. The lambda
    // writes to a local variable and is disconnected as soon as the pointer has arrived.
    const auto connection = QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                                             [&single](SinglePhotoWindow* document) { single = document; });
    controller().openFiles({writeTestPhoto(dir(), "one.jpg", "2018:01:01 00:00:00")}, false);
    ASSERT_TRUE(waitUntil([&] { return single != nullptr; }));
    QObject::disconnect(connection);
    single->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(single->window(), 2000));
    QAction* item = command(single, &MenuActions::showPreview);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(previewShows(single->selectedImageFile()));
    // The information window follows although this test never shows it.
    EXPECT_EQ(delegate().infoWindow().imageFile().get(), single->selectedImageFile());

    list->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window(), 2000));
    EXPECT_TRUE(previewShows(list->selectedImageFile()));
    EXPECT_EQ(preview()->document(), list);
    EXPECT_EQ(delegate().infoWindow().imageFile().get(), list->selectedImageFile());

    // Another window closing leaves the one followed as it is.
    single->close();
    // After the close, the single window's pointer is not used again; the wait lets the closing
    // take its full effect before the preview is checked.
    QTest::qWait(20);
    EXPECT_EQ(preview()->document(), list);
    EXPECT_TRUE(previewShows(list->selectedImageFile()));
}

TEST_F(FollowingTest, APreviewOpenAtQuitComesBackEmptyAtTheNextLaunch)
{
    AppSettings defaults;
    MultiPhotoWindow* document = openTwo();
    ASSERT_NE(document, nullptr);
    command(document, &MenuActions::showPreview)->trigger();
    ASSERT_TRUE(previewShows(document->selectedImageFile()));
    // Called directly, so nothing quits: it stores whether the preview is open, and the settings
    // object above reads that back.
    delegate().applicationWillTerminate();
    EXPECT_TRUE(defaults.showPreview());

    // With the document closed and the preview shut and empty, the state resembles a fresh start,
    // so whatever opens next comes from the stored setting.
    document->close();
    preview()->window()->close();
    ASSERT_TRUE(previewShows(nullptr));
    delegate().applicationDidFinishLaunching();
    EXPECT_TRUE(delegate().isPreviewShown());
    EXPECT_FALSE(preview()->picture()->hasImage());
    // With no photo to name, the title falls back to the program's name.
    EXPECT_EQ(preview()->window()->windowTitle(), QStringLiteral("Chronoscribe"));

    // The opposite case: a preview closed at quit stores false, and the next launch leaves it
    // closed.
    preview()->window()->close();
    delegate().applicationWillTerminate();
    EXPECT_FALSE(defaults.showPreview());
    delegate().applicationDidFinishLaunching();
    EXPECT_FALSE(delegate().isPreviewShown());
}
}
