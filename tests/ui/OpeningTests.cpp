/*
 * Checks the ways photos come to be opened, from folders, the open panel, drops and files handed
 * over at launch or later, and what is said about those that cannot be read. Requests go to the
 * DocumentController, directly or through delegate(), and most results arrive from the event loop,
 * so the tests wait for a signal, a window or the end of isDocumentOpening() before they look.
 * Whether several photos share a window follows from the stored style, the panel or a question,
 * which the fixture answers with m_questionAnswer and counts in m_questionsAsked. A ModalAnswer
 * must exist before the request whose alert it is to close.
 */
#include "UITestSupport.h"

#include "formats/ImageFile.h"
#include "pictures/ImageFileThumbnail.h"
#include "settings/AppSettings.h"
#include "TestQtPrinters.h"
#include "ui/application/AppStartup.h"
#include "ui/application/OpenDialog.h"
#include "ui/singlephoto/SinglePhotoWindow.h"

#include <QDialogButtonBox>
#include <QDateTime>
#include <QDir>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using namespace chronoscribe;

namespace {
class OpeningTest : public UITest {};

// Gives the bare file names in the order of the window's rows. Nothing is sorted here, so a
// comparison with the result checks the window's own order too.
QStringList sortedNames(MultiPhotoWindow* document)
{
    QStringList names;
    for (const auto& item : document->itemDocuments())
        names << QFileInfo(item->filePath()).fileName();
    return names;
}

TEST_F(OpeningTest, FolderOpensItsPhotosAtEveryLevelWhateverTheCaseOfTheirExtensions)
{
    writeTestPhoto(dir(), "a/one.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "a/b/two.JPG", "2020:01:02 10:00:00");
    writeTestPhoto(dir(), "a/b/c/three.jpeg", "2020:01:03 10:00:00");
    writeTestPhoto(dir(), "a/mixed.Jpg", "2020:01:04 10:00:00");
    MultiPhotoWindow* document = openAndWait({dir()});
    ASSERT_NE(document, nullptr);
    // The four levels are merged into one list ordered by file name; the folder a photo comes from
    // does not group it.
    EXPECT_EQ(sortedNames(document), (QStringList{"mixed.Jpg", "one.jpg", "three.jpeg", "two.JPG"}));
    EXPECT_TRUE(document->window()->isVisible());
    // The title takes the name of the first row and the number of photos. The [*] is Qt's
    // placeholder for the mark of unsaved changes, which windowTitle() returns as it was set.
    EXPECT_EQ(document->window()->windowTitle(), QStringLiteral("mixed.Jpg (4 photos)[*]"));
}

// As ExifTool's -r does: the folders and files a folder hides (a program's
// caches, the ._ twins another system leaves) are not opened with it.
TEST_F(OpeningTest, AFoldersHiddenFilesAndFoldersAreLeftOutButAHiddenPhotoNamedOpens)
{
    writeTestPhoto(dir(), "a/one.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "a/.thumbnails/small.jpg", "2020:01:02 10:00:00");
    writeTestPhoto(dir(), "a/._one.jpg", "2020:01:03 10:00:00");
    const QString named = writeTestPhoto(dir(), "b/.named.jpg", "2020:01:04 10:00:00");
    // The folder gives one.jpg alone, while the hidden photo in b is named by its own path and so
    // is opened.
    MultiPhotoWindow* document = openAndWait({dir() + "/a", named});
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(sortedNames(document), (QStringList{".named.jpg", "one.jpg"}));
}

TEST_F(OpeningTest, SeparateWindowsStyleGivesEachPhotoItsOwnWindowInOrder)
{
    // In this setting true stands for a window per photo and false for one window for all, as the
    // checks on the windows below bear out.
    AppSettings().setUseSingleWindow(true);
    for (int i = 1; i <= 3; ++i)
        writeTestPhoto(dir(), QStringLiteral("f/p%1.jpg").arg(i), "2020:01:01 10:00:00");
    QStringList shown;
    QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen,
                     [&shown](SinglePhotoWindow* document) { shown << QFileInfo(document->filePath()).fileName(); });
    controller().openFiles({dir() + "/f"}, false);
    ASSERT_TRUE(waitUntil([&] { return shown.size() == 3; }));
    // The names are gathered as the windows open, so this checks the sequence of opening, not just
    // that all three came.
    EXPECT_EQ(shown, (QStringList{"p1.jpg", "p2.jpg", "p3.jpg"}));
    EXPECT_EQ(controller().documents().size(), 3);
    for (Document* document : controller().documents())
        EXPECT_TRUE(document->window()->isVisible());
    EXPECT_TRUE(AppSettings().useSingleWindow());
}

TEST_F(OpeningTest, PhotosAlreadyOpenAreSkipped)
{
    const QString first = writeTestPhoto(dir(), "x/first.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "x/second.jpg", "2020:01:01 10:00:00");
    ASSERT_NE(openAndWait({dir() + "/x"}), nullptr);

    controller().openFiles({first}, false);
    // Checked without waiting: when every path asked for is open already, no load is started at
    // all.
    EXPECT_FALSE(controller().isDocumentOpening()) << "nothing is loaded for a photo already open";
    EXPECT_EQ(controller().documents().size(), 1);

    const QString third = writeTestPhoto(dir(), "x/third.jpg", "2020:01:01 10:00:00");
    // The folder now holds three photos, two of them in the first window, so the new window gets
    // just the third.
    MultiPhotoWindow* document = openAndWait({dir() + "/x"});
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(sortedNames(document), QStringList{"third.jpg"});
}

TEST_F(OpeningTest, DroppedPhotosAskHowToOpenThemOnlyWhenSeveral)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    // The second argument asks for the open-style question, which is put when more than one photo
    // is to be opened.
    controller().openFiles({a}, true);
    ASSERT_TRUE(waitUntil([&] { return controller().documents().size() == 1; }));
    EXPECT_NE(qobject_cast<SinglePhotoWindow*>(controller().documents().first()), nullptr);
    EXPECT_EQ(m_questionsAsked, 0);

    m_questionAnswer = -1; // Cancel
    const QString c = writeTestPhoto(dir(), "c.jpg", "2020:01:01 10:00:00");
    controller().openFiles({b, c}, true);
    EXPECT_EQ(m_questionsAsked, 1);
    // Cancel drops the whole request: no load begins and the window of the first photo is still
    // the single one.
    EXPECT_FALSE(controller().isDocumentOpening());
    EXPECT_EQ(controller().documents().size(), 1);

    m_questionAnswer = 0;
    MultiPhotoWindow* document = openAndWait({b, c}, true);
    ASSERT_NE(document, nullptr);
    // The count runs through the whole test: the cancelled question was the first and this is the
    // second.
    EXPECT_EQ(m_questionsAsked, 2);
    EXPECT_EQ(document->itemDocuments().size(), 2u);
}

TEST_F(OpeningTest, TheRealQuestionIsAnsweredByItsButtons)
{
    UITest::controller().askOpenStyle = nullptr;
    AppController freshApplication; // the controller's own question, not the test's
    DocumentController& fresh = freshApplication.documentController();
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    // Starts from separate windows, so that the answer "Open in One Window" has to change the
    // stored value for the last check to pass.
    AppSettings().setUseSingleWindow(true);
    ModalAnswer answer("Open in One Window");
    QSignalSpy opened(&fresh, &DocumentController::multiFileDocumentDidOpen);
    fresh.openFiles({a, b}, true);
    // No wait is needed, since the question is modal and openFiles returns after it has been
    // answered.
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(answer.text(), QStringLiteral("You are opening 2 files."));
    EXPECT_EQ(answer.icon(), int(QMessageBox::Question));
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_FALSE(AppSettings().useSingleWindow())
        << "the answer becomes the open style of the next request";
}

// The panel opens a chosen folder instead of entering it, so that photos and
// the folders that hold them can be chosen together.
TEST_F(OpeningTest, TheOpenPanelOpensAChosenFolderWithTheChosenStyle)
{
    writeTestPhoto(dir(), "chosen/a.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "chosen/b.jpg", "2020:01:01 10:00:00");
    MultiPhotoWindow* opened = nullptr;
    QObject::connect(&controller(), &DocumentController::multiFileDocumentDidOpen,
                     [&opened](MultiPhotoWindow* document) { opened = document; });
    controller().openDocument();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    // Style 0 is one window for all photos, which is why a window of several photos is awaited
    // below.
    EXPECT_EQ(panel->openStyle(), 0);
    panel->setDirectory(dir());
    auto* list = panel->findChild<QListView*>("listView");
    ASSERT_NE(list, nullptr);
    // The file system model fills its folder from another thread, so the entry cannot be looked up
    // before rows have arrived.
    ASSERT_TRUE(waitUntil([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
    const QModelIndexList found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                                                       QStringLiteral("chosen"), 1, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The rectangle is in the coordinates of the viewport, so the click has to go there and not to
    // the list view itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
    ASSERT_TRUE(list->selectionModel()->hasSelection());
    panel->accept();
    EXPECT_EQ(panel->chosenPaths(), QStringList{dir() + "/chosen"});
    // The window is announced before all its photos are read, so the pointer alone would not be
    // enough for the count that follows.
    ASSERT_TRUE(waitUntil([&] { return opened != nullptr && !controller().isDocumentOpening(); }));
    EXPECT_EQ(opened->itemDocuments().size(), 2u);
    EXPECT_EQ(controller().openPanel(), nullptr);
}

// The panel's list of the given folder, once it shows the folder's entries.
QListView* shownList(OpenDialog* panel, const QString& folder)
{
    auto* list = panel->findChild<QListView*>("listView");
    // After setDirectory the list may still show the folder before, so its root is compared with
    // the wanted path as well as being checked for rows. The model is asked for anew in each
    // round. The result is null when the list is missing or the wait runs out.
    if (!list || !waitUntil([&] {
            auto* model = qobject_cast<QFileSystemModel*>(list->model());
            return model && model->filePath(list->rootIndex()) == folder
                && list->model()->rowCount(list->rootIndex()) > 0;
        }))
        return nullptr;
    return list;
}

void clickEntry(QListView* list, const QString& name)
{
    QModelIndexList found;
    // The folder's entries arrive from the file system model's own thread.
    waitUntil([&] {
        // The search is repeated in every round, as an index found in a list still filling could
        // be missing or out of date. At most one exact match is taken.
        found = list->model()->match(list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole, name, 1,
                                     Qt::MatchExactly);
        return !found.isEmpty();
    });
    // This assertion leaves the helper alone, not the test that called it: the entry is then not
    // clicked, the failure is recorded and the caller goes on.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(found.first()).center());
}

QPushButton* openButton(OpenDialog* panel)
{
    auto* buttons = panel->findChild<QDialogButtonBox*>();
    // Null when the dialog has no button box, so a caller can check for the button before clicking
    // it.
    return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
}

// Between the panel's close and the one-photo window's show the application
// must never look as if there were nothing left to do, or it quits.
TEST_F(OpeningTest, OnePhotoChosenInThePanelAtStartUpOpensItsWindowWithoutQuitting)
{
    const QString photo = writeTestPhoto(dir(), "one.jpg", "2020:01:01 10:00:00");
    bool wouldQuit = false;
    const auto watch = QObject::connect(&controller(), &DocumentController::documentsChanged, [this, &wouldQuit] {
        // The check is put off to the next turn of the event loop, after the work that changed the
        // documents is finished, which is when an application with nothing left would quit. The
        // flag is not reset, so even a passing moment counts.
        QTimer::singleShot(0, &controller(), [this, &wouldQuit] {
            if (AppStartup::hasNothingLeft(delegate()))
                wouldQuit = true;
        });
    });
    bool opened = false;
    QObject::connect(&controller(), &DocumentController::singleFileDocumentDidOpen, [&opened] { opened = true; });
    // Brings the panel up in the way the start of the application does, rather than by the menu
    // command.
    delegate().applicationDidBecomeActive();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    panel->setDirectory(dir());
    QListView* list = shownList(panel, dir());
    ASSERT_NE(list, nullptr);
    clickEntry(list, "one.jpg");
    ASSERT_NE(openButton(panel), nullptr);
    QTest::mouseClick(openButton(panel), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return opened; }));
    // Lets the checks put off by the zero timers run before their flag is read.
    QTest::qWait(20);
    EXPECT_FALSE(wouldQuit);
    EXPECT_EQ(controller().documents().size(), 1);
    EXPECT_FALSE(AppStartup::hasNothingLeft(delegate()));
    // The watcher refers to a local variable, and windows closed after the end of this test may
    // change the documents once more.
    QObject::disconnect(watch);
}

// The detail view's sizes and dates are not cut.
TEST_F(OpeningTest, ThePanelsDetailColumnsHoldTheirSizesAndDates)
{
    controller().openDocument();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    auto* details = panel->findChild<QTreeView*>("treeView");
    ASSERT_NE(details, nullptr);
    const QFontMetrics metrics = details->fontMetrics();
    // A sample with many digits, about 117.68 MiB, to stand for a wide entry in the size column.
    const QString size = QLocale().formattedDataSize(123400000);
    // Month, day, hour and minute have two digits each, so the short date is about as wide as it
    // gets.
    const QString date = QLocale().toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat);
    // In Qt's file system model column 1 is the size and column 3 the date modified. Each must be
    // wider than its text, so that some room is left beside it.
    EXPECT_GT(details->header()->sectionSize(1), metrics.horizontalAdvance(size));
    EXPECT_GT(details->header()->sectionSize(3), metrics.horizontalAdvance(date));
    panel->reject();
}

// Open Recent names each entry's folder too, so that two folders of one
// name are told apart.
TEST_F(OpeningTest, OpenRecentTellsTwoFoldersOfOneNameApart)
{
    MultiPhotoWindow* document = openAndWait({writeTestPhoto(dir(), "x.jpg", "2020:01:01 10:00:00")});
    ASSERT_NE(document, nullptr);
    // The ampersand tests the menu text as well: it has to be doubled there, or Qt would take it
    // for the mark of a shortcut letter and not draw it.
    QDir().mkpath(dir() + "/2024/trip & more");
    QDir().mkpath(dir() + "/2025/trip & more");
    AppSettings().setRecentDocuments({dir() + "/2024/trip & more", dir() + "/2025/trip & more"});
    QMenu* recent = nullptr;
    for (QMenu* menu : document->window()->findChildren<QMenu*>())
        if (menu->title() == "Open &Recent")
            recent = menu;
    ASSERT_NE(recent, nullptr);
    // The entries are filled in when the menu is about to show; the signal is sent by hand, so no
    // menu has to be opened on the screen.
    emit recent->aboutToShow();
    const QList<QAction*> items = recent->actions();
    // The menu may hold more than the two folders, so just the first two entries are looked at.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items[0]->text(), QString("trip && more \u2014 %1/2024").arg(dir()));
    EXPECT_EQ(items[1]->text(), QString("trip && more \u2014 %1/2025").arg(dir()));
}

// Enter in the name field goes into a typed folder, as in every file
// dialog; only Open opens, and it opens what is selected.
TEST_F(OpeningTest, EnterOnATypedFolderGoesIntoItAndOpenOpensTheSelection)
{
    const QString trip = dir() + "/trip";
    for (const char* name : {"trip/a.jpg", "trip/b.jpg", "trip/day2/c.jpg"})
        writeTestPhoto(dir(), name, "2020:01:01 10:00:00");
    controller().openDocument();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    panel->setDirectory(dir());
    ASSERT_NE(shownList(panel, dir()), nullptr);
    auto* name = panel->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    // What is typed, and the folder the panel should then be in. The cases build on one another:
    // the full path leads to trip, "day2" is taken from there, and ".." leads from day2 back to
    // trip.
    struct Case {
        QString typed;
        QString into;
    } const cases[] = {{trip, trip}, {"day2", trip + "/day2"}, {"..", trip}};
    for (const Case& c : cases) {
        name->setFocus();
        typeInto(name, c.typed);
        QTest::keyClick(name, Qt::Key_Return);
        // The same pointer as before shows that Enter neither closed the panel nor put a new one
        // in its place.
        EXPECT_EQ(controller().openPanel(), panel) << c.typed.toStdString() << ": the panel stays";
        EXPECT_TRUE(panel->isVisible());
        EXPECT_FALSE(controller().isDocumentOpening());
        EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()), c.into) << c.typed.toStdString();
        // The field has to be empty again, or the typed folder would still stand there as the
        // choice when Open is pressed.
        EXPECT_TRUE(name->text().isEmpty());
    }
    EXPECT_TRUE(controller().documents().isEmpty());

    // The last case has led back to trip, so its list is waited for before an entry is clicked.
    QListView* list = shownList(panel, trip);
    ASSERT_NE(list, nullptr);
    clickEntry(list, "a.jpg");
    ASSERT_NE(openButton(panel), nullptr);
    QTest::mouseClick(openButton(panel), Qt::LeftButton);
    // The choice is the clicked photo by its full path, without the folders typed before.
    EXPECT_EQ(panel->chosenPaths(), QStringList{trip + "/a.jpg"});
    ASSERT_TRUE(waitUntil([&] { return !controller().documents().isEmpty() && !controller().isDocumentOpening(); }));
    EXPECT_EQ(controller().documents().size(), 1);
}

// The sidebar's selected place is a place, not a choice: a place whose name
// is also a folder of the one shown must not be opened nor remembered.
TEST_F(OpeningTest, ASidebarEntryIsNeverChosenNorRemembered)
{
    // Starts from an empty list, so that the one path expected below is all that this test has
    // added.
    controller().clearRecentDocuments();
    const QString here = dir();
    // A folder inside the shown one that bears the same name, as /tmp/x/x inside /tmp/x. Taken for
    // a file name, the sidebar's entry x would lead to it.
    const QString sameName = here + "/" + QFileInfo(here).fileName();
    const QString photo = writeTestPhoto(here, "a.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(sameName, "b.jpg", "2020:01:01 10:00:00");
    controller().openDocument();
    OpenDialog* panel = controller().openPanel();
    ASSERT_NE(panel, nullptr);
    // With a single place in the sidebar, row 0 is sure to be the one clicked below.
    panel->setSidebarUrls({QUrl::fromLocalFile(here)});
    auto* sidebar = panel->findChild<QListView*>("sidebar");
    ASSERT_NE(sidebar, nullptr);
    QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {},
                      sidebar->visualRect(sidebar->model()->index(0, 0)).center());
    // The place has to be selected still when Open is pressed, as the test is about that selection
    // being left out of the choice.
    ASSERT_TRUE(sidebar->selectionModel()->hasSelection());
    QListView* list = shownList(panel, here);
    ASSERT_NE(list, nullptr);
    clickEntry(list, "a.jpg");
    QTest::mouseClick(openButton(panel), Qt::LeftButton);
    EXPECT_EQ(panel->chosenPaths(), QStringList{photo});
    // The recent list is filled after the photo has been opened, so its first entry is waited for.
    ASSERT_TRUE(waitUntil([&] { return !controller().recentDocumentPaths().isEmpty(); }));
    EXPECT_EQ(controller().recentDocumentPaths(), QStringList{photo});
    EXPECT_EQ(controller().documents().size(), 1);
}

TEST_F(OpeningTest, PhotosDroppedOnAWindowOpenLikeFilesHandedOver)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    const QString c = writeTestPhoto(dir(), "more/c.jpg", "2020:01:01 10:00:00");
    const QString d = writeTestPhoto(dir(), "more/d.jpg", "2020:01:01 10:00:00");
    MultiPhotoWindow* first = openAndWait({a, b});
    ASSERT_NE(first, nullptr);
    MultiPhotoWindow* dropped = nullptr;
    QObject::connect(&controller(), &DocumentController::multiFileDocumentDidOpen,
                     [&dropped](MultiPhotoWindow* document) { dropped = document; });
    QMimeData data;
    // The drop mixes a folder of two new photos with one photo that the window already shows.
    data.setUrls({QUrl::fromLocalFile(dir() + "/more"), QUrl::fromLocalFile(a)});
    const QPoint inside = first->window()->rect().center();
    // The events are built and sent by hand. The enter event comes first, as in a real drag, where
    // a window that does not accept it gets no drop.
    QDragEnterEvent enter(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(first->window(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inside, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(first->window(), &drop);
    ASSERT_TRUE(waitUntil([&] { return dropped != nullptr && !controller().isDocumentOpening(); }));
    // The question depends on what is left after the open photo is taken out: c.jpg and d.jpg are
    // two, so it is asked, and asked once.
    EXPECT_EQ(m_questionsAsked, 1) << "two new photos: the open-style question";
    EXPECT_EQ(sortedNames(dropped), (QStringList{"c.jpg", "d.jpg"})) << "a.jpg is open already";
}

TEST_F(OpeningTest, FilesHandedOverInTwoBurstsOpenAsOneRequest)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "b.jpg", "2020:01:01 10:00:00");
    QSignalSpy opened(&controller(), &DocumentController::multiFileDocumentDidOpen);
    delegate().openFiles({a});
    // A short pause, as between two calls from a file manager. The first file must still be
    // waiting when the second arrives for both to become one request.
    QTest::qWait(50);
    delegate().openFiles({b});
    // With files waiting to be opened, the panel is not to be shown at launch.
    EXPECT_FALSE(delegate().showOpenDialogAtLaunchTime());
    ASSERT_TRUE(waitUntil([&] { return !opened.isEmpty() && !controller().isDocumentOpening(); }));
    // One question for two photos shows that they were opened together; two requests of one photo
    // each would have asked nothing.
    EXPECT_EQ(m_questionsAsked, 1);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(controller().documents().size(), 1);
}

// The photos of the launch are read at once: the queue gathers only what a
// second launch hands over, and nothing of the launch waits in it.
TEST_F(OpeningTest, LaunchPathsOpenAtOnceWithoutTheHandOverQueue)
{
    const QString a = writeTestPhoto(dir(), "launch/a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "launch/b.jpg", "2020:01:01 10:00:00");
    delegate().openLaunchPaths({a, b});
    EXPECT_FALSE(delegate().showOpenDialogAtLaunchTime());
    EXPECT_TRUE(delegate().filesToOpen().isEmpty()) << "nothing of the launch is queued";
    // Checked before any event is processed, so a window made by a timer or a queued call would
    // come too late.
    ASSERT_EQ(controller().documents().size(), 1) << "the window is made before the event loop runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(m_questionsAsked, 1) << "two photos: the open-style question";
    // The window reads on its loader's threads from the start; no timer stands before it.
    ASSERT_TRUE(waitUntil([&] { return !controller().isDocumentOpening(); }));
    auto* document = qobject_cast<MultiPhotoWindow*>(controller().documents().front());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(sortedNames(document), (QStringList{"a.jpg", "b.jpg"}));

    // A later hand-over still goes through the queue.
    const QString c = writeTestPhoto(dir(), "later/c.jpg", "2020:01:01 10:00:00");
    delegate().openFiles({c});
    // The file stands in the queue and no window has been added yet, unlike the photos of the
    // launch, which had theirs when the call returned.
    EXPECT_EQ(delegate().filesToOpen(), QStringList{c});
    EXPECT_EQ(controller().documents().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return controller().documents().size() == 2; }));
}

