/*
 * Joins the lane headers, the time view and the photo table around one timeline model. Changes in
 * the engine or the table mark the model stale, and a timer gathers them into one rebuild of lanes
 * and headers. Dragging, nudging or choosing two photos to align only puts pending shifts into the
 * model, and showPending spreads these to the headers, buttons, status line and table cells.
 * Applying goes through applyChange, which hands the engine a batch change; the new dates come
 * back by the engine's signals. Lane numbers hold only until the next rebuild, so the photos
 * chosen for aligning are kept as weak references instead.
 */
#include "ui/timeline/TimelinePanel.h"

#include "changes/ElapsedInterval.h"
#include "settings/AppSettings.h"
#include "timeline/ReferencePhotoMemory.h"
#include "timeline/TimelinePainter.h"
#include "timeline/TimelineTexts.h"
#include "ui/clock/ReferenceSyncDialog.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/MultiPhotoWindow.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/multiphoto/SkippedDatesAlert.h"
#include "ui/timeline/TimelineLaneHeader.h"
#include "ui/timeline/TimelineView.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace chronoscribe {

namespace {
constexpr int loadingRebuildMilliseconds = 300;
}

// Creates the widgets first, then the connections, and rebuilds last, because rebuild already uses
// the view, the buttons, the status line and the table model.
TimelinePanel::TimelinePanel(MultiPhotoWindow& window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setObjectName(QStringLiteral("timelinePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    buildToolbar(column);

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    m_headerColumn = new QWidget;
    m_headerColumn->setFixedWidth(TimelineLaneHeader::columnWidth);
    m_headerLayout = new QVBoxLayout(m_headerColumn);
    // The top margin is as high as the time axis, and the headers follow without spacing, so each
    // one lies beside its band in the view.
    m_headerLayout->setContentsMargins(0, TimelinePainter::axisHeight, 0, 0);
    m_headerLayout->setSpacing(0);
    m_view = new TimelineView(m_model);
    row->addWidget(m_headerColumn, 0, Qt::AlignTop);
    row->addWidget(m_view, 1);
    m_scroll = new QScrollArea;
    m_scroll->setWidget(body);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setFrameShape(QFrame::NoFrame);
    column->addWidget(m_scroll, 1);

    connect(m_view, &TimelineView::markClicked, this, &TimelinePanel::markClicked);
    connect(m_view, &TimelineView::shiftDragged, this, &TimelinePanel::showPending);
    connect(m_view, &TimelineView::nudged, this, &TimelinePanel::showPending);
    connect(m_view, &TimelineView::shiftReleased, this, &TimelinePanel::applyShift);
    // Return prefers a pair ready to align over the pending shifts, just as showPending disables
    // Apply Shift while such a pair exists.
    connect(m_view, &TimelineView::applyRequested, this, [this] { canAlign() ? align() : applyPending(); });
    connect(m_view, &TimelineView::cancelRequested, this, &TimelinePanel::dropPending);
    connect(m_view, &TimelineView::currentChanged, this, [this](int lane) {
        for (TimelineLaneHeader* header : m_headers)
            header->setCurrent(header->lane() == lane);
    });

    MultiFileEngine& engine = m_window.engine();
    // The rebuild waits for the timer, so it already finds the reference photo noted here.
    connect(&engine, &MultiFileEngine::datesDidChange, this, [this] {
        noteReference();
        scheduleRebuild();
    });
    connect(&engine, &MultiFileEngine::itemDatesDidChange, this, &TimelinePanel::scheduleRebuild);
    connect(&m_window, &MultiPhotoWindow::didFinishLoading, this, &TimelinePanel::scheduleRebuild);
    QAbstractItemModel* table = m_window.tableView()->model();
    m_table = qobject_cast<PhotoTableModel*>(table);
    connect(table, &QAbstractItemModel::rowsInserted, this, &TimelinePanel::scheduleRebuild);
    connect(table, &QAbstractItemModel::modelReset, this, &TimelinePanel::scheduleRebuild);
    // A stale model may lack the selected photos or list them elsewhere. Nothing is lost by
    // waiting, as rebuild follows the selection itself.
    connect(m_window.tableView()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (isVisible() && !m_stale)
            followSelection();
    });
    m_rebuildTimer = new QTimer(this);
    m_rebuildTimer->setSingleShot(true);
    connect(m_rebuildTimer, &QTimer::timeout, this, &TimelinePanel::rebuildIfStale);
    rebuild();
}

// The table may go first when the window closes; its model must not keep
// asking a panel that is gone.
TimelinePanel::~TimelinePanel()
{
    if (m_table)
        m_table->clearPendingIntervals();
}

QString TimelinePanel::shiftActionName()
{
    return tr("Shift Camera Clock");
}

QString TimelinePanel::alignActionName()
{
    return tr("Align Two Photos");
}

void TimelinePanel::buildToolbar(QVBoxLayout* column)
{
    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& text, const QString& tip) {
        auto* b = new QToolButton;
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    connect(button(QStringLiteral("fitButton"), tr("Show All"), tr("Show every photo (Home)")),
            &QToolButton::clicked, this, [this] { m_view->fitAll(); });
    connect(button(QStringLiteral("zoomInButton"), tr("Zoom In"), tr("Zoom in (+ or the wheel)")),
            &QToolButton::clicked, this, [this] { m_view->zoomBy(2, m_view->width() / 2.0); });
    connect(button(QStringLiteral("zoomOutButton"), tr("Zoom Out"), tr("Zoom out (- or the wheel)")),
            &QToolButton::clicked, this, [this] { m_view->zoomBy(0.5, m_view->width() / 2.0); });
    m_alignButton = button(QStringLiteral("alignButton"), tr("Align"),
                           tr("Click a photo, then Ctrl+click the photo of another lane that shows the same "
                              "moment: Align moves the second lane so that both coincide."));
    m_alignButton->setEnabled(false);
    connect(m_alignButton, &QToolButton::clicked, this, &TimelinePanel::align);
    m_applyButton = button(QStringLiteral("applyShiftButton"), tr("Apply Shift"),
                           tr("Move the photos by the pending shifts (Return); Escape drops them."));
    m_applyButton->setEnabled(false);
    connect(m_applyButton, &QToolButton::clicked, this, &TimelinePanel::applyPending);
    connect(button(QStringLiteral("exportButton"), tr("Export\u2026"), tr("Export the timeline as PNG or SVG")),
            &QToolButton::clicked, this, &TimelinePanel::exportRequested);
    bar->addStretch(1);
    column->addLayout(bar);
    // A line of its own: an interval with a long camera name and its hint
    // must be readable in every language.
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("timelineStatus"));
    m_status->setMinimumWidth(1);
    m_status->setWordWrap(true);
    m_status->setContentsMargins(6, 0, 6, 0);
    column->addWidget(m_status);
}

