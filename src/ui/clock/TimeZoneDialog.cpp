/*
 * Corrects the checked photos for a clock that was set for one zone while they were taken in
 * another. Either zone box refreshes the results when its text changes; computeChanges reads both
 * boxes, stops at the first that gives no usable zone, and otherwise asks ClockSync for the change
 * of each photo.
 */
#include "ui/clock/TimeZoneDialog.h"

#include "clock/ClockSync.h"
#include "engines/ClockBatch.h"
#include "settings/AppSettings.h"
#include "ui/clock/ZoneComboBox.h"

#include <QFormLayout>

namespace chronoscribe {

TimeZoneDialog::TimeZoneDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                               const QString& atLocalDateTime)
    : ClockDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Change Time Zone\u2026"));
    auto* form = new QFormLayout;
    m_fromZone = new ZoneComboBox(tr("Each photo\u2019s offset tag"), atLocalDateTime);
    m_toZone = new ZoneComboBox(QString(), atLocalDateTime);
    m_fromZone->setObjectName(QStringLiteral("fromZone"));
    m_toZone->setObjectName(QStringLiteral("toZone"));
    // Without this the box would stand at its first entry, -12:00.
    m_toZone->setZoneText(QStringLiteral("+00:00"));
    form->addRow(tr("The camera\u2019s clock was set for:"), m_fromZone);
    form->addRow(tr("The photos were taken in:"), m_toZone);
    inputs()->addLayout(form);
    for (ZoneComboBox* zone : {m_fromZone, m_toZone})
        connect(zone, &QComboBox::currentTextChanged, this, &TimeZoneDialog::refreshResults);
}

std::vector<PhotoClockChange> TimeZoneDialog::computeChanges(QString*, QString* error) const
{
    bool fromValid = false, toValid = false;
    const std::optional<ZoneOffset> from = m_fromZone->zone(&fromValid, error);
    // Returns before the second box is read, so *error keeps the reason given for the first.
    if (!fromValid)
        return {};
    const std::optional<ZoneOffset> to = m_toZone->zone(&toValid, error);
    // Two cases end here: an invalid text, for which zone() has filled *error, and a blank box,
    // which zone() accepts without a message and which therefore gets one below.
    if (!toValid || !to) {
        if (toValid)
            *error = tr("Choose the zone the photos were taken in.");
        return {};
    }
    // The command line's rule, read at the window's current dates.
    const bool utcMovieTimes = !AppSettings().localMovieTimes();
    // The movie setting is read once, before the loop, so all photos of a pass follow the same
    // rule. With an empty from each photo's own offset tag is the start, so the intervals can
    // differ between photos.
    std::vector<PhotoClockChange> changes;
    for (const auto& item : photos())
        changes.push_back(
            ClockSync::zoneChange(*item->imageFile(), ClockBatch::factsOf(*item), from, *to, utcMovieTimes));
    return changes;
}

QString TimeZoneDialog::journalWords() const
{
    bool valid = false;
    const std::optional<ZoneOffset> from = m_fromZone->zone(&valid);
    const std::optional<ZoneOffset> to = m_toZone->zone(&valid);
    // An empty from is written as the tag it stands for: "zone OffsetTimeOriginal → +10:00".
    return QStringLiteral("zone %1 \u2192 %2")
        .arg(from ? from->name() : QStringLiteral("OffsetTimeOriginal"), to ? to->name() : QString());
}

} // namespace chronoscribe