TEST_F(OpeningTest, FirstActivationShowsTheOpenPanelUnlessFilesCameFirst)
{
    delegate().applicationDidBecomeActive();
    ASSERT_NE(controller().openPanel(), nullptr);
    EXPECT_TRUE(controller().openPanel()->isVisible());
    delegate().applicationDidBecomeActive();
    // Files handed over while the panel runs close it and open instead.
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    // The spy is made before the files are handed over, so the window's signal cannot slip by
    // during the wait for the panel to close.
    QSignalSpy opened(&controller(), &DocumentController::singleFileDocumentDidOpen);
    delegate().openFiles({a});
    EXPECT_TRUE(waitUntil([&] { return controller().openPanel() == nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return !opened.isEmpty(); }));
}

TEST_F(OpeningTest, ManyPhotosAreAllListedAndTheBrokenOneReported)
{
    // The number is padded to four digits, as in p0007.jpg, so that names and numbers have the
    // same order.
    for (int i = 0; i < 400; ++i)
        writeTestPhoto(dir(), QStringLiteral("many/p%1.jpg").arg(i, 4, 10, QLatin1Char('0')), "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "many/zz-broken.jpg", {});
    // The file is written as a photo and then cut to nothing, so it has a photo's name but no
    // content.
    QFile::resize(dir() + "/many/zz-broken.jpg", 0);
    MultiPhotoWindow* document = nullptr;
    {
        // The answer lives for the length of the load, while the window's pointer is declared
        // outside because the checks below need it.
        ModalAnswer ok("OK");
        document = openAndWait({dir() + "/many"});
        EXPECT_TRUE(ok.answered()) << "the empty file is reported";
    }
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->itemDocuments().size(), 400u);
}

