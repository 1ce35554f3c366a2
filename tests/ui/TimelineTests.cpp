// The timeline dock of the multi-photo window, driven as a user would: by
// the mouse, the keyboard and the lane headers, on real photo files; every
// move is checked in the shifted photos' dates and undone.

#include "UITestSupport.h"

#include "TestTimelinePhotos.h"
#include "timeline/TimelinePainter.h"
#include "ui/application/Document.h"
#include "ui/clock/ClockDialog.h"
#include "ui/multiphoto/ChangePanel.h"
#include <QPushButton>
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "timeline/TimelineImage.h"
#include "ui/timeline/TimelineDock.h"
#include "ui/timeline/TimelineExport.h"
#include "ui/timeline/TimelineHoverTip.h"
#include "ui/timeline/TimelineLaneHeader.h"
#include "ui/timeline/TimelinePanel.h"
#include "ui/timeline/TimelineView.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QWheelEvent>

using namespace chronoscribe;

namespace {

// Checks how a camera lane's shift travels: input on the view or the lane header puts a pending
// shift into the timeline's model, the status text and the photo table show it, and release,
// Return or the align button writes it to the photos as an undoable change. SetUp writes six
// photos and opens them, and openTimeline fixes the time scale so that tests can work out pixel
// positions from dates. Dates are read along two paths, from the photos themselves and from the
// table, because the two differ while a shift is pending. The last two tests write photos of their
// own to cover GPS marks, zones and the end of the year range.
class TimelineTest : public UITest {
protected:
    // Two cameras shot the same three scenes; the Nikon's clock is
    // 1 h 03 min 20 s behind. A third photo of no camera sits in its folder.
    void SetUp() override
    {
        UITest::SetUp();
        const char* canon[] = {"2024:05:01 10:00:00", "2024:05:01 10:10:00", "2024:05:01 10:20:00"};
        const char* nikon[] = {"2024:05:01 08:56:40", "2024:05:01 09:06:40", "2024:05:01 09:16:40"};
        // The lists are filled in the order the scenes were shot, so index i in m_canon or m_nikon
        // is also mark i of that camera's lane. The "1" given to the Canon turns up in its lane's
        // name as "(No. 1)"; the Nikon's is empty and its name goes without.
        for (int i = 0; i < 3; ++i) {
            m_canon << testWriteTimelinePhoto(dir(), QString("c%1.jpg").arg(i), {"Canon", "Canon EOS 40D", "1", canon[i]});
            m_nikon << testWriteTimelinePhoto(dir(), QString("n%1.jpg").arg(i), {"NIKON", "D70", "", nikon[i]});
        }
        openTimeline();
    }
    // Opens the photos in a window and shows its timeline.
    void openTimeline()
    {
        // Also called a second time by the test that reopens the saved photos, so m_document and
        // m_dock are both set anew here and nothing from an earlier window is carried over.
        m_document = openAndWait(m_canon + m_nikon);
        ASSERT_NE(m_document, nullptr);
        ASSERT_TRUE(waitUntil([&] { return !m_document->isLoading(); }));
        m_dock = m_document->window()->findChild<TimelineDock*>();
        ASSERT_NE(m_dock, nullptr);
        // The action toggles: triggered once on a freshly opened window it shows the dock, and
        // triggered again it hides it.
        m_dock->showAction()->trigger();
        m_document->window()->resize(1200, 800);
        // The layout and the filling of the model finish in the event loop. The tests compute
        // positions from the scale and index straight into lanes and marks, so both must be there
        // before the view is set.
        ASSERT_TRUE(waitUntil(
            [&] { return m_dock->isVisible() && view()->width() > 500 && panel()->model().items().size() == 6; }));
        ASSERT_EQ(panel()->model().laneCount(), 2);
        // One second a pixel, 10:00:00 at x = 100 (no fold within these hours).
        view()->scale().setView(seconds("2024:05:01 09:58:20"), 1.0);
        view()->update();
        // The application keeps the modifiers of the last key event, which a
        // test's Shift+arrow may have left: a plain key clears them before
        // rows are selected.
        QTest::keyClick(view(), Qt::Key_Escape);
    }
    // A reference sync of the Nikon's lane: its first photo is the reference
    // that shows 10:00:00.
    void syncToNikonReference();
    TimelinePanel* panel() const { return m_dock->panel(); }
    TimelineView* view() const { return panel()->view(); }
    // The parsed value is dereferenced unchecked, so the text must be a valid date in the
    // "yyyy:MM:dd hh:mm:ss" form used here.
    static double seconds(const char* text) { return double(*TimelineModel::secondsOfDateText(text)); }
    // Reads the photos' own dates, which a pending shift leaves alone. Compare with tableDatesOf,
    // which shows the pending shift too.
    QStringList datesOf(const QStringList& paths) const
    {
        QStringList dates;
        for (const QString& path : paths)
            dates << itemAt(m_document, path)->dateTimeOriginalString();
        return dates;
    }
    // What the photo table shows as the photos' original dates.
    QStringList tableDatesOf(const QStringList& paths) const
    {
        // Row n of the table is item n of itemDocuments(), so an item's position in that list
        // serves as its row. The row is looked up on each call, so the result follows the order of
        // paths whatever order the window lists the photos in.
        const auto& items = m_document->itemDocuments();
        const QAbstractItemModel* table = m_document->tableView()->model();
        QStringList dates;
        for (const QString& path : paths) {
            const auto item = itemAt(m_document, path);
            const auto row = std::find(items.begin(), items.end(), item) - items.begin();
            dates << table->index(int(row), PhotoTableModel::DateTimeOriginal).data().toString();
        }
        return dates;
    }
    // The position depends on the scale at the moment of the call, so a test that needs another
    // part of the timeline must call setView first. With the view starting at 08:55:00 and one
    // second a pixel, the Nikon's first photo at 08:56:40 stands at x = 100; with openTimeline's
    // start of 09:58:20 it would be at x = -3700, left of the widget.
    QPoint pointOfMark(int lane, int mark) const
    {
        const double x = view()->scale().xOf(double(panel()->model().shownSeconds(lane, mark)));
        return QPoint(int(std::lround(x)), TimelinePainter::laneTop(lane) + TimelinePainter::laneHeight / 2);
    }
    // A point near the lane's top edge at a freely chosen x, for dragging a lane without aiming at
    // one of its photos. pointOfMark aims at the middle of the lane's height instead.
    QPoint pointInLane(int lane, int x) const
    {
        return QPoint(x, TimelinePainter::laneTop(lane) + 6);
    }
    void send(QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
    {
        // The event goes straight to the view, so neither the real pointer nor the window's place
        // on the screen matters. The buttons argument is the state after the event, which is why a
        // release is sent with Qt::NoButton.
        QMouseEvent event(type, at, view()->mapToGlobal(at), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(view(), &event);
    }
    // A drag as the mouse makes it: press, a few moves, release; checks
    // run while the button is still down.
    void drag(const QPoint& from, const QPoint& to, Qt::KeyboardModifiers modifiers,
              const std::function<void()>& whileHeld = {})
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
        // Multiplying before dividing makes the fourth step land exactly on the end point: a drag
        // of 100 pixels passes 25, 50, 75 and 100. whileHeld therefore sees the shift of the whole
        // distance.
        for (int step = 1; step <= 4; ++step)
            send(QEvent::MouseMove, from + (to - from) * step / 4, Qt::LeftButton, modifiers);
        // Calling an empty std::function would throw, and most drags pass none.
        if (whileHeld)
            whileHeld();
        // The release is sent even when an ASSERT in whileHeld fails, since that returns from the
        // callback only. The view is not left in the middle of a drag.
        send(QEvent::MouseButtonRelease, to, Qt::NoButton, modifiers);
        QApplication::processEvents();
    }
    // Press and release at the same point with no move between them, so it selects and does not
    // shift a lane.
    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton, modifiers);
        QApplication::processEvents();
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }

