/*
 * Checks a folder's window while its photos are still being read: what it shows, what it refuses,
 * and how it ends when loading finishes, is cancelled or is closed. openHeld stops the loader
 * after a given number of photos through the static PhotoLoader::holdAfterForTesting, so a test
 * can look at a half-filled window at rest; setting the value back to -1 lets the reading go on.
 * The expected order comes from allAtOnceOrder, which reads the photos itself and sorts them in
 * one go, and is compared with what the window reached by adding rows as they came. The folder
 * holds twelve readable photos and one empty file, so the alert at the end of a load belongs to
 * the expected course.
 */
#include "UITestSupport.h"

#include "library/PhotoLoader.h"
#include "TestDatedPhotos.h"
#include "TestPhotoBuilder.h"
#include "ui/application/MainMenu.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/PhotoSortOrder.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace chronoscribe;

namespace {

// A photo with its camera, so that every column has something to sort by.
QString writeCameraPhoto(const QString& dir, const QString& name, const std::string& make, const QString& original,
                         const QString& edited)
{
    TestTiffBuilder tiff;
    tiff.ifd0.push_back(tiff.ascii(0x010F, make));
    // The model repeats the make, "Canon" giving "Canon M1", which is the text the camera filter
    // is searched for further down.
    tiff.ifd0.push_back(tiff.ascii(0x0110, make + " M1"));
    // An empty string leaves the tag out altogether, which makes a photo without that date rather
    // than one with a blank date.
    if (!edited.isEmpty())
        tiff.ifd0.push_back(tiff.ascii(Ifd::TagDateTime, edited.toStdString()));
    if (!original.isEmpty())
        tiff.exif.push_back(tiff.ascii(Ifd::TagDateTimeOriginal, original.toStdString()));
    const QString path = dir + "/" + name;
    QFile file(path);
    // QFile creates no folders, so the caller has to make the target folder first; otherwise the
    // path returned is empty.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(testJPEGWithSegments({{0xE1, testExifPayload(tiff.build())}}));
    return path;
}

QStringList pathsOf(const MultiPhotoWindow::ItemList& items)
{
    QStringList paths;
    for (const auto& item : items)
        paths << item->filePath();
    return paths;
}

// The order of the window before it listed while loading: every photo read,
// then one stable sort by the window's order.
QStringList allAtOnceOrder(const QStringList& photos, PhotoSortOrder order)
{
    MultiPhotoWindow::ItemList items;
    for (const QString& path : photos) {
        if (auto item = PhotoItem::fromPath(path))
            items.push_back(item);
    }
    // Photos that the order holds equal keep the sequence they were passed in, so the sequence of
    // the argument matters where dates or cameras are alike.
    std::stable_sort(items.begin(), items.end(), order.less());
    return pathsOf(items);
}

// The action of the window's menu, its state brought up to date.
QAction* menuAction(MultiPhotoWindow* document, QAction* MenuActions::*command)
{
    // The actions' enabled state is set by this update; without it isEnabled() could tell of an
    // earlier moment.
    document->menu()->update();
    return document->menu()->actions().*command;
}

} // namespace

class ListingWhileLoadingTest : public UITest {
protected:
    void TearDown() override
    {
        // The value is static and would hold the loader of the next test too. It is reset first,
        // so no load is held back when the base class begins to tear down.
        PhotoLoader::holdAfterForTesting = -1;
        UITest::TearDown();
    }

