/*
 * Moves the checked photos by the difference between what a reference photo's clock read and the
 * moment the user types. The reference's facts are copied once at construction; every edit of the
 * field or the camera box refreshes the results, for which computeChanges derives the interval and
 * then the changes. Both steps use the same trimmed text, so the summary and the changes agree.
 */
#include "ui/clock/ReferenceSyncDialog.h"

#include "changes/ElapsedInterval.h"
#include "clock/ClockSync.h"
#include "engines/ClockBatch.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace chronoscribe {

ReferenceSyncDialog::ReferenceSyncDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                                         const MultiFileEngine::ItemRef& reference)
    : ClockDialog(parent, engine, targetMask), m_reference(ClockBatch::factsOf(*reference))
{
    setWindowTitle(tr("Synchronise with Reference Photo\u2026"));
    auto* form = new QFormLayout;
    form->addRow(tr("Reference photo:"), new QLabel(QFileInfo(m_reference.path).fileName()));
    form->addRow(tr("Its clock reads:"),
                 new QLabel(m_reference.dateTimeOriginal.isNull() ? tr("No Date-Time") : m_reference.dateTimeOriginal));
    // Prefilled with the reference's own reading, so an untouched field asks for no shift. Without
    // a DateTimeOriginal it starts empty and shows the placeholder.
    m_momentField = new QLineEdit(m_reference.dateTimeOriginal);
    m_momentField->setObjectName(QStringLiteral("momentField"));
    m_momentField->setPlaceholderText(QStringLiteral("YYYY:MM:DD HH:MM:SS"));
    form->addRow(tr("The right moment:"), m_momentField);
    inputs()->addLayout(form);
    m_sameCameraCheck = new QCheckBox(tr("Only photos of the reference photo\u2019s camera"));
    m_sameCameraCheck->setObjectName(QStringLiteral("sameCameraCheck"));
    inputs()->addWidget(m_sameCameraCheck);
    // Connected after the prefill, so building the sheet does not itself start a refresh.
    connect(m_momentField, &QLineEdit::textChanged, this, &ReferenceSyncDialog::refreshResults);
    connect(m_sameCameraCheck, &QCheckBox::toggled, this, &ReferenceSyncDialog::refreshResults);
}

std::vector<PhotoClockChange> ReferenceSyncDialog::computeChanges(QString* summary, QString* error) const
{
    const QString moment = m_momentField->text().trimmed();
    // A reference reading 14:00:00 with 15:30:00 typed on the same day gives plus one and a half
    // hours, which then applies to each photo taking part.
    const auto interval = ClockSync::referenceInterval(m_reference.dateTimeOriginal, moment, error);
    // Must come before the summary, which dereferences the interval; the reason is left in *error.
    if (!interval)
        return {};
    *summary = tr("Interval: %1").arg(elapsedText(*secondsOfInterval(*interval)));
    return ClockSync::referenceSync(m_reference, moment, ClockBatch::factsOf(photos()), m_sameCameraCheck->isChecked(),
                                    error);
}

// The correction works on the checked photos only, which the user may not
// know when the reference photo's camera leaves none of them.
QString ReferenceSyncDialog::whyNothingMoves(bool anyPhotoTakesPart) const
{
    // The special text fits only when the camera box is on and has left no photo. In the other
    // cases, such as a zero interval, the general explanation of the base class holds.
    if (anyPhotoTakesPart || !m_sameCameraCheck->isChecked())
        return ClockDialog::whyNothingMoves(anyPhotoTakesPart);
    return tr("None of the checked photos was taken with the reference photo\u2019s camera. Check that camera\u2019s "
              "photos, or turn off \u201cOnly photos of the reference photo\u2019s camera\u201d.");
}

QString ReferenceSyncDialog::journalWords() const
{
    // The three texts go into one arg() call, which replaces all places in a single pass: a file
    // name containing "%2" is not taken for a placeholder. The last text is empty or brings its
    // own comma, as in "sync to reference a.jpg at 2024:05:01 15:30:00, its camera only".
    return QStringLiteral("sync to reference %1 at %2%3")
        .arg(QFileInfo(m_reference.path).fileName(), m_momentField->text().trimmed(),
             m_sameCameraCheck->isChecked() ? QStringLiteral(", its camera only") : QString());
}

} // namespace chronoscribe