    // Paths of the photos; they outlive a window and let a test open the same files again.
    QStringList m_canon, m_nikon;
    MultiPhotoWindow* m_document = nullptr;
    // Found as a child of the document's window, so it is valid only as long as that window is.
    // After closing the window, call openTimeline before using panel() or view() again.
    TimelineDock* m_dock = nullptr;
};

// These repeat the dates SetUp writes and must change together with them. canonBefore is also what
// the Nikon's photos should show once its clock is put right, as +1:03:20 takes 08:56:40 to
// 10:00:00.
const QStringList nikonBefore = {"2024:05:01 08:56:40", "2024:05:01 09:06:40", "2024:05:01 09:16:40"};
const QStringList canonBefore = {"2024:05:01 10:00:00", "2024:05:01 10:10:00", "2024:05:01 10:20:00"};
// nikonBefore plus 100 seconds, the result of a drag by 100 pixels at one second a pixel.
const QStringList nikonAfterDrag = {"2024:05:01 08:58:20", "2024:05:01 09:08:20", "2024:05:01 09:18:20"};

TEST_F(TimelineTest, ViewMenuShowsTheTimelineWithALanePerCamera)
{
    QAction* item = nullptr;
    // Searches every menu of the menu bar by the action's text, so the test does not depend on
    // which menu holds it.
    for (QMenu* menu : m_document->window()->menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->text() == "Timeline")
                item = action;
    ASSERT_NE(item, nullptr);
    // SetUp has already shown the dock, so the item must be checked by now, and the single trigger
    // at the end hides it.
    EXPECT_TRUE(item->isChecked());
    // The model name "Canon EOS 40D" already begins with the maker and is shown as it is, while
    // "D70" gets "NIKON" put before it.
    EXPECT_EQ(panel()->header(0)->accessibleName(), QString("Canon EOS 40D (No. 1)"));
    EXPECT_EQ(panel()->header(1)->accessibleName(), QString("NIKON D70"));
    EXPECT_EQ(panel()->header(1)->accessibleDescription(), QString("3 photos"));
    item->trigger();
    EXPECT_FALSE(m_dock->isVisible());
}