// A folder without a photo says so rather than open nothing without a word
// (at launch the program would end at once).
TEST_F(OpeningTest, AFolderWithoutPhotosSaysThereIsNothingToOpen)
{
    ASSERT_TRUE(QDir().mkpath(dir() + "/empty"));
    ModalAnswer ok("OK");
    controller().openFiles({dir() + "/empty"}, false);
    // The folder has to be searched before it is known to hold nothing, so the alert is waited for
    // and not expected at once.
    ASSERT_TRUE(waitUntil([&] { return ok.answered(); }));
    EXPECT_EQ(ok.text(), QStringLiteral("There is no photo to open."));
    EXPECT_EQ(ok.informativeText(),
              QStringLiteral("Nothing in \u201C%1/empty\u201D is a photo or movie that Chronoscribe opens.").arg(dir()));
    EXPECT_TRUE(controller().documents().isEmpty());
}

TEST_F(OpeningTest, OneFailedFileIsReportedWithItsNameAndReason)
{
    const QString good = writeTestPhoto(dir(), "good.jpg", "2020:01:01 10:00:00");
    // The extension is that of a photo, so the file passes the choice by name and fails when its
    // content is read.
    QFile text(dir() + "/notes.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some words, no photo\n");
    text.close();
    ModalAnswer ok("OK");
    MultiPhotoWindow* document = openAndWait({good, dir() + "/notes.jpg"});
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(ok.text(), QStringLiteral("\u201Cnotes.jpg\u201D could not be opened."));
    EXPECT_EQ(ok.informativeText(), QStringLiteral("It uses a file format that Chronoscribe does not recognize."));
    // A single failure is named in the alert's text, so no list of paths goes with it.
    EXPECT_TRUE(ok.listedPaths().isEmpty());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->itemDocuments().size(), 1u);
    // A file that failed is no recent document.
    EXPECT_FALSE(controller().recentDocumentPaths().contains(dir() + "/notes.jpg"));
    EXPECT_TRUE(controller().recentDocumentPaths().contains(good));
}