// Returns null for a lane out of range; the sign is tested before the cast to size_t, which would
// turn -1 into a huge index.
TimelineLaneHeader* TimelinePanel::header(int lane) const
{
    return lane >= 0 && lane < int(m_headers.size()) ? m_headers[size_t(lane)] : nullptr;
}

// A hidden timeline is only marked stale: a window reading 100,000 photos
// lists them in many batches, and each rebuild reads every photo's facts.
// While photos are read, the rebuilds of a shown timeline are spaced out.
void TimelinePanel::scheduleRebuild()
{
    m_stale = true;
    // A running timer is not started again: restarting it for each batch could put off the rebuild
    // for as long as batches keep coming. During loading this gives about one rebuild in 300
    // milliseconds; otherwise the delay of 0 lets several signals of one change share a single
    // rebuild.
    if (!isVisible() || m_rebuildTimer->isActive())
        return;
    m_rebuildTimer->start(m_window.isLoading() ? loadingRebuildMilliseconds : 0);
}

void TimelinePanel::rebuildIfStale()
{
    // A drag in progress keeps its lanes; the release rebuilds.
    if (m_view->isDragging())
        return scheduleRebuild();
    if (m_stale)
        rebuild();
}

// Catches up with whatever was only marked stale while the panel was hidden.
void TimelinePanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    rebuildIfStale();
}

// Replaces the model's contents and brings everything drawn from it into line. The order matters:
// the current lane is read before the view learns of the new model, the headers are made from the
// new lanes, and showPending comes last because the new headers have empty offset fields.
void TimelinePanel::rebuild()
{
    m_stale = false;
    const int current = m_view->currentLane();
    m_model.setItems(m_window.itemDocuments());
    m_model.setReferencePath(rememberedReference());
    buildHeaders();
    m_view->modelChanged();
    // Up to five lanes show without scrolling; more scroll.
    m_scroll->setMinimumHeight(TimelinePainter::heightFor(std::min(m_model.laneCount(), 5)) + 2);
    // Keeps the lane number if it still exists, without a mark, as the old mark number may now
    // belong to another photo. followSelection sets the mark again when a single photo is
    // selected.
    if (current >= 0 && current < m_model.laneCount())
        m_view->setCurrent(current, -1);
    // The pair was chosen among the old lanes, and its photos may now share a lane or be gone.
    m_alignFirst.reset();
    m_alignSecond.reset();
    followSelection();
    showPending();
}