TEST_F(TimelineTest, DraggingALaneShowsThePendingShiftAndReleaseIsOneUndoStep)
{
    const int steps = m_document->undoStack()->count();
    // Moves the Nikon's photos into view; its first mark is then at x = 100. This has to come
    // before pointOfMark, which reads the scale.
    view()->scale().setView(seconds("2024:05:01 08:55:00"), 1.0);
    drag(pointOfMark(1, 0), pointOfMark(1, 0) + QPoint(100, 0), Qt::NoModifier, [&] {
        EXPECT_EQ(panel()->model().shift(1), 100);
        // The photo in hand shows its new date before anything moves.
        EXPECT_TRUE(control<QLabel>(panel(), "timelineStatus")
                        ->text()
                        .endsWith("\nn0.jpg: 2024:05:01 08:56:40 \u2192 2024:05:01 08:58:20"));
        // 100 pixels at one second a pixel are 100 seconds, written as 0:01:40.
        EXPECT_EQ(panel()->header(1)->offsetField()->text(), QString("+0:01:40"));
        EXPECT_EQ(datesOf(m_nikon), nikonBefore); // pending: nothing moved yet
        // The table shows the dragged lane's new dates, and only its.
        EXPECT_EQ(tableDatesOf(m_nikon), nikonAfterDrag);
        EXPECT_EQ(tableDatesOf(m_canon), canonBefore);
    });
    EXPECT_EQ(datesOf(m_nikon), nikonAfterDrag);
    EXPECT_EQ(datesOf(m_canon), canonBefore);
    EXPECT_EQ(tableDatesOf(m_nikon), nikonAfterDrag);
    // Three photos moved, yet the stack grows by one, so a single undo brings back the whole lane.
    EXPECT_EQ(m_document->undoStack()->count(), steps + 1);
    EXPECT_EQ(m_document->undoStack()->undoText(), TimelinePanel::shiftActionName());
    // The lanes are built anew from the new dates; nothing is pending.
    EXPECT_EQ(panel()->model().shift(1), 0);
    EXPECT_EQ(panel()->model().shownSeconds(1, 0), qint64(seconds("2024:05:01 08:58:20")));
    m_document->undoStack()->undo();
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    EXPECT_EQ(tableDatesOf(m_nikon), nikonBefore);
}

// Escape in the middle of a drag drops its shift: the table shows the old
// dates again, and neither the moves nor the release that follow bring the
// shift back or apply it.
TEST_F(TimelineTest, EscapeDuringADragDropsItsShiftFromTheTable)
{
    const int steps = m_document->undoStack()->count();
    view()->scale().setView(seconds("2024:05:01 08:55:00"), 1.0);
    // Kept in a variable because the move sent after Escape is measured from the same starting
    // point as the drag itself.
    const QPoint from = pointOfMark(1, 0);
    drag(from, from + QPoint(100, 0), Qt::NoModifier, [&] {
        ASSERT_EQ(tableDatesOf(m_nikon), nikonAfterDrag);
        // The key arrives while the button is still down. The later move to 150 pixels would give
        // a shift of 150 if the drag were still alive, and drag() still sends its release after
        // this callback.
        key(Qt::Key_Escape);
        EXPECT_EQ(panel()->model().shift(1), 0);
        EXPECT_EQ(tableDatesOf(m_nikon), nikonBefore);
        send(QEvent::MouseMove, from + QPoint(150, 0), Qt::LeftButton, Qt::NoModifier);
        EXPECT_EQ(panel()->model().shift(1), 0);
        EXPECT_EQ(tableDatesOf(m_nikon), nikonBefore);
    });
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    EXPECT_EQ(tableDatesOf(m_nikon), nikonBefore);
    // A drag that was dropped must not leave an empty step on the undo stack either.
    EXPECT_EQ(m_document->undoStack()->count(), steps);
}

