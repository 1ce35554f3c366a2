/*
 * Builds the common part of the clock correction dialogs: room for inputs, a summary, a list of
 * results and the buttons. The factory at the end picks the dialog for a correction and hands it
 * the checked photos, which starts the first computation. Each refresh turns the computed photo
 * changes into intervals, checks them for illegal dates, fills the list and keeps the resulting
 * batch change in m_change. OK is on only while that change is free of errors and would alter
 * something.
 */
#include "ui/clock/ClockDialog.h"

#include "engines/ClockBatch.h"
#include "ui/clock/GpsSyncDialog.h"
#include "ui/clock/ReferenceSyncDialog.h"
#include "ui/clock/TimeZoneDialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace chronoscribe {

namespace {
constexpr int summaryLinesShown = 6;

// As tall as the summary's lines at the given width, a few lines at most.
void fitSummary(QLabel* summary, int width)
{
    // A scroll area puts its widget inside a viewport, so the area is the label's grandparent.
    // With any other parents the cast gives null and no height is set.
    auto* area = qobject_cast<QScrollArea*>(summary->parentWidget() ? summary->parentWidget()->parentWidget()
                                                                    : nullptr);
    // With a line spacing of 20 the cap is 6 * 20 = 120: a text needing 40 gets 40, one needing
    // 200 gets 120 and scrolls.
    if (area)
        area->setMaximumHeight(
            std::min(summaryLinesShown * summary->fontMetrics().lineSpacing(), summary->heightForWidth(width)));
}
}

