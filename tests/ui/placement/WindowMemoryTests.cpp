// Where windows and sheets open and how their tables' columns are laid out,
// as the user last left them: always within the screen, cascaded when
// another window of the kind is there, and kept across a change of language
// and of the set of columns.
#include "UITestSupport.h"
#include "settings/AppSettings.h"
#include "ui/clock/ClockDialog.h"
#include "ui/daycalculator/DayCalculatorWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/info/InfoWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/placement/ColumnMemory.h"
#include "ui/placement/WindowPlacement.h"
#include "ui/preview/PreviewWindow.h"
#include "ui/timeline/TimelineDock.h"

#include <QApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTranslator>

using namespace chronoscribe;

namespace {
using Model = PhotoTableModel;

const QRect room(0, 0, 1920, 1040);
const QSize frame(2, 30);

struct PlaceCase {
    const char* what;
    QPoint offset;
    QSize size;
    QSize minimum;
    QRect expected; // the frame's corner and the window's size
};

// The remembered place is fitted into the room of the screen the window
// opens on, whatever screen it was left on.
TEST(WindowPlacementTest, ARememberedPlaceIsFittedIntoTheScreen)
{
    const PlaceCase cases[] = {
        {"within the screen", {100, 50}, {800, 600}, {400, 300}, {100, 50, 800, 600}},
        {"left on a screen to the right", {2500, 100}, {800, 600}, {400, 300}, {1118, 100, 800, 600}},
        {"left above and to the left", {-900, -400}, {800, 600}, {400, 300}, {0, 0, 800, 600}},
        {"larger than the screen", {0, 0}, {5000, 4000}, {400, 300}, {0, 0, 1918, 1010}},
        {"larger and far off", {7000, 9000}, {3000, 3000}, {400, 300}, {0, 0, 1918, 1010}},
        {"a minimum larger than the screen", {300, 300}, {2500, 1200}, {2200, 900}, {0, 0, 2200, 1010}},
    };
    for (const PlaceCase& c : cases) {
        WindowPlace place;
        place.screen = QStringLiteral("gone");
        place.offset = c.offset;
        place.size = c.size;
        EXPECT_EQ(WindowPlacement::placed(place, room, frame, c.minimum), c.expected) << c.what;
    }
    // A screen whose free room does not start at the origin (a panel on top).
    WindowPlace place;
    place.offset = {10, 10};
    place.size = {800, 600};
    EXPECT_EQ(WindowPlacement::placed(place, room.translated(1920, 32), frame, {}), QRect(1930, 42, 800, 600));
}

TEST(WindowPlacementTest, AWindowWhereAnotherOfItsKindIsCascades)
{
    const QRect corners(0, 0, 1000, 500);
    EXPECT_EQ(WindowPlacement::cascaded({100, 100}, {}, 30, corners), QPoint(100, 100));
    EXPECT_EQ(WindowPlacement::cascaded({100, 100}, {{100, 100}}, 30, corners), QPoint(130, 130));
    // Near is as good as on: a window two pixels off would still hide the other's title.
    EXPECT_EQ(WindowPlacement::cascaded({100, 100}, {{102, 101}}, 30, corners), QPoint(130, 130));
    EXPECT_EQ(WindowPlacement::cascaded({100, 100}, {{100, 100}, {130, 130}}, 30, corners), QPoint(160, 160));
    // At the room's edge the cascade starts again at its corner.
    EXPECT_EQ(WindowPlacement::cascaded({990, 490}, {{990, 490}}, 30, corners), QPoint(0, 0));
}

class WindowMemoryTest : public UITest {
protected:
    void TearDown() override
    {
        if (delegate().isPreviewShown())
            delegate().preview().window()->close();
        UITest::TearDown();
    }
    MultiPhotoWindow* openTwo(const QString& folder)
    {
        return openAndWait({writeTestPhoto(dir(), folder + "/a.jpg", "2020:01:01 10:00:00"),
                            writeTestPhoto(dir(), folder + "/b.jpg", "2020:01:02 10:00:00")});
    }
    void closeAll()
    {
        for (Document* document : controller().documents())
            document->window()->close();
        ASSERT_TRUE(waitUntil([&] { return controller().documents().isEmpty(); }, 5000));
    }
    static QRect room(const QWidget* window) { return window->screen()->availableGeometry(); }
};

TEST_F(WindowMemoryTest, APhotoWindowOpensWhereAndAsLargeAsTheLastWasLeft)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    const QSize given = first->window()->minimumSize() + QSize(10, 20);
    const QPoint corner = room(first->window()).topLeft() + QPoint(30, 40);
    first->window()->resize(given);
    first->window()->move(corner);
    QCoreApplication::processEvents();
    closeAll();
    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->window()->size(), given);
    EXPECT_EQ(second->window()->pos(), corner);
}