void TimelinePanel::buildHeaders()
{
    // Later, as a header's own Return may be what changed the lanes.
    for (TimelineLaneHeader* header : m_headers) {
        // Deletion waits for the event loop, so the old header is hidden and taken out of the
        // layout now; otherwise it would show together with the new ones.
        header->hide();
        m_headerLayout->removeWidget(header);
        header->deleteLater();
    }
    m_headers.clear();
    for (int lane = 0; lane < m_model.laneCount(); ++lane) {
        auto* header = new TimelineLaneHeader(lane, m_model.lanes()[size_t(lane)]);
        connect(header, &TimelineLaneHeader::offsetEntered, this,
                [this](int lane, qint64 seconds) { applyChange(lane, seconds, shiftActionName()); });
        m_headerLayout->addWidget(header);
        m_headers.push_back(header);
    }
}

// Carries the table's selection over to the view as one flag per model item: with the second and
// fourth of four photos selected, the flags are 0, 1, 0, 1. Photos the model does not know are
// passed over. Only a selection of exactly one photo moves the current lane and mark.
void TimelinePanel::followSelection()
{
    std::vector<char> selected(m_model.items().size(), 0);
    const MultiFileEngine::ItemList chosen = m_window.selectedDocuments();
    for (const auto& item : chosen)
        if (const int index = m_model.indexOfItem(item.get()); index >= 0)
            selected[size_t(index)] = 1;
    m_view->setSelectedItems(std::move(selected));
    if (chosen.size() == 1) {
        const int lane = m_model.laneOfItem(chosen.front().get());
        if (lane >= 0)
            m_view->setCurrent(lane, m_model.markOfItem(chosen.front().get()));
    }
}

// A plain click makes the photo the first of a new pair and drops the second. Ctrl+click adds to
// the selection, and it completes the pair only if a first photo exists and lies in another lane;
// within the same lane the pair stays as it was.
void TimelinePanel::markClicked(int lane, int mark, Qt::KeyboardModifiers modifiers)
{
    const MultiFileEngine::ItemRef item = m_model.itemOfMark(lane, mark);
    const bool add = modifiers & Qt::ControlModifier;
    const auto first = m_alignFirst.lock();
    selectInTable(item.get(), add);
    if (add && first && m_model.laneOfItem(first.get()) != lane)
        chooseForAlign(first, item);
    else if (!add)
        chooseForAlign(item, nullptr);
}

// Finds the table row by the photo's place in the window's list, so the third photo is row 2. This
// holds only while the table model lists the photos in that same order. Adding uses Select, not
// Toggle, so Ctrl+click on a selected photo leaves it selected.
void TimelinePanel::selectInTable(const PhotoItem* item, bool add)
{
    const auto& items = m_window.itemDocuments();
    const auto found = std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.get() == item; });
    if (found == items.end())
        return;
    PhotoTableView* table = m_window.tableView();
    const QModelIndex index = table->model()->index(int(found - items.begin()), 0);
    const auto how = (add ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect) |
        QItemSelectionModel::Rows;
    table->selectionModel()->setCurrentIndex(index, how);
    table->scrollTo(index);
}

// Stores the pair and previews its alignment as a pending shift of the second photo's lane; no
// date changes until align is called.
void TimelinePanel::chooseForAlign(const MultiFileEngine::ItemRef& first, const MultiFileEngine::ItemRef& second)
{
    // Starting again with a first photo alone takes back the preview that the former pair gave its
    // second lane.
    const auto before = m_alignSecond.lock();
    if (before && !second)
        m_model.setShift(m_model.laneOfItem(before.get()), 0);
    m_alignFirst = first;
    m_alignSecond = second;
    m_view->setAlignMark(first ? m_model.laneOfItem(first.get()) : -1, first ? m_model.markOfItem(first.get()) : -1);
    if (canAlign())
        m_model.setShift(m_model.laneOfItem(second.get()), alignInterval());
    showPending();
}

