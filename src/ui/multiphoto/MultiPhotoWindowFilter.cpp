#include "ui/multiphoto/MultiPhotoWindow.h"

#include "ui/multiphoto/CameraFilterBar.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"

#include <QItemSelectionModel>
#include <QLabel>

#include <algorithm>

namespace chronoscribe {

// ---- filters: which photos the table shows, and which a change may reach

bool MultiPhotoWindow::isOfShownCamera(const PhotoItem& item) const
{
    const std::optional<CameraIdentity>& camera = m_filterBar->camera();
    return !camera || item.camera() == *camera;
}

bool MultiPhotoWindow::isShown(const PhotoItem& item) const
{
    return isOfShownCamera(item) && (!m_checkedOnly || (item.isEdit() && item.hasChangeableDates()));
}

bool MultiPhotoWindow::isFiltered() const
{
    return m_checkedOnly || m_filterBar->camera().has_value();
}

// With updates on, the header finds the place of every row again for each
// row hidden: 1.8 s for two thirds of 100,000 rows, against 5 ms without.
void MultiPhotoWindow::showRowsOfFilter(bool filtering)
{
    const bool updates = m_tableView->updatesEnabled();
    m_tableView->setUpdatesEnabled(false);
    for (size_t row = 0; row < m_itemDocuments.size(); ++row)
        m_tableView->setRowHidden(int(row), filtering && !isShown(*m_itemDocuments[row]));
    m_tableView->setUpdatesEnabled(updates);
}

// The counts of the cameras follow the photos as they are read, a batch at
// a time; the list itself is made again from them, a line a camera.
void MultiPhotoWindow::countCameras(const ItemList& added)
{
    for (const ItemRef& item : added)
        ++m_cameraCounts[item->camera()];
    std::vector<CameraFilterBar::CameraCount> cameras(m_cameraCounts.begin(), m_cameraCounts.end());
    // Named cameras first, by the name the table shows; serials keep apart two bodies of a model.
    std::stable_sort(cameras.begin(), cameras.end(), [](const auto& a, const auto& b) {
        if (a.first.isUnknown() != b.first.isUnknown())
            return b.first.isUnknown();
        return QString::localeAwareCompare(a.first.displayName(), b.first.displayName()) < 0;
    });
    m_filterBar->setCameras(cameras, int(m_itemDocuments.size()));
}

void MultiPhotoWindow::recountCameras()
{
    m_cameraCounts.clear();
    countCameras(m_itemDocuments);
}

// The selection keeps only the photos still shown: a command on the
// selection never reaches a hidden one.
void MultiPhotoWindow::filterDidChange()
{
    m_tableView->endEditing();
    ItemList selected = selectedDocuments();
    showRowsOfFilter();
    selectItems(selected, true);
    checkDateChanged();
    countPhotosSoon();
    updateMenu();
}

QString MultiPhotoWindow::countsText() const
{
    int checked = 0;
    int shown = 0;
    int shownChecked = 0;
    for (const ItemRef& item : m_itemDocuments) {
        const bool on = item->isEdit() && item->hasChangeableDates();
        checked += on;
        if (isOfShownCamera(*item)) {
            ++shown;
            shownChecked += on;
        }
    }
    const int total = int(m_itemDocuments.size());
    if (!m_filterBar->camera())
        return tr("%1 of %n photo(s) checked, %2 unsaved", nullptr, total).arg(checked).arg(editedFileCount());
    return tr("%1 of %n photo(s) shown, %2 of them checked, %3 unsaved in the window", nullptr, total)
        .arg(shown)
        .arg(shownChecked)
        .arg(editedFileCount());
}

} // namespace chronoscribe