// A window left maximized opens maximized, and back to normal it takes the
// place it had before it was maximized.
TEST_F(WindowMemoryTest, AMaximizedWindowKeepsItsNormalPlace)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    const QRect normal(room(first->window()).topLeft() + QPoint(30, 40),
                       first->window()->minimumSize() + QSize(10, 20));
    first->window()->resize(normal.size());
    first->window()->move(normal.topLeft());
    QCoreApplication::processEvents();
    first->window()->showMaximized();
    ASSERT_TRUE(waitUntil([&] { return first->window()->isMaximized(); }, 2000));
    QCoreApplication::processEvents();
    closeAll();
    const WindowPlace kept = AppSettings().windowPlace(QString::fromLatin1(MultiPhotoWindow::windowKind));
    EXPECT_TRUE(kept.maximized);
    EXPECT_EQ(kept.size, normal.size());

    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(waitUntil([&] { return second->window()->isMaximized(); }, 2000));
    second->window()->showNormal();
    EXPECT_TRUE(waitUntil([&] { return QRect(second->window()->pos(), second->window()->size()) == normal; }, 2000))
        << second->window()->x() << "," << second->window()->y() << " " << second->window()->width() << "x"
        << second->window()->height();
}

// A place on a screen no longer attached, and a size larger than any screen
// (as an older version or another machine may have left them).
TEST_F(WindowMemoryTest, APlaceOnAScreenGoneOrLargerThanTheScreenStaysOnTheScreen)
{
    WindowPlace place;
    place.screen = QStringLiteral("HDMI-2 that was unplugged");
    place.offset = {5000, 4000};
    place.size = {5000, 4000};
    AppSettings().setWindowPlace(QString::fromLatin1(MultiPhotoWindow::windowKind), place);
    MultiPhotoWindow* document = openTwo("a");
    ASSERT_NE(document, nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(room(document->window()).contains(document->window()->frameGeometry()))
        << document->window()->frameGeometry().x() << "," << document->window()->frameGeometry().y() << " "
        << document->window()->width() << "x" << document->window()->height();
}

TEST_F(WindowMemoryTest, ASecondPhotoWindowCascadesOverTheFirst)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    first->window()->resize(first->window()->minimumSize());
    first->window()->move(room(first->window()).topLeft() + QPoint(10, 10));
    QCoreApplication::processEvents();
    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    QCoreApplication::processEvents();
    const QPoint step = second->window()->pos() - first->window()->pos();
    EXPECT_GT(step.x(), 0);
    EXPECT_GT(step.y(), 0);
    EXPECT_TRUE(room(second->window()).contains(second->window()->frameGeometry()));
}

// Each kind of window of its own remembers its place, and the place kept
// is where the next one of the kind opens.
TEST_F(WindowMemoryTest, EveryKindOfWindowKeepsItsPlace)
{
    using Windows = std::vector<std::pair<const char*, QWidget*>>;
    // The application's own windows, shown over a photo window of the folder.
    const auto showEveryKind = [this](const QString& folder) {
        MultiPhotoWindow* document = openTwo(folder);
        if (!document)
            return Windows();
        document->tableView()->selectRow(0);
        delegate().showInformation(document);
        delegate().preview().showWindowWithImageFile(document->itemDocuments()[0]->imageFile());
        delegate().showHelp();
        delegate().showDayCalculator();
        Windows windows{{"Information", delegate().infoWindow().window()},
                        {"Preview", delegate().preview().window()},
                        {"Help", &delegate().helpWindow()},
                        {"DayCalculator", &delegate().dayCalculator()}};
        for (const auto& [kind, window] : windows)
            EXPECT_TRUE(waitUntil([window = window] { return window->isVisible(); }, 2000)) << kind;
        return windows;
    };
    const Windows windows = showEveryKind("a");
    ASSERT_FALSE(windows.empty());
    int n = 0;
    for (const auto& [kind, window] : windows) {
        const QPoint corner = room(window).topLeft() + QPoint(20 + 10 * n, 30 + 10 * n);
        ++n;
        window->move(corner);
        if (window->minimumSize() != window->maximumSize())
            window->resize(window->minimumSize().expandedTo(QSize(300, 200)));
        // Kept once the window rests.
        EXPECT_TRUE(waitUntil(
            [&, kind = kind, window = window] {
                const WindowPlace kept = AppSettings().windowPlace(QString::fromLatin1(kind));
                return kept.size == window->size() && kept.offset == window->pos() - room(window).topLeft();
            },
            2000))
            << kind;
        const WindowPlace kept = AppSettings().windowPlace(QString::fromLatin1(kind));
        EXPECT_EQ(room(window).topLeft() + kept.offset, corner) << kind;
        EXPECT_EQ(kept.size, window->size()) << kind;
        EXPECT_EQ(kept.screen, window->screen()->name()) << kind;
    }
    // The next application's windows open there.
    std::map<std::string, QRect> left;
    for (const auto& [kind, window] : windows)
        left[kind] = QRect(window->pos(), window->size());
    delegate().preview().window()->close();
    m_delegate.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_delegate = std::make_unique<AppController>();
    controller().askOpenStyle = [](int) { return 0; };
    for (const auto& [kind, window] : showEveryKind("b"))
        EXPECT_EQ(QRect(window->pos(), window->size()), left[kind]) << kind;
}

