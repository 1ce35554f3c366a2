#pragma once

#include "clock/PhotoClockChange.h"
#include "clock/PhotoClockFacts.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace chronoscribe {

class ImageFile;
class ZoneComboBox;

// "Change Time Zone…" of a one-photo window: the zone the clock was set for
// (by default the photo's offset tag) and the zone it was taken in; the new
// DateTimeOriginal and offset tag show at once. Opened window-modal; OK hands
// the change to the window.
class PhotoTimeZoneDialog : public QDialog {
    Q_OBJECT
public:
    // The photo's facts with its current DateTimeOriginal, and its file,
    // whose other dates the change reads as the command line does.
    PhotoTimeZoneDialog(QWidget* parent, std::shared_ptr<const ImageFile> file, PhotoClockFacts photo);

    // The change as last shown: its interval, or none when the zones make none.
    const PhotoClockChange& change() const { return m_change; }

private:
    ZoneComboBox* m_fromZone = nullptr;
    ZoneComboBox* m_toZone = nullptr;
    QLabel* m_result = nullptr;
    QPushButton* m_okButton = nullptr;
    void refreshResult();

    std::shared_ptr<const ImageFile> m_file;
    PhotoClockFacts m_photo;
    PhotoClockChange m_change;
};

} // namespace chronoscribe