// What a drag applied is what the files hold once saved, as exiftool reads them.
TEST_F(TimelineTest, ADraggedLaneIsSavedIntoItsPhotos)
{
    // With Shift the 100 seconds snap to the nearest whole minute, 120 seconds, so 08:56:40
    // becomes 08:58:40. The lane is taken by its empty part, as the Nikon's photos are far left of
    // this view.
    drag(pointInLane(1, 200), pointInLane(1, 300), Qt::ShiftModifier);
    // The spy must exist before saving starts, or the signal could be missed and the wait below
    // would run out.
    QSignalSpy finished(m_document, &MultiPhotoWindow::didFinishSaving);
    ASSERT_TRUE(m_document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    EXPECT_EQ(finished.front().at(1).toInt(), 0);
    QProcess exiftool;
    // With -T exiftool prints one line per file, without file names, in the order the files are
    // given. The Nikon's paths come first, and so do its dates in the expected list.
    exiftool.start("exiftool", QStringList{"-T", "-DateTimeOriginal"} + m_nikon + m_canon);
    ASSERT_TRUE(exiftool.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(exiftool.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
              QStringList({"2024:05:01 08:58:40", "2024:05:01 09:08:40", "2024:05:01 09:18:40"}) + canonBefore);
}

TEST_F(TimelineTest, DragsSnapToSecondsMinutesAndHoursWithTheModifiers)
{
    // pixels is the distance at one second a pixel, so it is also the raw shift in seconds. With
    // Shift 100 rounds to 120; with Ctrl 700 is less than half an hour and rounds to 0, while 2000
    // is more than half and rounds to 3600. Ctrl and Shift together go by hours: 100 gives 0,
    // where minutes would give 120.
    struct Case {
        Qt::KeyboardModifiers modifiers;
        int pixels;
        qint64 shift;
    } cases[] = {{Qt::NoModifier, -37, -37}, {Qt::ShiftModifier, 100, 120}, {Qt::ControlModifier, 700, 0},
                 {Qt::ControlModifier, 2000, 3600}, {Qt::ControlModifier | Qt::ShiftModifier, 100, 0}};
    for (const Case& c : cases) {
        // The long case uses two seconds a pixel and half the distance, 1000 pixels for 2000
        // seconds, so the raw shift stays the number in the table.
        view()->scale().setView(seconds("2024:05:01 09:58:20"), c.pixels > 1000 ? 2.0 : 1.0);
        const int from = 400, to = from + (c.pixels > 1000 ? c.pixels / 2 : c.pixels);
        drag(pointInLane(0, from), pointInLane(0, to), c.modifiers,
             [&] { EXPECT_EQ(panel()->model().shift(0), c.shift) << c.pixels; });
        // A shift that snapped to zero changes no dates, so there is nothing to undo. Undoing the
        // others gives each case the same starting dates.
        if (c.shift != 0) {
            m_document->undoStack()->undo();
            QApplication::processEvents();
        }
        EXPECT_EQ(datesOf(m_canon), canonBefore);
    }
}

TEST_F(TimelineTest, AnOffsetTypedIntoTheHeaderMovesTheLane)
{
    QLineEdit* field = panel()->header(1)->offsetField();
    // 1:03:20 is 3800 seconds, exactly what the Nikon's clock is behind, so its dates become equal
    // to the Canon's.
    typeInto(field, "+1:03:20");
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), canonBefore);
    m_document->undoStack()->undo();
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    // A text that is no offset changes nothing.
    typeInto(panel()->header(1)->offsetField(), "soon");
    QTest::keyClick(panel()->header(1)->offsetField(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
}

TEST_F(TimelineTest, AligningTwoPhotosShowsTheIntervalFirstThenMovesTheSecondLane)
{
    // The photo clicked first stays where it is, and the lane of the one added with Ctrl is the
    // one to move. The order of the two clicks thus decides which camera is corrected.
    click(pointOfMark(0, 1));
    EXPECT_EQ(m_document->selectedDocument()->filePath(), m_canon[1]);
    // The two photos are 3800 seconds apart, too far to be in view together at one second a pixel.
    // The view moves to the Nikon's photo, which then stands at x = 700.
    view()->scale().setView(seconds("2024:05:01 08:55:00"), 1.0);
    click(pointOfMark(1, 1), Qt::ControlModifier);
    EXPECT_EQ(m_document->selectedDocuments().size(), 2u);
    ASSERT_TRUE(panel()->canAlign());
    EXPECT_EQ(control<QLabel>(panel(), "timelineStatus")->text(),
              QString("Align moves NIKON D70 by +1:03:20.\nn1.jpg: 2024:05:01 09:06:40 \u2192 2024:05:01 10:10:00"));
    // 10:10:00 less 09:06:40 is 1:03:20, or 3800 seconds. It is only pending: the photos' dates
    // stay as they were until the align button is clicked.
    EXPECT_EQ(panel()->model().shift(1), 3800);
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    const int steps = m_document->undoStack()->count();
    control<QToolButton>(panel(), "alignButton")->click();
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), canonBefore);
    EXPECT_EQ(datesOf(m_canon), canonBefore);
    EXPECT_EQ(m_document->undoStack()->count(), steps + 1);
    EXPECT_EQ(m_document->undoStack()->undoText(), TimelinePanel::alignActionName());
    m_document->undoStack()->undo();
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    // A plain click starts again: nothing is pending.
    click(pointOfMark(1, 0));
    EXPECT_FALSE(panel()->canAlign());
    EXPECT_EQ(panel()->model().shift(1), 0);
}