// The timeline floated out of its window is a window of its own: the next
// one floated goes where the user left the last.
TEST_F(WindowMemoryTest, AFloatingTimelineGoesWhereTheLastWasLeft)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    auto* dock = first->window()->findChild<TimelineDock*>();
    ASSERT_NE(dock, nullptr);
    dock->show();
    dock->setFloating(true);
    ASSERT_TRUE(waitUntil([&] { return dock->isWindow() && dock->isVisible(); }, 2000));
    const QRect left(room(dock).topLeft() + QPoint(40, 50), dock->minimumSize().expandedTo(QSize(420, 260)));
    dock->resize(left.size());
    dock->move(left.topLeft());
    QCoreApplication::processEvents();
    closeAll();

    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    dock = second->window()->findChild<TimelineDock*>();
    ASSERT_NE(dock, nullptr);
    dock->show();
    dock->setFloating(true);
    ASSERT_TRUE(waitUntil([&] { return dock->isWindow() && dock->isVisible(); }, 2000));
    EXPECT_EQ(QRect(dock->pos(), dock->size()), left);
}

TEST_F(WindowMemoryTest, ASheetKeepsItsSizeAndOpensOverItsWindow)
{
    MultiPhotoWindow* document = openTwo("a");
    ASSERT_NE(document, nullptr);
    document->showDatesDialog(DatesDialog::Source::FileNames);
    ClockDialog* sheet = document->clockDialog();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }, 2000));
    const QSize given = sheet->minimumSize() + QSize(31, 17);
    sheet->resize(given);
    QCoreApplication::processEvents();
    sheet->reject();
    ASSERT_TRUE(waitUntil([&] { return document->clockDialog() == nullptr; }, 2000));
    document->showDatesDialog(DatesDialog::Source::FileNames);
    sheet = document->clockDialog();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(waitUntil([&] { return sheet->isVisible(); }, 2000));
    EXPECT_EQ(sheet->size(), given);
    EXPECT_TRUE(room(sheet).contains(sheet->frameGeometry()));
    sheet->reject();
}

// Widths, order, hidden columns and the sort are kept by the columns'
// identities: a new language names them otherwise, and a column this
// version adds is not in what an older one stored.
class ColumnMemoryTest : public WindowMemoryTest {
protected:
    static QHeaderView* header(MultiPhotoWindow* document) { return document->tableView()->horizontalHeader(); }
};