// What takes the second photo's lane to the first photo's moment, as the
// first one is shown (its own lane may have a pending shift).
qint64 TimelinePanel::alignInterval() const
{
    const auto first = m_alignFirst.lock(), second = m_alignSecond.lock();
    const int firstLane = m_model.laneOfItem(first.get()), secondLane = m_model.laneOfItem(second.get());
    const auto& firstMark = m_model.lanes()[size_t(firstLane)].marks[size_t(m_model.markOfItem(first.get()))];
    const auto& secondMark = m_model.lanes()[size_t(secondLane)].marks[size_t(m_model.markOfItem(second.get()))];
    return firstMark.seconds + m_model.shift(firstLane) - secondMark.seconds;
}

// Both photos must still exist and be in the model, in different lanes: a shift moves a lane as a
// whole, so two photos of one lane would keep their distance.
bool TimelinePanel::canAlign() const
{
    const auto first = m_alignFirst.lock(), second = m_alignSecond.lock();
    if (!first || !second)
        return false;
    const int a = m_model.laneOfItem(first.get()), b = m_model.laneOfItem(second.get());
    return a >= 0 && b >= 0 && a != b;
}

bool TimelinePanel::align()
{
    if (!canAlign())
        return false;
    const int lane = m_model.laneOfItem(m_alignSecond.lock().get());
    return applyChange(lane, alignInterval(), alignActionName());
}

bool TimelinePanel::applyShift(int lane)
{
    return applyChange(lane, m_model.shift(lane), shiftActionName());
}

// Applies lane by lane, each with an undo step of its own, and returns true if at least one lane
// changed.
bool TimelinePanel::applyPending()
{
    bool applied = false;
    // applyShift stands before the "or", so it runs for each pending lane; the other way round,
    // the first success would skip the rest.
    for (int lane = 0; lane < m_model.laneCount(); ++lane)
        if (m_model.shift(lane) != 0)
            applied = applyShift(lane) || applied;
    return applied;
}

// Forgets the second photo along with the shifts, since its preview is gone. The first one stays,
// so another Ctrl+click can form a new pair.
void TimelinePanel::dropPending()
{
    m_model.clearShifts();
    m_alignSecond.reset();
    showPending();
}

bool TimelinePanel::changesLocked() const
{
    return m_window.isSaving() || m_window.isLoading();
}

// A lane's shift as the journal names it: the interval as a shift takes it,
// and the camera (or the folder) whose photos moved.
QString TimelinePanel::laneShiftWords(int lane, qint64 seconds) const
{
    // The sign goes into the words and the interval is built from the amount: -3800 gives 1 hour,
    // 3 minutes and 20 seconds with "--backward". Hours are not carried into days, so 90000
    // seconds are 25 hours.
    const qint64 amount = std::abs(seconds);
    const DateValues interval{0, 0, 0, int32_t(amount / 3600), int32_t(amount / 60 % 60), int32_t(amount % 60)};
    if (lane < 0 || size_t(lane) >= m_model.lanes().size())
        return {};
    const TimelineLane& shifted = m_model.lanes()[size_t(lane)];
    const QString clock = shifted.folder.isEmpty() ? shifted.camera.displayName() : shifted.folder;
    return QStringLiteral("shift %1%2, %3 only")
        .arg(seconds < 0 ? QStringLiteral("--backward ") : QString(), intervalWords(interval), clock);
}

// One undo step for the lane; the window's table follows through the engine.
bool TimelinePanel::applyChange(int lane, qint64 seconds, const QString& actionName)
{
    bool leavesRange = false;
    BatchChange change = changesLocked()
        ? BatchChange()
        : m_model.shiftChange(m_window.engine(), lane, seconds, m_window.changePanel()->targetMask(), actionName,
                              &leavesRange);
    change.words = laneShiftWords(lane, seconds);
    // The preview ends before the dates change, whether or not they will; left in place, it would
    // be added to the moved dates and show the shift twice.
    m_model.setShift(lane, 0);
    m_alignSecond.reset();
    if (change.isEmpty()) {
        if (seconds != 0)
            QApplication::beep();
        showPending();
        // Set after showPending, which writes a status text of its own and would replace this one.
        setStatus(leavesRange ? tr("A date would leave the years 1 to 9999.") : QString());
        return false;
    }
    m_window.engine().applyBatchChange(change);
    if (!change.skipped.empty())
        SkippedDatesAlert::show(m_window.window(), change.skipped);
    setStatus(tr("%1 moved by %2.").arg(TimelineTexts::laneTitle(m_model.lanes()[size_t(lane)]), elapsedText(seconds)));
    return true;
}