    // Mixed names (case, digits, accents) and dates, some alike, one broken file.
    QStringList writeMixedFolder()
    {
        QStringList photos;
        // Names whose order depends on the way of comparing: 9 and 10, B2 and b10, capitals beside
        // small letters, and accented first letters.
        const char* const names[] = {"b10.jpg", "B2.jpg",   "a.jpg",      "Ä1.jpg", "img_0003.jpg", "IMG_0001.jpg",
                                     "c.JPG",   "zeta.jpg", "éclair.jpg", "10.jpg", "9.jpg",        "img_0002.jpg"};
        int i = 0;
        for (const char* name : names) {
            // Every third photo, from the first on, has no original date. The others repeat:
            // photos 1 and 5 both get 2020:01:02, as 1 % 4 and 5 % 4 are both 1. Edited dates and
            // makes alternate, which gives six photos of each make.
            const QString original = i % 3 == 0 ? QString() : QStringLiteral("2020:01:0%1 10:00:00").arg(1 + i % 4);
            const QString edited = QStringLiteral("2021:02:0%1 11:00:00").arg(1 + i % 2);
            photos << writeCameraPhoto(dir() + "/mixed", QString::fromUtf8(name), i % 2 ? "Canon" : "Nikon", original,
                                       edited);
            ++i;
        }
        // Opening for writing is enough to create an empty file. It is not in the returned list,
        // since it cannot become a row, but the loader counts it: 12 + 1 = 13 files.
        QFile broken(dir() + "/mixed/zz-broken.jpg");
        broken.open(QIODevice::WriteOnly);
        return photos;
    }

    MultiPhotoWindow* openHeld(int hold, const QString& folder)
    {
        // Set before the request, as the workers may start reading as soon as it is made.
        PhotoLoader::holdAfterForTesting = hold;
        MultiPhotoWindow* shown = nullptr;
        const auto connection = QObject::connect(&controller(), &DocumentController::multiFileDocumentDidOpen,
                                                 [&shown](MultiPhotoWindow* document) { shown = document; });
        controller().openFiles({folder}, false);
        // The window is announced before its rows are complete, so both the pointer and the number
        // of rows are waited for. A null result means that no window was shown; a wait that ran
        // out of time is not reported here.
        waitUntil([&] { return shown != nullptr && shown->itemDocuments().size() == size_t(hold); });
        // The lambda writes to a local variable of this method. Left connected, it would write to
        // a dead variable when the controller opens its next window.
        QObject::disconnect(connection);
        return shown;
    }
};

