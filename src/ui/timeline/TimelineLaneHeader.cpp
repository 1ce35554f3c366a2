/*
 * Builds the two text lines and the offset field that stand beside one lane's band. The texts are
 * kept whole in members and cut to the room at each resize. An offset typed here changes no photo
 * by itself: it leaves as offsetEntered with the lane's number, while setPending brings shifts
 * made elsewhere back into the same field.
 */
#include "ui/timeline/TimelineLaneHeader.h"

#include "timeline/LaneOffset.h"
#include "timeline/TimelinePainter.h"
#include "timeline/TimelineTexts.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace chronoscribe {

TimelineLaneHeader::TimelineLaneHeader(int lane, const TimelineLane& shown, QWidget* parent)
    : QWidget(parent), m_lane(lane)
{
    setObjectName(QStringLiteral("laneHeader%1").arg(lane));
    setFixedHeight(TimelinePainter::laneHeight);
    setAutoFillBackground(true);
    setBackgroundRole(lane % 2 ? QPalette::AlternateBase : QPalette::Base);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 1, 4, 1);
    grid->setVerticalSpacing(0);
    const QString title = TimelineTexts::laneTitle(shown);
    m_titleText = TimelineTexts::laneShortTitle(shown);
    m_title = new QLabel(m_titleText);
    // Lets the label become narrower than its text, so that a long camera name cannot force the
    // column's layout wider.
    m_title->setMinimumWidth(1);
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    QStringList details{TimelineTexts::laneSummary(shown)};
    if (const QString zones = TimelineTexts::zoneChanges(shown); !zones.isEmpty())
        details << zones;
    m_detailsText = details.join(QStringLiteral(" \u00b7 "));
    m_details = new QLabel(m_detailsText);
    m_details->setObjectName(QStringLiteral("laneDetails"));
    m_details->setForegroundRole(QPalette::PlaceholderText);
    QFont small = m_details->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_details->setFont(small);
    m_details->setMinimumWidth(1);
    m_offset = new QLineEdit;
    m_offset->setObjectName(QStringLiteral("laneOffset"));
    m_offset->setPlaceholderText(LaneOffset::text(0));
    m_offset->setFixedWidth(m_offset->fontMetrics().horizontalAdvance(QStringLiteral("+000:00:00")) + 16);
    m_offset->setAccessibleName(tr("Offset of %1").arg(title));
    m_offset->setToolTip(tr("Type an offset such as +1:03:20 and press Return to move this lane's photos by it."));
    grid->addWidget(m_title, 0, 0);
    grid->addWidget(m_details, 1, 0);
    grid->addWidget(m_offset, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);
    setAccessibleName(title);
    setAccessibleDescription(details.join(QStringLiteral(", ")));
    setToolTip(title + QLatin1Char('\n') + details.join(QLatin1Char('\n')));
    connect(m_offset, &QLineEdit::returnPressed, this, &TimelineLaneHeader::readOffset);
}

// Long camera names end in an ellipsis; the whole text is the tooltip.
void TimelineLaneHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The 20 allows for margins and spacing: a header 270 wide with a field of 90 leaves 160 for
    // the texts, and the room does not fall below 20.
    const int room = std::max(20, width() - m_offset->width() - 20);
    elide(m_title, m_titleText, room);
    elide(m_details, m_detailsText, room);
}

// Cuts from the whole text rather than from the label's own, which may be cut already, so a wider
// header shows the lost letters again.
void TimelineLaneHeader::elide(QLabel* label, const QString& text, int width)
{
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideRight, width));
}

void TimelineLaneHeader::readOffset()
{
    const QString text = m_offset->text().trimmed();
    if (text.isEmpty())
        return;
    const auto seconds = LaneOffset::parse(text);
    // A text that cannot be read stays in the field, selected, so that typing replaces it.
    if (!seconds) {
        QApplication::beep();
        m_offset->selectAll();
        return;
    }
    // Cleared here because setPending leaves a focused field alone, and the typed offset would
    // remain after it was handed on.
    m_offset->clear();
    emit offsetEntered(m_lane, *seconds);
}

void TimelineLaneHeader::setPending(qint64 seconds)
{
    if (m_offset->hasFocus())
        return;
    m_offset->setText(seconds == 0 ? QString() : LaneOffset::text(seconds));
}

void TimelineLaneHeader::setCurrent(bool current)
{
    // A lane that is no longer current returns to the striping by odd and even number set at
    // construction.
    setBackgroundRole(current ? QPalette::Midlight : (m_lane % 2 ? QPalette::AlternateBase : QPalette::Base));
}

} // namespace chronoscribe
