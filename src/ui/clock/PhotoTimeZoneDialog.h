#pragma once

#include "clock/PhotoClockChange.h"
#include "clock/PhotoClockFacts.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace chronoscribe {

class ZoneComboBox;

// "Change Time Zone…" of a one-photo window: the zone the clock was set for
// (by default the photo's offset tag) and the zone it was taken in; the new
// DateTimeOriginal and offset tag show at once. Opened window-modal; OK hands
// the change to the window.
class PhotoTimeZoneDialog : public QDialog {
    Q_OBJECT
public:
    // The photo's facts with its current DateTimeOriginal.
    PhotoTimeZoneDialog(QWidget* parent, PhotoClockFacts photo);

    // The change as last shown: its interval, or none when the zones make none.
    const PhotoClockChange& change() const { return m_change; }

private:
    ZoneComboBox* m_fromZone = nullptr;
    ZoneComboBox* m_toZone = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_okButton = nullptr;
    void refreshResult();

    PhotoClockFacts m_photo;
    PhotoClockChange m_change;
};

} // namespace chronoscribe