TEST_F(ListingWhileLoadingTest, RowsShowBeforeTheLastPhotoIsReadAndChangesWaitForIt)
{
    QDir().mkpath(dir() + "/mixed");
    const QStringList photos = writeMixedFolder();
    MultiPhotoWindow* document = openHeld(4, dir() + "/mixed");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->window()->isVisible());
    EXPECT_EQ(document->itemDocuments().size(), 4u);
    EXPECT_TRUE(controller().isDocumentOpening());
    EXPECT_TRUE(document->isLoading());

    auto* bar = document->window()->findChild<QWidget*>("loadProgressBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(control<QLabel>(bar, "titleLabel")->text(), QStringLiteral("Loading 13 files..."));
    // The count is waited for, because the label need not change in the same moment as the list of
    // rows.
    EXPECT_TRUE(waitUntil([&] { return control<QLabel>(bar, "countLabel")->text() == "4 / 13"; }));
    EXPECT_TRUE(control<QLabel>(bar, "noteLabel")->isVisible());

    // The rows already listed come in the window's order.
    const QStringList listed = pathsOf(document->itemDocuments());
    // Which four photos are read first is not fixed, so the expected order is worked out from the
    // very photos listed.
    EXPECT_EQ(listed, allAtOnceOrder(listed, PhotoSortOrder()));

    // Nothing changes a date or an edit mark until the last photo is read.
    document->changeActionMode(ActionMode::Forward);
    // An hour of 1 is a real change, so the button would be enabled in a loaded window. The same
    // value is checked again at the end, which shows that loading alone held it back.
    document->changePanel()->field(ChangePanel::Hour)->setText(QStringLiteral("1"));
    document->checkDateChanged();
    EXPECT_FALSE(control<QPushButton>(document, "applyButton")->isEnabled());
    // Called directly, past the disabled button: the document itself has to refuse, not just its
    // controls.
    document->applyToAllFiles();
    EXPECT_FALSE(document->hasEditedFile());
    auto* model = document->tableView()->model();
    EXPECT_FALSE(model->flags(model->index(0, PhotoTableModel::Edit)).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_FALSE(model->flags(model->index(0, PhotoTableModel::DateTime)).testFlag(Qt::ItemIsEditable));
    const bool wasEdit = document->itemDocuments().front()->isEdit();
    // Asks for the opposite of the present mark, so that a call that took effect would show
    // whatever the mark was at first.
    document->setEditStateOfFiles(!wasEdit, MultiPhotoWindow::FileScope::All);
    EXPECT_EQ(document->itemDocuments().front()->isEdit(), wasEdit);
    for (QAction* MenuActions::*command :
         {&MenuActions::saveAll, &MenuActions::checkAll, &MenuActions::changeTimeZone, &MenuActions::restoreAll}) {
        QAction* action = menuAction(document, command);
        ASSERT_NE(action, nullptr);
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    }
    EXPECT_TRUE(menuAction(document, &MenuActions::selectAll)->isEnabled());

    // Sorting is no change: a click sorts the rows there are, and those still to
    // come join in that order.
    PhotoSortOrder clicked;
    // This order is the window's twin: each sort in the window is matched by a click on it, so
    // both go through the same sequence of columns.
    clicked.clickColumn(PhotoTableModel::DateTimeOriginal);
    document->sortByColumn(PhotoTableModel::DateTimeOriginal);
    EXPECT_EQ(pathsOf(document->itemDocuments()), allAtOnceOrder(listed, clicked));

    QSignalSpy loaded(&controller(), &DocumentController::multiFileDocumentDidLoad);
    {
        // The answer has to be waiting before the hold is lifted, since the alert for the broken
        // file comes when the load ends.
        ModalAnswer ok("OK");
        PhotoLoader::holdAfterForTesting = -1;
        ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
        EXPECT_TRUE(ok.answered()) << "the broken file is reported at the end";
        EXPECT_EQ(ok.text(), QStringLiteral("\u201Czz-broken.jpg\u201D could not be opened."));
    }
    {
        ModalAnswer again("OK", 300);
        // Lets the event loop run, so that a second alert would have time to appear and be caught.
        QTest::qWait(100);
        EXPECT_FALSE(again.answered()) << "the alert comes once";
    }
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(pathsOf(document->itemDocuments()), allAtOnceOrder(photos, clicked));
    for (const int column : {int(PhotoTableModel::FileName), int(PhotoTableModel::DateTime),
                             int(PhotoTableModel::Camera), int(PhotoTableModel::Edited)}) {
        // The order is not reset between columns: each click builds on those before it, in the
        // twin as in the window.
        clicked.clickColumn(column);
        document->sortByColumn(column);
        EXPECT_EQ(pathsOf(document->itemDocuments()), allAtOnceOrder(photos, clicked)) << column;
    }
    EXPECT_TRUE(model->flags(model->index(0, PhotoTableModel::Edit)).testFlag(Qt::ItemIsUserCheckable));
    document->checkDateChanged();
    EXPECT_TRUE(control<QPushButton>(document, "applyButton")->isEnabled());
}

// By the button or by Escape.
TEST_F(ListingWhileLoadingTest, CancelClosesTheWindowWithoutAnAlert)
{
    QDir().mkpath(dir() + "/mixed");
    writeMixedFolder();
    // The second round opens the same folder again, which works because the first round has closed
    // its window and no photo counts as open any more.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        MultiPhotoWindow* document = openHeld(3, dir() + "/mixed");
        ASSERT_NE(document, nullptr);
        QSignalSpy loaded(&controller(), &DocumentController::multiFileDocumentDidLoad);
        ModalAnswer unexpected("OK", 1000);
        if (escape) {
            document->window()->activateWindow();
            // The focus widget is known only for an active window. Where nothing has the focus,
            // the key goes to the window itself.
            ASSERT_TRUE(QTest::qWaitForWindowActive(document->window()));
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : document->window(),
                            Qt::Key_Escape);
        } else {
            QTest::mouseClick(control<QPushButton>(document, "cancelButton"), Qt::LeftButton);
        }
        ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
        // Gives an alert or a signal still waiting in the event loop the chance to arrive before
        // their absence is checked.
        QTest::qWait(50);
        EXPECT_FALSE(unexpected.answered()) << "no alert after Cancel, though a file was broken";
        EXPECT_TRUE(controller().documents().isEmpty());
        EXPECT_TRUE(loaded.isEmpty());
    }
}