TEST_F(TimelineTest, ArrowsNudgeTheCurrentLaneAndReturnApplies)
{
    view()->setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(view()->currentLane(), 1);
    // The key presses before this line only choose the lane. From here a plain arrow moves it by a
    // second, Shift by a minute and Ctrl by an hour.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Left);
    // The five keys add up: 1 + 1 + 60 + 3600 - 1 = 3661 seconds, shown as +1:01:01.
    EXPECT_EQ(panel()->model().shift(1), 3600 + 60 + 1);
    EXPECT_TRUE(view()->accessibleDescription().startsWith("NIKON D70, 3 photos, Shift +1:01:01"));
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    key(Qt::Key_Escape);
    EXPECT_EQ(panel()->model().shift(1), 0);
    // Escape has put the shift back to zero, so these two keys start afresh: 3600 + 60 seconds
    // take 08:56:40 to 09:57:40. Without that reset the result would be 1:01:01 further.
    key(Qt::Key_Right, Qt::ControlModifier);
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Return);
    EXPECT_EQ(datesOf(m_nikon),
              QStringList({"2024:05:01 09:57:40", "2024:05:01 10:07:40", "2024:05:01 10:17:40"}));
    m_document->undoStack()->undo();
    QApplication::processEvents();
    EXPECT_EQ(datesOf(m_nikon), nikonBefore);
    // Alt+arrows go from photo to photo and select each in the table.
    view()->setFocus();
    // Up goes from the Nikon's lane back to the Canon's, so that the photo chosen with Alt is a
    // Canon one.
    key(Qt::Key_Up);
    key(Qt::Key_Right, Qt::AltModifier);
    key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(view()->currentMark(), 1);
    EXPECT_EQ(m_document->selectedDocument()->filePath(), m_canon[1]);
    EXPECT_TRUE(view()->accessibleDescription().contains("c1.jpg"));
    // Ctrl+Alt+arrows in another lane choose the second photo to align: the
    // first from the view's start is n2, then back to n1, the same scene as
    // c1, 1 h 03 min 20 s apart; Return aligns.
    key(Qt::Key_Down);
    key(Qt::Key_Right, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(view()->currentMark(), 2);
    key(Qt::Key_Left, Qt::AltModifier | Qt::ControlModifier);
    // Both photos are chosen now, c1 as the fixed one and n1 as the one to move, and the pending
    // shift is 3800 seconds.
    ASSERT_TRUE(panel()->canAlign());
    EXPECT_EQ(panel()->model().shift(1), 3800);
    key(Qt::Key_Return);
    EXPECT_EQ(datesOf(m_nikon), canonBefore);
}

TEST_F(TimelineTest, AssistiveToolsSeeLanesAndPhotosWithNamesAndValues)
{
    // The tree has three levels: the timeline, its lanes and the photos in each lane. parent() and
    // indexOfChild() are checked against child() so that a tool can walk it in both directions.
    QAccessibleInterface* timeline = QAccessible::queryAccessibleInterface(view());
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(timeline->role(), QAccessible::List);
    EXPECT_EQ(timeline->text(QAccessible::Name), QString("Timeline"));
    ASSERT_EQ(timeline->childCount(), 2);
    QAccessibleInterface* nikon = timeline->child(1);
    EXPECT_EQ(nikon->text(QAccessible::Name), QString("NIKON D70"));
    EXPECT_EQ(nikon->text(QAccessible::Value), QString("3 photos"));
    EXPECT_EQ(nikon->parent(), timeline);
    EXPECT_EQ(timeline->indexOfChild(nikon), 1);
    ASSERT_EQ(nikon->childCount(), 3);
    QAccessibleInterface* photo = nikon->child(2);
    EXPECT_EQ(photo->role(), QAccessible::ListItem);
    EXPECT_EQ(photo->text(QAccessible::Name), QString("n2.jpg"));
    EXPECT_EQ(photo->text(QAccessible::Value), QString("2024:05:01 09:16:40"));
    EXPECT_EQ(photo->parent(), nikon);
    EXPECT_EQ(nikon->indexOfChild(photo), 2);
    EXPECT_EQ(nikon->child(2), photo) << "one interface per photo";
    // What a pointer at a photo finds, and the pending shift as the lane's value.
    const QPoint at = view()->mapToGlobal(pointOfMark(1, 0));
    // childAt takes screen coordinates, hence the mapping above. Each level answers only with its
    // own child: the timeline with the lane, and the lane, asked for the same point, with the
    // photo.
    EXPECT_EQ(timeline->childAt(at.x(), at.y()), nikon);
    EXPECT_EQ(nikon->childAt(at.x(), at.y()), nikon->child(0));
    view()->setFocus();
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Right, Qt::ShiftModifier);
    // nikon was fetched before the shift was made, so this also shows that an interface reads the
    // lane's present state and does not keep the text it first had.
    EXPECT_EQ(nikon->text(QAccessible::Value), QString("3 photos, Shift +0:01:00"));
    EXPECT_TRUE(nikon->state().selected);
    EXPECT_TRUE(timeline->text(QAccessible::Value).startsWith("NIKON D70, 3 photos, Shift +0:01:00"));
}