TEST_F(OpeningTest, SeveralFailedFilesAreListedByTheirPaths)
{
    QStringList bad;
    for (const char* name : {"empty1.jpg", "empty2.tif"}) {
        // Opened for writing and closed again by the destructor at the end of the round, each file
        // is left with no bytes.
        QFile file(dir() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        bad << file.fileName();
    }
    ModalAnswer ok("OK");
    MultiPhotoWindow* document = openAndWait(bad);
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(document, nullptr) << "no window when nothing could be read";
    EXPECT_EQ(ok.text(), QStringLiteral("The files could not be opened."));
    // Both files failed for the same cause, so it is given once for the two, and the list holds
    // the bare paths.
    EXPECT_EQ(ok.informativeText(), QStringLiteral("The file is empty."));
    QStringList expected;
    for (const QString& path : bad)
        expected << path.mid(1).split('/').join(QStringLiteral(" \u25B8 "));
    EXPECT_EQ(ok.listedPaths(), expected);
}

// The alert of a window's failed photos shows over that window, not over
// the one that happened to be in front.
TEST_F(OpeningTest, TheAlertOfAWindowsFailedPhotosShowsOverThatWindow)
{
    const QString a = writeTestPhoto(dir(), "one/a.jpg", "2020:01:01 10:00:00");
    const QString b = writeTestPhoto(dir(), "one/b.jpg", "2020:01:01 10:00:00");
    MultiPhotoWindow* first = openAndWait({a, b});
    ASSERT_NE(first, nullptr);
    // Puts the first window in front, so that an alert placed over the active window would be told
    // apart from one placed over its own.
    first->window()->activateWindow();
    const QString c = writeTestPhoto(dir(), "two/c.jpg", "2020:01:01 10:00:00");
    const QString broken = testWriteFile(dir() + "/two", "broken.jpg", "no photo");
    ModalAnswer ok("OK");
    MultiPhotoWindow* second = openAndWait({c, broken});
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(ok.over(), second->window());
}

// Files that failed for different causes each have their own beside them:
// none is said to fail for another's cause.
TEST_F(OpeningTest, FilesThatFailedForDifferentCausesEachNameTheirOwn)
{
    QFile empty(dir() + "/empty.jpg");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(dir() + "/notes.jpg");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some words, no photo\n");
    text.close();
    ModalAnswer ok("OK");
    // The returned window is of no interest, since neither file can be read.
    openAndWait({empty.fileName(), text.fileName()});
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(ok.icon(), int(QMessageBox::Critical));
    EXPECT_EQ(ok.text(), QStringLiteral("The files could not be opened."));
    // There is no cause common to both, so the general text stays empty and each line of the list
    // carries its own after the path.
    EXPECT_TRUE(ok.informativeText().isEmpty()) << qPrintable(ok.informativeText());
    const auto listed = [](const QFile& file) { return file.fileName().mid(1).split('/').join(" \u25B8 "); };
    EXPECT_EQ(ok.listedPaths(),
              (QStringList{listed(empty) + ": The file is empty.",
                           listed(text) + ": It uses a file format that Chronoscribe does not recognize."}));
}

TEST_F(OpeningTest, ThumbnailsAreMadeForTheRowsShown)
{
    const QString a = writeTestPhoto(dir(), "a.jpg", "2020:01:01 10:00:00");
    MultiPhotoWindow* document = openAndWait({a});
    ASSERT_NE(document, nullptr);
    const auto photo = document->itemDocuments().front()->imageFile();
    // Painting the rows is what asks for their thumbnails, so a paint is forced here; the picture
    // itself arrives later and is waited for.
    document->window()->repaint();
    EXPECT_TRUE(waitUntil([&] { return !thumbnail(*photo).isNull(); }));
    EXPECT_EQ(thumbnail(*photo).size(), QSize(8, 8)) << "a small photo is its own thumbnail";
}

// The mark of a file without a picture is faint and frameless, so that it
// is not taken for a button.
TEST(ErrorImage, IsAFaintMarkWithoutAFrame)
{
    const QImage image = errorImage();
    EXPECT_EQ(image.size(), QSize(100, 60));
    int strongest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            strongest = std::max(strongest, image.pixelColor(x, y).alpha());
    EXPECT_GT(strongest, 0) << "something is drawn";
    EXPECT_LT(strongest, 160) << "and faintly";
    // One point close to the middle of each side, a few pixels in from the edge, where the line of
    // a frame would run.
    for (const QPoint edge : {QPoint(4, 30), QPoint(50, 4), QPoint(95, 30), QPoint(50, 56)})
        EXPECT_EQ(image.pixelColor(edge).alpha(), 0) << "no frame at " << edge.x() << "," << edge.y();
}
} // namespace