// Call after any change to the model's shifts or to the chosen pair, as the buttons, fields and
// cells do not watch them.
void TimelinePanel::showPending()
{
    bool pending = false;
    for (TimelineLaneHeader* header : m_headers) {
        header->setPending(m_model.shift(header->lane()));
        pending = pending || m_model.shift(header->lane()) != 0;
    }
    m_applyButton->setEnabled(pending && !canAlign());
    m_alignButton->setEnabled(canAlign());
    m_view->update();
    setStatus(statusText());
    showPendingInTable(pending);
}

// The table's date cells follow the pending shifts; the lanes are read only
// for the rows drawn, so a drag over 100,000 photos copies no dates.
void TimelinePanel::showPendingInTable(bool pending)
{
    if (!m_table)
        return;
    if (!pending)
        return m_table->clearPendingIntervals();
    // The table model keeps this function and calls it when it draws, so it reads the shifts of
    // that moment. It captures the panel, which is why the destructor clears it.
    m_table->showPendingIntervals(
        [this](const PhotoItem& item) -> std::optional<DateValues> {
            const int lane = m_model.laneOfItem(&item);
            return lane < 0 ? std::nullopt : intervalOfSeconds(m_model.shift(lane));
        },
        m_window.changePanel()->targetMask());
}

QString TimelinePanel::statusText() const
{
    // A pair ready to align comes first; otherwise the first lane with a shift is named, even if
    // several are pending.
    if (canAlign()) {
        const int lane = m_model.laneOfItem(m_alignSecond.lock().get());
        return tr("Align moves %1 by %2.").arg(TimelineTexts::laneTitle(m_model.lanes()[size_t(lane)]),
                                                elapsedText(alignInterval())) +
            newDateOfCurrent(lane, alignInterval());
    }
    for (int lane = 0; lane < m_model.laneCount(); ++lane)
        if (m_model.shift(lane) != 0)
            return tr("%1: %2 pending (Return applies, Escape drops).")
                       .arg(TimelineTexts::laneTitle(m_model.lanes()[size_t(lane)]), elapsedText(m_model.shift(lane))) +
                newDateOfCurrent(lane, m_model.shift(lane));
    // With nothing pending the present text is handed back, so the "moved by" message of an
    // applied change outlives the rebuild after it.
    return m_status->text();
}

// The date a pending shift gives the photo in hand, before it is applied:
// "IMG_0113.JPG: 2024:05:01 07:56:47 → 2024:05:01 09:00:08".
QString TimelinePanel::newDateOfCurrent(int lane, qint64 seconds) const
{
    // The photo in hand is the view's current mark, and it counts only if it lies in the lane
    // being shifted; otherwise the status line gets no second line.
    const int mark = m_view->currentLane() == lane ? m_view->currentMark() : -1;
    const auto interval = intervalOfSeconds(seconds);
    if (mark < 0 || !interval)
        return {};
    const PhotoItem& item = *m_model.itemOfMark(lane, mark);
    // 19 characters are exactly "2024:05:01 07:56:47"; anything after the seconds is cut off. A
    // shift of 3801 seconds (1:03:21) makes this 09:00:08.
    const QString now = item.dateTimeOriginalString().left(19);
    const QString after = shiftedDateTimeString(now, *interval);
    if (after.isNull())
        return {};
    return QLatin1Char('\n') + tr("%1: %2 \u2192 %3").arg(QFileInfo(item.filePath()).fileName(), now, after);
}

void TimelinePanel::setStatus(const QString& text)
{
    m_status->setText(text);
    m_status->setToolTip(text);
}

// The reference photo of a reference sync that was just applied stays
// marked, in this window and in the next one that shows it.
void TimelinePanel::noteReference()
{
    const auto* sync = qobject_cast<ReferenceSyncDialog*>(m_window.clockDialog());
    if (!sync)
        return;
    if (const MultiFileEngine::ItemRef reference = m_window.engine().itemWithPath(sync->referencePath())) {
        AppSettings settings;
        ReferencePhotoMemory::remember(settings, reference->filePath(), reference->dateTimeOriginalString());
    }
}

QString TimelinePanel::rememberedReference() const
{
    const AppSettings settings;
    // The search asks for the date a path has in this window now; a path not listed here answers
    // with a null string.
    return ReferencePhotoMemory::find(settings, [this](const QString& path) {
        const MultiFileEngine::ItemRef item = m_window.engine().itemWithPath(path);
        return item ? item->dateTimeOriginalString() : QString();
    });
}

} // namespace chronoscribe