// Closing the window, asking again for the same photos and quitting while
// they are read stop the workers and write nothing.
TEST_F(ListingWhileLoadingTest, ClosingReopeningAndQuittingWhileLoadingAreSafe)
{
    QDir().mkpath(dir() + "/mixed");
    const QStringList photos = writeMixedFolder();
    // The bytes of each photo before any window opens, compared at the end to show that none of
    // the interrupted loads wrote to a file.
    QList<QByteArray> before;
    for (const QString& path : photos)
        before << testReadFile(path);

    MultiPhotoWindow* document = openHeld(2, dir() + "/mixed");
    ASSERT_NE(document, nullptr);
    controller().openFiles({dir() + "/mixed"}, false);
    EXPECT_EQ(controller().documents().size(), 1) << "a request while loading is dropped";
    document->window()->close();
    // The loader is still held at two photos here, so closing has to end the load by itself,
    // without the hold being lifted.
    ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
    EXPECT_TRUE(controller().documents().isEmpty());

    // Afterwards the same photos open as any others.
    PhotoLoader::holdAfterForTesting = -1;
    {
        ModalAnswer ok("OK");
        ASSERT_NE(openAndWait({dir() + "/mixed"}), nullptr);
    }
    controller().closeAllDocumentsWithoutAsking();
    ASSERT_TRUE(controller().documents().isEmpty());

    document = openHeld(5, dir() + "/mixed");
    ASSERT_NE(document, nullptr);
    QSignalSpy reply(&controller(), &DocumentController::applicationShouldTerminateReply);
    controller().reviewUnsavedDocuments();
    // The reply is there as soon as the call returns; no question is put and nothing is waited
    // for.
    ASSERT_EQ(reply.size(), 1);
    EXPECT_TRUE(reply.first().first().toBool()) << "nothing is edited while loading: the quit goes on";
    controller().closeAllDocumentsWithoutAsking();
    ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
    EXPECT_TRUE(controller().documents().isEmpty());
    for (qsizetype i = 0; i < photos.size(); ++i)
        EXPECT_EQ(testReadFile(photos[i]), before[i]) << photos[i].toStdString();
}

// A camera chosen while photos are read: those still to come join the list
// shown or hidden by it, each row where the table draws it.
TEST_F(ListingWhileLoadingTest, ACameraChosenWhileLoadingFiltersThePhotosStillToCome)
{
    QDir().mkpath(dir() + "/mixed");
    writeMixedFolder();
    MultiPhotoWindow* document = openHeld(4, dir() + "/mixed");
    ASSERT_NE(document, nullptr);
    auto* popUp = control<QComboBox>(document, "cameraFilter");
    // The entry's text goes on with a count of photos, which depends on how many have been read,
    // so just its beginning is matched. A result of -1 means not found, and the first entry is not
    // accepted as a camera either.
    const int canon = popUp->findText("Canon M1", Qt::MatchStartsWith);
    ASSERT_GT(canon, 0) << qPrintable(popUp->itemText(1));
    popUp->setCurrentIndex(canon);
    // Qt sends activated when a user picks an entry and not for setCurrentIndex, so the test sends
    // it by hand.
    emit popUp->activated(canon);
    {
        ModalAnswer ok("OK");
        PhotoLoader::holdAfterForTesting = -1;
        ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
    }
    EXPECT_EQ(popUp->currentText(), "Canon M1 (6 photos)");
    PhotoTableView* table = document->tableView();
    int shown = 0;
    for (int row = 0; row < int(document->itemDocuments().size()); ++row) {
        const bool isCanon = document->itemDocuments()[size_t(row)]->camera().make() == "Canon";
        EXPECT_EQ(table->isRowHidden(row), !isCanon) << row;
        if (isCanon)
            EXPECT_EQ(table->verticalHeader()->sectionPosition(row), shown++ * table->verticalHeader()->defaultSectionSize());
    }
    EXPECT_EQ(shown, 6);
}
