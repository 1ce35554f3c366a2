/*
 * Works out the time zone change of a single photo and shows it while the user edits. Each edit of
 * either zone box runs refreshResult, which rebuilds m_change from both zones, writes its effects
 * or the error into the label and switches OK. The caller reads the last m_change through
 * change().
 */
#include "ui/clock/PhotoTimeZoneDialog.h"

#include "clock/ClockSync.h"
#include "settings/AppSettings.h"
#include "ui/clock/ClockDialog.h"
#include "ui/clock/ZoneComboBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace chronoscribe {

PhotoTimeZoneDialog::PhotoTimeZoneDialog(QWidget* parent, std::shared_ptr<const ImageFile> file,
                                         PhotoClockFacts photo)
    : QDialog(parent), m_file(std::move(file)), m_photo(std::move(photo))
{
    setWindowTitle(tr("Change Time Zone\u2026"));
    setWindowModality(Qt::WindowModal);
    auto* column = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_fromZone = new ZoneComboBox(tr("The photo\u2019s offset tag"), m_photo.dateTimeOriginal);
    // A null text leaves out the "no zone" entry, so the list offers real zones only.
    m_toZone = new ZoneComboBox(QString(), m_photo.dateTimeOriginal);
    m_fromZone->setObjectName(QStringLiteral("fromZone"));
    m_toZone->setObjectName(QStringLiteral("toZone"));
    // Starts at the photo's own zone, or at +00:00 when it has no offset tag.
    m_toZone->setZoneText(m_photo.offsetTimeOriginal.isNull() ? QStringLiteral("+00:00") : m_photo.offsetTimeOriginal);
    form->addRow(tr("The camera\u2019s clock was set for:"), m_fromZone);
    form->addRow(tr("The photo was taken in:"), m_toZone);
    column->addLayout(form);
    m_result = new QLabel;
    m_result->setObjectName(QStringLiteral("result"));
    m_result->setWordWrap(true);
    column->addWidget(m_result);
    m_okButton = ClockDialog::addButtons(this, column);
    // Connected only now because refreshResult uses the label and the OK button, which must exist
    // before a signal can reach it.
    for (ZoneComboBox* zone : {m_fromZone, m_toZone})
        connect(zone, &QComboBox::currentTextChanged, this, &PhotoTimeZoneDialog::refreshResult);
    refreshResult();
}

void PhotoTimeZoneDialog::refreshResult()
{
    // Emptied first, so that after an invalid input change() does not still hand out the previous
    // correction.
    m_change = {};
    bool fromValid = false, toValid = false;
    QString error;
    const std::optional<ZoneOffset> from = m_fromZone->zone(&fromValid, &error);
    // The second box is read only when the first is valid; otherwise its reason could replace the
    // first one's in error.
    const std::optional<ZoneOffset> to = fromValid ? m_toZone->zone(&toValid, &error) : std::nullopt;
    // A blank "to" box is valid but holds no zone, hence the separate test of to before it is
    // dereferenced.
    if (fromValid && toValid && to)
        m_change = ClockSync::zoneChange(*m_file, m_photo, from, *to, !AppSettings().localMovieTimes());
    QStringList lines;
    if (!error.isEmpty())
        lines << error;
    // From +01:00 to +10:00 the interval is 9 hours, so 2024:05:01 20:00:00 is shown as 2024:05:02
    // 05:00:00.
    if (m_change.interval && !m_photo.dateTimeOriginal.isNull())
        lines
            << tr("New DateTimeOriginal: %1").arg(shiftedDateTimeString(m_photo.dateTimeOriginal, *m_change.interval));
    if (!m_change.zoneOfTwins.isNull())
        lines << zoneOfTwinsText(m_change.zoneOfTwins);
    if (!m_change.offsetText.isNull())
        lines << tr("Offset tags become %1.").arg(m_change.offsetText);
    for (const ClockNote note : m_change.notes)
        lines << clockNoteWindowText(note);
    m_result->setText(lines.join('\n'));
    // The zone the photo already has moves nothing and rewrites nothing.
    const bool changes = m_change.interval
        && (!m_change.interval->isZero()
            || (!m_change.offsetText.isNull() && m_change.offsetText != m_photo.offsetTimeOriginal));
    // A zero interval still counts when the offset tag gets another text: with both boxes at
    // +02:00 and a tag of +01:00, no date moves but the tag can be rewritten. Without an interval
    // OK stays off.
    m_okButton->setEnabled(changes);
}

} // namespace chronoscribe
