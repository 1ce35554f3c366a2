#include "ui/multiphoto/MultiPhotoWindow.h"

#include "library/PhotoLoader.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/LoadProgressBar.h"
#include "ui/multiphoto/PhotoTableModel.h"

#include <QTimer>

namespace chronoscribe {

void MultiPhotoWindow::loadPhotos(const QStringList& photos)
{
    m_loader = std::make_unique<PhotoLoader>();
    connect(m_loader.get(), &PhotoLoader::itemsRead, this, &MultiPhotoWindow::addLoadedItems);
    connect(m_loader.get(), &PhotoLoader::progressed, m_loadBar, &LoadProgressBar::setProgress);
    connect(m_loader.get(), &PhotoLoader::finished, this, &MultiPhotoWindow::loadingDidFinish);
    m_loadBar->setProgress(0, int(photos.size()));
    m_loadBar->show();
    validateApplyButton();
    m_finishNotice.start();
    m_loader->start(photos);
    // Photos that all fail make no window; a slow first photo shows it empty.
    QTimer::singleShot(showDelayMilliseconds, this, [this] {
        if (isLoading())
            showWhileLoading();
    });
}

bool MultiPhotoWindow::isLoading() const
{
    return m_loader && m_loader->isRunning();
}

void MultiPhotoWindow::showWhileLoading()
{
    if (window()->isVisible() || isClosed())
        return;
    afterLoadMultipleFileDocs();
    emit didShowWhileLoading();
}

// A batch goes into the sorted list as one insertion and one rearrangement,
// each new photo placed by its sort keys: no photo already listed is
// compared with another again.
void MultiPhotoWindow::addLoadedItems(const ItemList& items)
{
    for (const ItemRef& item : items)
        item->imageFile()->setOwnerDocument(this);
    // Hidden rows are shown while the batch is merged in, as for a sort.
    const bool filtered = isFiltered();
    keepSelectionAcross(
        [&] {
            if (filtered)
                showRowsOfFilter(false);
            const size_t first = m_itemDocuments.size();
            m_model->appendRows(int(items.size()),
                                [&] { m_itemDocuments.insert(m_itemDocuments.end(), items.begin(), items.end()); });
            emit m_model->layoutAboutToBeChanged();
            const ItemList listed(m_itemDocuments.begin(), m_itemDocuments.begin() + std::ptrdiff_t(first));
            m_itemDocuments = m_sortOrder.merged(listed, items);
            m_engine.setItems(m_itemDocuments);
            emit m_model->layoutChanged();
            if (filtered)
                showRowsOfFilter();
        },
        false);
    countCameras(items);
    // The last batch leaves the title and the menus to the end of the loading.
    if (!isLoading())
        return;
    updateFilePathAndWindowTitle();
    showWhileLoading();
}

void MultiPhotoWindow::loadingDidFinish(const QList<OpenError>& errors, bool cancelled)
{
    m_loadBar->hide();
    checkDateChanged();
    m_model->reloadAll();
    updateFilePathAndWindowTitle();
    if (!cancelled)
        m_finishNotice.loaded(window(), qsizetype(m_itemDocuments.size()));
    emit didFinishLoading(errors, cancelled);
    // A loading over before its first batch shows the window only now, after
    // the end was told: the window is drawn once, with every photo.
    if (!cancelled && !m_itemDocuments.empty())
        showWhileLoading();
}

// Cancel closes the window: a window with part of what was asked for would
// pass for the whole of it.
void MultiPhotoWindow::cancelLoading()
{
    if (!isLoading())
        return;
    // The photos being read are waited for, which a large one makes felt.
    m_loadBar->showCancelled();
    m_loadBar->repaint();
    close();
}

void MultiPhotoWindow::afterLoadMultipleFileDocs()
{
    window()->show();
    window()->raise();
    window()->activateWindow();
    updateFilePathAndWindowTitle();
    m_panel->field(ChangePanel::Year)->setFocus();
}

} // namespace chronoscribe