TEST_F(TimelineTest, TheWheelAndKeysZoomAndPan)
{
    const double anchor = view()->scale().secondsAt(300);
    // An angle of 240 is two notches of a usual wheel, 120 each. Every notch zooms by 1.25, and
    // 1.25 × 1.25 = 1.5625.
    QWheelEvent wheel(QPointF(300, 60), view()->mapToGlobal(QPointF(300, 60)), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &wheel);
    EXPECT_NEAR(view()->scale().secondsPerPixel(), 1 / 1.5625, 1e-9);
    EXPECT_NEAR(view()->scale().secondsAt(300), anchor, 1e-6) << "the time under the pointer stays";
    view()->setFocus();
    key(Qt::Key_Minus);
    // Minus multiplies the seconds per pixel by 1.5 and Plus divides by the same factor, so the
    // pair leads back to the scale before.
    EXPECT_NEAR(view()->scale().secondsPerPixel(), 1.5 / 1.5625, 1e-9);
    key(Qt::Key_Plus);
    EXPECT_NEAR(view()->scale().secondsPerPixel(), 1 / 1.5625, 1e-9);
    const double start = view()->scale().start();
    key(Qt::Key_PageDown);
    // A page is 80 % of the view's width, so a fifth of what was shown stays in sight. The width
    // in pixels times the seconds per pixel, 1 / 1.5625, gives the distance in seconds.
    EXPECT_NEAR(view()->scale().start(), start + view()->width() * 0.8 / 1.5625, 1e-6);
    // Dragging the axis pans: the time under the pointer follows it.
    const double under = view()->scale().secondsAt(400);
    // y = 10 lies on the axis above the lanes, so the drag moves the view and not a lane; the
    // shift of lane 0 is checked to be still zero.
    drag(QPoint(400, 10), QPoint(300, 10), Qt::NoModifier);
    EXPECT_NEAR(view()->scale().secondsAt(300), under, 1e-6);
    EXPECT_EQ(panel()->model().shift(0), 0);
    key(Qt::Key_Home);
    // Home fits all photos into the view. The earliest of them, the Nikon's first, ends up 24
    // pixels from the left edge.
    EXPECT_NEAR(view()->scale().xOf(seconds("2024:05:01 08:56:40")), 24, 1e-6) << "every photo shows";
}

TEST_F(TimelineTest, HoveringAPhotoShowsItsNameAndDates)
{
    // Sending the tooltip event directly saves the wait of a real hover. In the view set by
    // openTimeline the photo at 10:00:00 stands at x = 100.
    QHelpEvent event(QEvent::ToolTip, pointOfMark(0, 0), view()->mapToGlobal(pointOfMark(0, 0)));
    QApplication::sendEvent(view(), &event);
    auto* tip = view()->findChild<TimelineHoverTip*>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    EXPECT_TRUE(tip->text().startsWith("c0.jpg\nOriginal: 2024:05:01 10:00:00")) << tip->text().toStdString();
    // The thumbnail is made on a worker thread and comes to the tip.
    ASSERT_TRUE(waitUntil([&] { return !tip->picture().isNull(); }));
}

TEST_F(TimelineTest, TheTimelineFollowsTheTableSelectionAndDatesChangedElsewhere)
{
    m_document->tableView()->selectRow(0);
    const auto selected = m_document->selectedDocument();
    ASSERT_NE(selected, nullptr);

    // The expected lane and mark are asked of the model, as the test does not fix which photo the
    // table lists in its first row.
    EXPECT_EQ(view()->currentLane(), panel()->model().laneOfItem(selected.get()));
    EXPECT_EQ(view()->currentMark(), panel()->model().markOfItem(selected.get()));
    // All photos are marked for editing first, so that applying the form below moves both cameras
    // by its hour: the Nikon's first photo goes from 08:56:40 to 09:56:40.
    m_document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    chooseActionMode(m_document->window(), ActionMode::Forward);
    typeInto(control<QLineEdit>(m_document, "hourField"), "1");
    m_document->applyToAllFiles();
    ASSERT_TRUE(waitUntil([&] {
        return panel()->model().lanes()[1].marks[0].seconds == qint64(seconds("2024:05:01 09:56:40"));
    }));
    // A hidden timeline catches up when it shows again.
    m_dock->showAction()->trigger();
    ASSERT_FALSE(m_dock->isVisible());
    typeInto(control<QLineEdit>(m_document, "hourField"), "1");
    m_document->applyToAllFiles();
    QApplication::processEvents();
    // Confirms that the photos did move while the dock was hidden. Otherwise the wait after
    // showing it again could not tell a timeline that caught up from one with nothing to catch up
    // on.
    ASSERT_EQ(datesOf(m_nikon)[0], QString("2024:05:01 10:56:40"));
    m_dock->showAction()->trigger();
    ASSERT_TRUE(waitUntil([&] {
        return panel()->model().lanes()[1].marks[0].seconds == qint64(seconds("2024:05:01 10:56:40"));
    }));
}