// A file chosen or dropped on purpose that is no photo of an accepted kind
// is reported by its name, not left out in silence; the photos beside it open.
TEST_F(OpeningTest, ANamedFileThatIsNoPhotoIsReportedByItsName)
{
    const QString one = writeTestPhoto(dir(), "one.Jpg", "2020:01:01 10:00:00");
    // Just the last extension counts, so a name with .TIF in the middle is still that of a JPEG
    // photo.
    const QString two = writeTestPhoto(dir(), "two.TIF.jpg", "2020:01:01 10:00:00");
    QFile text(dir() + "/notes.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("just some words\n");
    text.close();
    // The file that is no photo comes first alone and then beside two photos: the alert is the
    // same both times, and a window opens in the second round.
    for (const QStringList& paths : {QStringList{dir() + "/notes.txt"}, QStringList{one, two, dir() + "/notes.txt"}}) {
        ModalAnswer ok("OK");
        MultiPhotoWindow* document = openAndWait(paths, true);
        ASSERT_TRUE(ok.answered()) << paths.size();
        EXPECT_EQ(ok.text(), QStringLiteral("\u201Cnotes.txt\u201D could not be opened."));
        EXPECT_EQ(ok.informativeText(), QStringLiteral("It uses a file format that Chronoscribe does not recognize."));
        EXPECT_EQ(document != nullptr, paths.size() == 3);
        if (document) {
            EXPECT_EQ(sortedNames(document), (QStringList{"one.Jpg", "two.TIF.jpg"}));
        }
    }
}

// A folder that may not be read is named with the reason. Root reads every
// folder, so as root the test runs again in a process of its own as nobody.
TEST_F(OpeningTest, AFolderThatMayNotBeReadIsReported)
{
    if (::geteuid() == 0) {
        ASSERT_TRUE(QFile::exists("/usr/bin/setpriv")) << "setpriv (util-linux) runs the test as nobody";
        // The child runs under another user and needs a home folder it can write to, so this one
        // is opened to everybody.
        QTemporaryDir home;
        ::chmod(QFile::encodeName(home.path()).constData(), 0777);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        // The runtime folder belongs to the user who started the tests, and the child is no longer
        // that user.
        environment.remove("XDG_RUNTIME_DIR");
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // The child runs this one test again. Its user id is 65534 and not 0, so it skips this
        // branch and does not start a child of its own. The filter repeats the test's name and has
        // to be changed along with it.
        child.start("/usr/bin/setpriv",
                    {"--reuid=65534", "--regid=65534", "--clear-groups", QCoreApplication::applicationFilePath(),
                     "--gtest_filter=OpeningTest.AFolderThatMayNotBeReadIsReported"});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QByteArray output = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << output.constData();
        // The exit code alone is not enough: a filter that matches no test also ends with 0, so
        // the output must say that one test passed.
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.constData();
        return;
    }
    writeTestPhoto(dir(), "top/a.jpg", "2020:01:01 10:00:00");
    writeTestPhoto(dir(), "top/b.jpg", "2020:01:02 10:00:00");
    ASSERT_TRUE(QDir(dir()).mkpath("top/locked"));
    // An empty set of permissions takes away reading, writing and entering, from the owner too.
    QFile::setPermissions(dir() + "/top/locked", QFileDevice::Permissions());
    ModalAnswer ok("OK");
    MultiPhotoWindow* document = openAndWait({dir() + "/top"}, true);
    // Given back right after the load and before the first assertion, so that the folder can be
    // cleaned up even if the test stops there.
    QFile::setPermissions(dir() + "/top/locked",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(ok.text(), QStringLiteral("\u201Clocked\u201D could not be opened."));
    EXPECT_EQ(ok.informativeText(), QStringLiteral("Permission denied."));
    ASSERT_NE(document, nullptr);
    // The locked folder does not stop the search: the photos beside it are listed all the same.
    EXPECT_EQ(sortedNames(document), (QStringList{"a.jpg", "b.jpg"}));
}

// Opening a FIFO named like a photo used to hang the window; it fails at
// once and says why.
TEST_F(OpeningTest, AFIFONamedLikeAPhotoFailsAtOnceWithItsReason)
{
    const QString fifo = dir() + "/pipe.jpg";
    // A pipe that nobody writes to: opening it for reading in the ordinary way would wait for a
    // writer that does not come.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ModalAnswer ok("OK");
    MultiPhotoWindow* document = openAndWait({fifo});
    ASSERT_TRUE(ok.answered());
    EXPECT_EQ(document, nullptr);
    EXPECT_EQ(ok.text(), QStringLiteral("\u201Cpipe.jpg\u201D could not be opened."));
    // The cause names the kind of file, so it was found before any content was judged, unlike the
    // unknown format of the other tests.
    EXPECT_EQ(ok.informativeText(), QStringLiteral("It is not a regular file."));
}
