#pragma once

#include "clock/CameraIdentity.h"

#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace chronoscribe {

// Above a window's photos: which camera's photos it shows. The pop-up lists
// the cameras the photos name, each with its count, after "All Cameras";
// while one camera is chosen a note says what the commands do with the
// photos it hides.
class CameraFilterBar : public QWidget {
    Q_OBJECT
public:
    using CameraCount = std::pair<CameraIdentity, int>;

    explicit CameraFilterBar(QWidget* parent = nullptr);

    // The cameras in the order they are listed, and the number of photos in
    // all. The chosen camera stays chosen while some photo still names it.
    void setCameras(const std::vector<CameraCount>& cameras, int total);
    // The camera whose photos alone are shown; none for all.
    const std::optional<CameraIdentity>& camera() const { return m_camera; }
    // Shows the photos of every camera again.
    void showAll();
    QComboBox* popUp() const { return m_popUp; }

signals:
    void cameraChanged();

private:
    void choose(int index);
    QString entryText(const CameraIdentity& camera, bool sharedName, int count) const;

    QComboBox* m_popUp = nullptr;
    QLabel* m_note = nullptr;
    std::vector<CameraIdentity> m_listed;
    std::optional<CameraIdentity> m_camera;
};

} // namespace chronoscribe
