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
    if (!fromValid)
        return {};
    const std::optional<ZoneOffset> to = m_toZone->zone(&toValid, error);
    if (!toValid || !to) {
        if (toValid)
            *error = tr("Choose the zone the photos were taken in.");
        return {};
    }
    std::vector<PhotoClockChange> changes;
    const std::vector<PhotoClockFacts> facts = ClockBatch::factsOf(photos());
    const bool utcMovieTimes = !AppSettings().localMovieTimes();
    for (size_t i = 0; i < facts.size(); ++i) {
        // A movie's header times in UTC keep their moment, as zone does.
        const auto kept = ClockSync::keptInUtc(*photos()[i]->imageFile(), utcMovieTimes);
        changes.push_back(kept ? *kept : ClockSync::zoneChange(facts[i], from, *to));
    }
    return changes;
}

QString TimeZoneDialog::journalWords() const
{
    bool valid = false;
    const std::optional<ZoneOffset> from = m_fromZone->zone(&valid);
    const std::optional<ZoneOffset> to = m_toZone->zone(&valid);
    return QStringLiteral("zone %1 \u2192 %2")
        .arg(from ? from->name() : QStringLiteral("OffsetTimeOriginal"), to ? to->name() : QString());
}

} // namespace chronoscribe