TEST_F(TimelineTest, TheReferencePhotoOfAReferenceSyncIsMarked)
{
    // The first index is the lane and the second the mark: only the photo used for the sync is
    // marked, neither its neighbour in the lane nor the other camera's first photo.
    syncToNikonReference();
    EXPECT_TRUE(panel()->model().isReference(1, 0));
    EXPECT_FALSE(panel()->model().isReference(1, 1));
    EXPECT_FALSE(panel()->model().isReference(0, 0));
}

// A window opened again on the saved photos marks the reference again, until
// the reference photo moves away from the moment the sync gave it.
TEST_F(TimelineTest, TheReferenceMarkIsRememberedWhileThePhotoKeepsItsSyncedDate)
{
    syncToNikonReference();
    QSignalSpy finished(m_document, &MultiPhotoWindow::didFinishSaving);
    // The reopened window can only know the reference from what was stored, so the synced dates
    // must be in the files before this window closes.
    ASSERT_TRUE(m_document->saveFileAll({.all = true}));
    ASSERT_TRUE(waitUntil([&] { return finished.count() == 1; }));
    m_document->window()->close();
    QApplication::processEvents();
    openTimeline();
    ASSERT_TRUE(waitUntil([&] {
        return panel()->model().laneCount() == 2 &&
            panel()->model().lanes()[1].marks[0].seconds == qint64(seconds("2024:05:01 10:00:00"));
    }));
    EXPECT_TRUE(panel()->model().isReference(1, 0));
    EXPECT_FALSE(panel()->model().isReference(1, 1));
    // setShift only makes the shift pending, and applyShift writes it. The reference goes from
    // 10:00:00 to 10:01:00, no longer the moment the sync gave it, and so loses its mark.
    panel()->model().setShift(1, 60);
    ASSERT_TRUE(panel()->applyShift(1));
    ASSERT_TRUE(waitUntil([&] {
        return panel()->model().lanes()[1].marks[0].seconds == qint64(seconds("2024:05:01 10:01:00"));
    }));
    EXPECT_FALSE(panel()->model().isReference(1, 0));
}

void TimelineTest::syncToNikonReference()
{
    m_document->setEditStateOfFiles(true, MultiPhotoWindow::FileScope::All);
    // The selected row decides which photo is the reference, so it must be chosen before the
    // dialog opens. The row is found by path because the window's order need not be that of
    // m_nikon.
    m_document->tableView()->selectRow(int(std::find_if(m_document->itemDocuments().begin(),
                                                        m_document->itemDocuments().end(),
                                                        [&](const auto& item) { return item->filePath() == m_nikon[0]; }) -
                                           m_document->itemDocuments().begin()));
    m_document->showClockDialog(ClockDialog::Correction::ReferenceSync);
    ClockDialog* sheet = m_document->clockDialog();
    ASSERT_NE(sheet, nullptr);
    typeInto(control<QLineEdit>(static_cast<QObject*>(sheet), "momentField"), "2024:05:01 10:00:00");
    control<QPushButton>(static_cast<QObject*>(sheet), "okButton")->click();
    // Returns once the timeline itself shows the new date, so callers can check the marks straight
    // away.
    ASSERT_TRUE(waitUntil([&] { return panel()->model().lanes()[1].marks[0].seconds == qint64(seconds("2024:05:01 10:00:00")); }));
}

