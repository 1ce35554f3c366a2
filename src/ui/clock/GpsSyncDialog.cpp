/*
 * Turns each camera's clock error against GPS time into changes of the checked photos. An edit of
 * the zone box refreshes the results; computeChanges then reads the box, hands the photos' facts
 * to GpsClockError, and returns the changes with one summary line per camera.
 */
#include "ui/clock/GpsSyncDialog.h"

#include "changes/ElapsedInterval.h"
#include "clock/GpsClockError.h"
#include "engines/ClockBatch.h"
#include "ui/clock/ZoneComboBox.h"

#include <QFormLayout>

namespace chronoscribe {

GpsSyncDialog::GpsSyncDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                             const QString& atLocalDateTime)
    : ClockDialog(parent, engine, targetMask)
{
    setWindowTitle(tr("Synchronise with GPS\u2026"));
    auto* form = new QFormLayout;
    // The first entry means no zone: zone() then gives nullopt, and each photo's own offset tag is
    // used.
    m_zone = new ZoneComboBox(tr("Only the photos\u2019 offset tags"), atLocalDateTime);
    m_zone->setObjectName(QStringLiteral("zone"));
    form->addRow(tr("Read the clocks in zone:"), m_zone);
    inputs()->addLayout(form);
    connect(m_zone, &QComboBox::currentTextChanged, this, &GpsSyncDialog::refreshResults);
}

std::vector<PhotoClockChange> GpsSyncDialog::computeChanges(QString* summary, QString* error) const
{
    bool valid = false;
    const std::optional<ZoneOffset> zone = m_zone->zone(&valid, error);
    // The flag decides, not the optional: an empty zone is a proper choice here, while a text that
    // names no zone has already filled *error.
    if (!valid)
        return {};
    GpsClockSync sync = GpsClockError::synchronise(ClockBatch::factsOf(photos()), zone);
    QStringList lines;
    for (const CameraClockReport& camera : sync.cameras) {
        const QString name = camera.camera.isUnknown() ? tr("Unknown camera") : camera.camera.displayName();
        // Photos with and without GPS both count: 3 with and 2 without read "from 3 of its 5
        // photos".
        const int count = camera.photosWithGps + camera.photosWithoutGps;
        lines << (camera.errorSeconds
                      ? tr("%1: clock error %2 (from %3 of its %n photo(s))", nullptr, count)
                            .arg(name, elapsedText(*camera.errorSeconds))
                            .arg(camera.photosWithGps)
                      : tr("%1: clock error unknown (none of its %n photo(s) has a GPS time and a zone)", nullptr,
                           count)
                            .arg(name));
    }
    *summary = lines.join('\n');
    // A member of a local is not moved implicitly on return; without std::move the whole vector
    // would be copied.
    return std::move(sync.photos);
}

QString GpsSyncDialog::journalWords() const
{
    bool valid = false;
    const std::optional<ZoneOffset> zone = m_zone->zone(&valid);
    return zone ? QStringLiteral("sync to GPS time, zone %1").arg(zone->name()) : QStringLiteral("sync to GPS time");
}

} // namespace chronoscribe
