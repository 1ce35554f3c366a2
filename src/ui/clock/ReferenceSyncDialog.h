#pragma once

#include "clock/PhotoClockFacts.h"
#include "ui/clock/ClockDialog.h"

class QCheckBox;
class QLineEdit;

namespace chronoscribe {

// "Synchronise with Reference Photo…": the selected photo shows a known
// moment; the user types it, and every checked photo (or only those of the
// reference's camera) moves by the interval that takes the reference there.
class ReferenceSyncDialog : public ClockDialog {
    Q_OBJECT
public:
    ReferenceSyncDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask,
                        const MultiFileEngine::ItemRef& reference);
    const QString& referencePath() const { return m_reference.path; }

protected:
    std::vector<PhotoClockChange> computeChanges(QString* summary, QString* error) const override;
    QString whyNothingMoves(bool anyPhotoTakesPart) const override;
    QString journalWords() const override;

private:
    QLineEdit* m_momentField = nullptr;
    QCheckBox* m_sameCameraCheck = nullptr;
    PhotoClockFacts m_reference;
};

} // namespace chronoscribe