TEST_F(ColumnMemoryTest, WidthsOrderAndSortAreKeptInAnotherLanguage)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    QHeaderView* columns = header(first);
    columns->resizeSection(Model::DateTimeOriginal, 333);
    columns->resizeSection(Model::FileName, 211);
    columns->moveSection(columns->visualIndex(Model::DateTime), columns->visualIndex(Model::FileName) + 1);
    columns->setSectionHidden(Model::DateTimeDigitized, true);
    first->tableView()->columnShownChanged();
    columns->setSortIndicator(Model::DateTimeOriginal, Qt::DescendingOrder);
    const QString title = first->tableView()->model()->headerData(Model::FileName, Qt::Horizontal).toString();
    closeAll();

    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(":/i18n/chronoscribe_de")));
    QCoreApplication::installTranslator(&german);
    const std::shared_ptr<void> englishAgain(nullptr, [&](void*) { QCoreApplication::removeTranslator(&german); });
    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    columns = header(second);
    EXPECT_NE(second->tableView()->model()->headerData(Model::FileName, Qt::Horizontal).toString(), title);
    EXPECT_EQ(columns->sectionSize(Model::DateTimeOriginal), 333);
    EXPECT_EQ(columns->sectionSize(Model::FileName), 211);
    EXPECT_EQ(columns->visualIndex(Model::DateTime), columns->visualIndex(Model::FileName) + 1);
    EXPECT_TRUE(columns->isSectionHidden(Model::DateTimeDigitized));
    EXPECT_EQ(columns->sortIndicatorSection(), int(Model::DateTimeOriginal));
    EXPECT_EQ(columns->sortIndicatorOrder(), Qt::DescendingOrder);
    ASSERT_FALSE(second->sortDescriptors().empty());
    EXPECT_EQ(second->sortDescriptors().front().column, int(Model::DateTimeOriginal));
}

// What an older version stored lacks the column this one adds, and names
// one it no longer has: the new column gets its own width and its place
// after the column it follows, the lost one is passed over.
TEST_F(ColumnMemoryTest, AColumnTheStoredLayoutLacksGetsItsDefaultWidth)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    const int defaultWidth = header(first)->sectionSize(Model::DateTimeDigitized);
    closeAll();
    ColumnLayout older;
    older.order = QStringList{"Thumbnail", "Edit",     "Edited",           "DateTime",
                              "FileName",  "Vanished", "DateTimeOriginal", "Camera"};
    for (const QString& id : older.order)
        older.widths.insert(id, 123);
    AppSettings().setColumnLayout(QString::fromLatin1(MultiPhotoWindow::windowKind), older);

    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    QHeaderView* columns = header(second);
    EXPECT_EQ(columns->sectionSize(Model::DateTimeDigitized), defaultWidth);
    EXPECT_EQ(columns->visualIndex(Model::DateTimeDigitized), columns->visualIndex(Model::DateTimeOriginal) + 1);
    EXPECT_EQ(columns->visualIndex(Model::Camera), columns->visualIndex(Model::DateTimeDigitized) + 1);
    EXPECT_EQ(columns->sectionSize(Model::DateTimeOriginal), 123);
    EXPECT_EQ(columns->visualIndex(Model::DateTime), columns->visualIndex(Model::FileName) - 1);
    EXPECT_FALSE(columns->isSectionHidden(Model::DateTimeDigitized));
    // What is stored again names this version's columns only.
    columns->resizeSection(Model::DateTimeDigitized, defaultWidth + 7);
    const auto storedWidth = [] {
        return AppSettings()
            .columnLayout(QString::fromLatin1(MultiPhotoWindow::windowKind))
            .widths.value(QStringLiteral("DateTimeDigitized"));
    };
    EXPECT_TRUE(waitUntil([&] { return storedWidth() == defaultWidth + 7; }, 2000)) << storedWidth();
    const ColumnLayout stored = AppSettings().columnLayout(QString::fromLatin1(MultiPhotoWindow::windowKind));
    EXPECT_FALSE(stored.order.contains(QStringLiteral("Vanished")));
    EXPECT_EQ(stored.widths.value(QStringLiteral("DateTimeDigitized")), defaultWidth + 7);
    EXPECT_EQ(stored.order.size(), int(Model::ColumnCount));
}

// The header's own saved state, as older versions kept it, is read once.
TEST_F(ColumnMemoryTest, TheHeaderStateOfAnOlderVersionIsReadOnce)
{
    MultiPhotoWindow* first = openTwo("a");
    ASSERT_NE(first, nullptr);
    header(first)->resizeSection(Model::DateTime, 301);
    const QByteArray state = header(first)->saveState();
    closeAll();
    AppSettings settings;
    settings.remove(TableColumnsKey);
    settings.setValue(TableLayoutKey, state);
    MultiPhotoWindow* second = openTwo("b");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(header(second)->sectionSize(Model::DateTime), 301);
    EXPECT_TRUE(AppSettings().tableLayout().isEmpty());
    EXPECT_EQ(AppSettings().columnLayout(QString::fromLatin1(MultiPhotoWindow::windowKind)).widths.value("DateTime"),
              301);
}

} // namespace
