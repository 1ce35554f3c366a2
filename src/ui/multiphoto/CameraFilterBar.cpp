/*
 * Fills a pop-up with one entry per camera and keeps the chosen camera across refills. Entry 0
 * stands for all cameras and entry n for m_listed[n - 1], so the pop-up and that vector must be
 * filled in step. A pick by the user and showAll() both end in choose(), which alone changes
 * m_camera and emits cameraChanged().
 */
#include "ui/multiphoto/CameraFilterBar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include <algorithm>
#include <map>

namespace chronoscribe {

CameraFilterBar::CameraFilterBar(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(tr("Came&ra:"));
    m_popUp = new QComboBox;
    m_popUp->setObjectName(QStringLiteral("cameraFilter"));
    m_popUp->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_popUp->setToolTip(tr("Show the photos of one camera only"));
    title->setBuddy(m_popUp);
    m_note = new QLabel(tr("Apply and the commands of the Edit and Tools menus change only the photos shown."));
    m_note->setObjectName(QStringLiteral("cameraFilterNote"));
    // Wrapped rather than widening a window on a small screen or in a large font.
    m_note->setWordWrap(true);
    m_note->hide();
    m_popUp->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    row->addWidget(title);
    row->addWidget(m_popUp);
    row->addWidget(m_note, 1);
    row->addStretch();
    // The activated signal comes from the user's picks only, not from setCurrentIndex(), which is
    // why showAll() and setCameras() call choose() themselves.
    connect(m_popUp, &QComboBox::activated, this, &CameraFilterBar::choose);
    setCameras({}, 0);
}

// Two bodies of one model are told apart by their serial numbers.
void CameraFilterBar::setCameras(const std::vector<CameraCount>& cameras, int total)
{
    // Counts the cameras behind each display name. Two entries with the same name give 2, and both
    // then show their serial numbers; a name counted once stays short.
    std::map<QString, int> names;
    for (const auto& [camera, count] : cameras)
        ++names[camera.displayName()];
    const QSignalBlocker quiet(m_popUp);
    m_popUp->clear();
    m_listed.clear();
    m_popUp->addItem(tr("All Cameras (%n photo(s))", nullptr, total));
    int chosen = 0;
    for (const auto& [camera, count] : cameras) {
        m_popUp->addItem(entryText(camera, names[camera.displayName()] > 1, count));
        m_listed.push_back(camera);
        if (m_camera == camera)
            chosen = m_popUp->count() - 1;
    }
    m_popUp->setCurrentIndex(chosen);
    // The chosen camera is no longer listed, so the filter falls back to all photos. This emits
    // cameraChanged() from within setCameras(), so a listener must be ready for it there.
    if (m_camera && chosen == 0)
        choose(0);
}

QString CameraFilterBar::entryText(const CameraIdentity& camera, bool sharedName, int count) const
{
    QString name = camera.isUnknown() ? tr("No Camera Named") : camera.displayName();
    if (sharedName && !camera.serialNumber().isEmpty())
        name = tr("%1, serial number %2").arg(name, camera.serialNumber());
    return tr("%1 (%n photo(s))", nullptr, count).arg(name);
}

void CameraFilterBar::showAll()
{
    m_popUp->setCurrentIndex(0);
    choose(0);
}

void CameraFilterBar::choose(int index)
{
    std::optional<CameraIdentity> camera;
    if (index > 0 && size_t(index) <= m_listed.size())
        camera = m_listed[size_t(index - 1)];
    // Set before the early return, so the note matches the pop-up even when the choice is
    // unchanged.
    m_note->setVisible(camera.has_value());
    if (camera == m_camera)
        return;
    m_camera = std::move(camera);
    emit cameraChanged();
}

} // namespace chronoscribe
