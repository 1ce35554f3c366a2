#pragma once

#include "clock/PhotoClockChange.h"
#include "engines/MultiFileEngine.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QVBoxLayout;

namespace chronoscribe {

// What the clock correction sheets share: the inputs of the correction
// above, its results below (each checked photo with its DateTimeOriginal
// now and after, and what is left of it), OK and Cancel. The results follow
// every change of the inputs; OK is on only while the correction moves some
// date and takes none out of range. Opened window-modal on a multi-photo
// window, whose engine it only reads.
class ClockDialog : public QDialog {
    Q_OBJECT
public:
    ClockDialog(QWidget* parent, const MultiFileEngine& engine, int targetMask);
    // The corrections of the Tools menu.
    enum class Correction {
        ReferenceSync,
        TimeZone,
        GpsSync
    };
    // The sheet of a correction on the checked photos (selected: the
    // reference photo); null when the correction has nothing to work on.
    static ClockDialog* forCorrection(Correction correction, QWidget* window, const MultiFileEngine& engine,
                                      int targetMask, const MultiFileEngine::ItemList& checked,
                                      const MultiFileEngine::ItemRef& selected);

    // The photos the correction moves (the checked ones), in table order.
    void setPhotos(MultiFileEngine::ItemList photos);
    const MultiFileEngine::ItemList& photos() const { return m_photos; }

    // The change as last shown; OK hands it to the window.
    const BatchChange& change() const { return m_change; }

    // OK and Cancel at the foot of a sheet's column; the OK button.
    static QPushButton* addButtons(QDialog* dialog, QVBoxLayout* column);

protected:
    // The inputs go here, above the results.
    QVBoxLayout* inputs() const { return m_inputs; }
    // Each photo's change for the inputs as they stand; a summary line
    // (an interval, the cameras' errors) or, when the inputs make no
    // correction, why not in *error.
    virtual std::vector<PhotoClockChange> computeChanges(QString* summary, QString* error) const = 0;
    // What the results' note says of a photo besides its clock notes.
    virtual QStringList notesOf(const PhotoClockChange& photo) const;
    // Why OK is off though nothing is wrong: said, not only greyed out.
    virtual QString whyNothingMoves(bool anyPhotoTakesPart) const;
    // The correction in the journal's words, as the command line's command
    // that makes it names its save ("zone +01:00 → +10:00").
    virtual QString journalWords() const = 0;
    // Called by the subclasses whenever an input changed.
    void refreshResults();
    QString actionName() const { return windowTitle().remove(QChar(0x2026)); }

private:
    QTreeWidget* m_results = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_okButton = nullptr;
    const MultiFileEngine& m_engine;
    int m_targetMask;
    MultiFileEngine::ItemList m_photos;
    BatchChange m_change;
    QVBoxLayout* m_inputs = nullptr;
};

} // namespace chronoscribe