TEST_F(TimelineTest, ExportsTheTimelineAsPngAndSvg)
{
    bool inFileMenu = false;
    for (QMenu* menu : m_document->window()->menuBar()->findChildren<QMenu*>())
        inFileMenu = inFileMenu || (menu->title() == "&File" && menu->actions().contains(m_dock->exportAction()));
    EXPECT_TRUE(inFileMenu);
    QString error;
    // The format follows from the file's suffix, and the upper-case "SVG" below shows that its
    // case does not matter.
    ASSERT_TRUE(TimelineExport::write(dir() + "/t.png", *panel(), &error)) << error.toStdString();
    const QImage png(dir() + "/t.png");
    // The picture is wider than the view by the column of lane titles, which on screen are header
    // widgets beside it. Its height is that of two lanes.
    EXPECT_EQ(png.size(), QSize(TimelineImage::titleWidth + view()->width(), TimelinePainter::heightFor(2)));
    ASSERT_TRUE(TimelineExport::write(dir() + "/t.SVG", *panel(), &error)) << error.toStdString();
    QFile svg(dir() + "/t.SVG");
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    // Finding the name as plain characters means that titles are written as text and not as
    // outlines.
    EXPECT_TRUE(text.contains("NIKON D70"));
    // A folder that is not there: a reason, and no file.
    EXPECT_FALSE(TimelineExport::write(dir() + "/none/t.png", *panel(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir() + "/none/t.png"));
}

using TimelineGpsTest = UITest;

// GPS times are faint second marks at their own place: the clock error is
// the distance between the two. Zone changes are in the lane's header.
TEST_F(TimelineGpsTest, GpsTimesAreMarksOfTheirOwnAndZonesAreInTheHeader)
{
    // 08:00 UTC is 10:00 at +02:00, while the camera's clock says 10:05, so the two marks of a.jpg
    // lie 300 seconds apart. b.jpg has a zone but no GPS time.
    const qint64 gps = QDateTime(QDate(2024, 5, 1), QTime(8, 0, 0), QTimeZone::utc()).toSecsSinceEpoch();
    const QStringList photos = {
        testWriteTimelinePhoto(dir(), "a.jpg", {"NIKON", "D70", "", "2024:05:01 10:05:00", "+02:00", gps}),
        testWriteTimelinePhoto(dir(), "b.jpg", {"NIKON", "D70", "", "2024:05:01 17:05:00", "+09:00"})};
    MultiPhotoWindow* document = openAndWait(photos);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !document->isLoading(); }));
    auto* dock = document->window()->findChild<TimelineDock*>();
    dock->showAction()->trigger();
    document->window()->resize(1200, 800);
    // The lanes follow the photos as the window lists them.
    ASSERT_TRUE(waitUntil([&] { return dock->panel()->view()->width() > 500 && dock->panel()->model().items().size() == 2; }));
    EXPECT_EQ(dock->panel()->header(0)->accessibleDescription(), QString("2 photos, Zones +02:00 \u2192 +09:00"));
    TimelineView* view = dock->panel()->view();
    view->scale().setView(double(*TimelineModel::secondsOfDateText("2024:05:01 09:55:00")), 2.0);
    const QImage shot = view->grab().toImage();
    // Taken from the same palette and font as the view's, so the comparison holds under a light or
    // a dark theme.
    const QColor gpsColour = TimelineStyle::of(view->palette(), view->font()).gpsMark;
    // 10:00 at +02:00 is 300 s, 150 pixels, right of the view's start; the photo's own mark is 150 px further.
    const int y = TimelinePainter::laneTop(0) + TimelinePainter::laneHeight * 3 / 4;
    // The mark is expected at x = 150; a few pixels on either side allow for rounding and its
    // width. The grabbed image is in device pixels, so both coordinates are multiplied by its
    // ratio, or a high-density screen would be read at the wrong place.
    bool found = false;
    for (int x = 146; x <= 154; ++x)
        found = found || shot.pixelColor(int(x * shot.devicePixelRatio()), int(y * shot.devicePixelRatio())) == gpsColour;
    EXPECT_TRUE(found);
}

using TimelineRangeTest = UITest;

TEST_F(TimelineRangeTest, ALaneThatWouldLeaveTheYearsMovesNotAtAll)
{
    // Three hours more would take this photo to 01:00 in the year 10000, while early.jpg would
    // reach 23:00 and still be valid. The lane moves as a whole or not at all, so neither date may
    // change.
    const QString late = testWriteTimelinePhoto(dir(), "late.jpg", {"Canon", "EOS", "", "9999:12:31 22:00:00"});
    const QString early = testWriteTimelinePhoto(dir(), "early.jpg", {"Canon", "EOS", "", "9999:12:31 20:00:00"});
    MultiPhotoWindow* document = openAndWait({late, early});
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(waitUntil([&] { return !document->isLoading(); }));
    auto* dock = document->window()->findChild<TimelineDock*>();
    dock->showAction()->trigger();
    ASSERT_TRUE(waitUntil([&] { return dock->panel()->model().items().size() == 2; }));
    QLineEdit* field = dock->panel()->header(0)->offsetField();
    typeInto(field, "+3:00:00");
    QTest::keyClick(field, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(itemAt(document, late)->dateTimeOriginalString(), QString("9999:12:31 22:00:00"));
    EXPECT_EQ(itemAt(document, early)->dateTimeOriginalString(), QString("9999:12:31 20:00:00"));
    // The refusal is told in the status text, so the user learns why the typed offset had no
    // effect.
    EXPECT_EQ(control<QLabel>(dock->panel(), "timelineStatus")->text(), QString("A date would leave the years 1 to 9999."));
}

} // namespace