ClockDialog::ClockDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask)
    : QDialog(parent), m_engine(engine), m_targetMask(targetMask)
{
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    // Added before the summary, so whatever is put into it later still appears at the top.
    m_inputs = new QVBoxLayout;
    column->addLayout(m_inputs);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("summary"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A line a camera can outgrow the screen, and push OK below its edge
    // with a large font: past a few lines the summary scrolls.
    auto* summaryArea = new QScrollArea;
    summaryArea->setFrameShape(QFrame::NoFrame);
    summaryArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label takes the viewport's width and wraps there; with the horizontal scroll bar off, a
    // wider label would be cut off.
    summaryArea->setWidgetResizable(true);
    summaryArea->setWidget(m_summary);
    // No taller than its text: the list below takes the room that is left.
    summaryArea->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(summaryArea);
    m_results = new QTreeWidget;
    m_results->setObjectName(QStringLiteral("results"));
    m_results->setRootIsDecorated(false);
    m_results->setHeaderLabels({tr("File Name"), tr("Camera"), tr("Original"), tr("New Original"), tr("Note")});
    m_results->header()->setStretchLastSection(true);
    // refreshResults also uses this width, as the least one it measures the summary at.
    m_results->setMinimumSize(720, 200);
    column->addWidget(m_results, 1);
    m_okButton = addButtons(this, column);
}

// Return is OK, which accepts only while it is on.
QPushButton* ClockDialog::addButtons(QDialog* dialog, QVBoxLayout* column)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("okButton"));
    connect(buttons, &QDialogButtonBox::accepted, dialog, [dialog, ok] {
        if (ok->isEnabled())
            dialog->accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    column->addWidget(buttons);
    ok->setDefault(true);
    return ok;
}

// Replaces the whole list and recomputes at once, so rows, m_change and the OK button match the
// new photos.
void ClockDialog::setPhotos(MultiFileEngine::ItemList photos)
{
    m_photos = std::move(photos);
    refreshResults();
}

// The results are computed from the window's current dates, so a second
// correction before a save starts from the first one's results.
void ClockDialog::refreshResults()
{
    QString summary, error;
    const std::vector<PhotoClockChange> photos = computeChanges(&summary, &error);
    m_results->clear();
    // Emptied first, so that a refresh ending in an error does not leave the previous change
    // behind.
    m_change = {};
    const ItemIntervals intervals = ClockBatch::intervalsOf(photos, m_engine);
    const std::vector<IllegalDate> illegal = m_engine.illegalDates(intervals.intervals, m_targetMask);
    for (const PhotoClockChange& photo : photos) {
        const auto item = m_engine.itemWithPath(photo.path);
        if (!item)
            continue;
        const QString& now = item->dateTimeOriginalString();
        // An interval wins over a fixed date; with neither, the New Original column shows a dash.
        // Only the original date is previewed here.
        const QString& fixed = photo.fixedDates[Dates::Original];
        const QString after = photo.interval ? shiftedDateTimeString(now, *photo.interval)
            : !fixed.isNull()                ? fixed
                                             : QString();
        QStringList notes = notesOf(photo);
        if (!photo.zoneOfTwins.isNull())
            notes << zoneOfTwinsText(photo.zoneOfTwins);
        for (const ClockNote note : photo.notes)
            notes << clockNoteWindowText(note);
        if (std::any_of(illegal.begin(), illegal.end(), [&](const IllegalDate& date) { return date.item == item; }))
            notes << tr("A date would leave the years 1 to 9999.");
        // The note appears only when the batch holds an offset text for this photo, not merely
        // because one was computed.
        if (!photo.offsetText.isNull() && intervals.offsetTexts.count(photo.path))
            notes << tr("Offset tags become %1.").arg(photo.offsetText);
        auto* row = new QTreeWidgetItem(m_results,
                                        {QFileInfo(photo.path).fileName(), item->camera().displayName(),
                                         now.isNull() ? tr("No Date-Time") : now,
                                         after.isNull() ? QStringLiteral("-") : after, notes.join(' ')});
        // The first column shows just the file name, which photos in different folders can share;
        // the full path identifies the row.
        row->setData(0, Qt::UserRole, photo.path);
        row->setToolTip(4, notes.join('\n'));
    }
    for (int c = 0; c < m_results->columnCount() - 1; ++c)
        m_results->resizeColumnToContents(c);
    // One illegal date holds back the whole batch, including the photos whose dates are fine.
    if (error.isEmpty() && illegal.empty())
        m_change = m_engine.batchChange(intervals, m_targetMask, actionName());
    m_change.words = journalWords();
    // A change that only rewrites offset tags counts too, even if no date moves.
    const bool moves = !m_change.newSet.empty() || !m_change.newOffsets.empty();
    if (!error.isEmpty()) {
        m_summary->setText(error);
    } else if (illegal.empty() && !moves) {
        // An interval of zero still counts as taking part, which lets the message tell "nothing
        // would change" from "no photo is concerned".
        const bool takesPart = std::any_of(photos.begin(), photos.end(),
                                           [](const PhotoClockChange& photo) { return photo.interval.has_value(); });
        m_summary->setText(summary.isEmpty() ? whyNothingMoves(takesPart)
                                             : summary + QLatin1Char('\n') + whyNothingMoves(takesPart));
    } else {
        m_summary->setText(summary);
    }
    fitSummary(m_summary, std::max(m_results->width(), m_results->minimumWidth()));
    m_okButton->setEnabled(error.isEmpty() && illegal.empty() && moves);
}

QStringList ClockDialog::notesOf(const PhotoClockChange&) const
{
    return {};
}

QString ClockDialog::whyNothingMoves(bool anyPhotoTakesPart) const
{
    return anyPhotoTakesPart ? tr("No date would change.")
                             : tr("None of the checked photos takes part in this correction.");
}

ClockDialog* ClockDialog::forCorrection(Correction correction, QWidget* window, const MultiFileEngine& engine,
                                        int targetMask, const MultiFileEngine::ItemList& checked,
                                        const MultiFileEngine::ItemRef& selected)
{
    // Returns null when there is nothing to correct, so callers must check the result. The test
    // also makes the front() below valid.
    if (checked.empty() || (correction == Correction::ReferenceSync && !selected))
        return nullptr;
    // Zone names show the offset they had when the first checked photo was taken.
    const QString at = checked.front()->dateTimeOriginalString().left(19);
    ClockDialog* dialog = nullptr;
    if (correction == Correction::ReferenceSync)
        dialog = new ReferenceSyncDialog(window, engine, targetMask, selected);
    else if (correction == Correction::TimeZone)
        dialog = new TimeZoneDialog(window, engine, targetMask, at);
    else
        dialog = new GpsSyncDialog(window, engine, targetMask, at);
    // Done once the chosen dialog is fully constructed, because the refresh calls computeChanges;
    // the caller gets a dialog with its results already filled in.
    dialog->setPhotos(checked);
    return dialog;
}

} // namespace chronoscribe
