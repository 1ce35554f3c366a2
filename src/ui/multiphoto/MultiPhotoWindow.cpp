#include "ui/multiphoto/MultiPhotoWindow.h"

#include "engines/UndoStack.h"
#include "library/PhotoLoader.h"
#include "presentation/LocalizedFormat.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/OnScreenKeeper.h"
#include "ui/multiphoto/CameraFilterBar.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/LoadProgressBar.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/multiphoto/SaveController.h"
#include "ui/placement/WindowPlacement.h"
#include "ui/timeline/TimelineDock.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;

constexpr int defaultWidth = 980;
constexpr int defaultHeight = 680;
constexpr int minimumPathWidth = 100;
constexpr int contentMargin = 10;
constexpr int contentBottomMargin = 6;

}

int MultiPhotoWindow::showDelayMilliseconds = 200;

MultiPhotoWindow::MultiPhotoWindow(AppController& app) : Document(app), m_engine(undoStack())
{
    m_engine.setLocalMovieTimes(AppSettings().localMovieTimes());
    auto* window = new DocumentWindow(this);
    setWindow(window);
    m_model = new PhotoTableModel(this);
    m_saver = std::make_unique<SaveController>(window);
    connect(m_saver.get(), &SaveController::saved, this, &MultiPhotoWindow::afterSaving);
    buildWidgets();
    connect(&m_engine, &MultiFileEngine::datesDidChange, this, [this] {
        sortTableView();
        updateEditedMark();
        emit photoEdited(selectedImageFile());
    });
    connect(&m_engine, &MultiFileEngine::itemDatesDidChange, this, [this](PhotoItem* item) {
        auto showChange = [this, item] {
            sortTableView();
            const int row = rowOfItem(item);
            if (row >= 0)
                selectItems({m_itemDocuments[size_t(row)]}, true);
            updateEditedMark();
            emit photoEdited(item->imageFile().get());
        };
        // A date typed into a cell arrives while the view still holds the
        // cell's editor: moving the current row now would make the view close
        // that editor itself, under the delegate that is closing it.
        if (m_tableView->isEditing())
            QMetaObject::invokeMethod(this, showChange, Qt::QueuedConnection);
        else
            showChange();
    });
}

MultiPhotoWindow::~MultiPhotoWindow()
{
    // The engine clears the undo stack as it goes, after the panel has gone.
    disconnect(undoStack(), nullptr, this, nullptr);
    m_loader.reset();
    m_saver.reset();
    m_model->stopThumbnails();
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
}

// ---- set-up

void MultiPhotoWindow::buildWidgets()
{
    DocumentWindow* win = window();
    connect(&app(), &AppController::listSizeChanged, this, &MultiPhotoWindow::listSizeDidChange);
    // The usual minimum, on a screen that holds it: a large font (which
    // scales the whole window) can leave a screen smaller than 705 x 480.
    const QSize usualMinimum = OnScreenKeeper::fittedSize(
        QSize(minimumWidth, minimumHeight), {}, win->screen()->availableGeometry(), OnScreenKeeper::frameExtra(win));
    win->setMinimumSize(usualMinimum);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(contentMargin, contentMargin, contentMargin, contentBottomMargin);
    m_panel = new ChangePanel(ChangePanel::Form::Window);
    connect(m_panel, &ChangePanel::actionModeChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::valuesChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::targetsChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::applyRequested, this, &MultiPhotoWindow::applyToAllFiles);
    column->addWidget(m_panel);
    m_filterBar = new CameraFilterBar;
    connect(m_filterBar, &CameraFilterBar::cameraChanged, this, &MultiPhotoWindow::filterDidChange);
    column->addWidget(m_filterBar);
    m_engine.setTargetScope([this](const PhotoItem& item) { return isOfShownCamera(item); });
    // A date set for a photo that lacks it is added when the window saves.
    m_engine.setGivesMissingDates(true);
    connect(undoStack(), &QUndoStack::indexChanged, this, &MultiPhotoWindow::showLastApplied);

    m_tableView = new PhotoTableView(m_model);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    connect(m_tableView, &PhotoTableView::columnShownChanged, this, &MultiPhotoWindow::saveTableLayout);
    column->addWidget(m_tableView, 1);

    m_pathLabel = new QLabel;
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pathLabel->setMinimumWidth(1);
    column->addWidget(m_pathLabel);
    m_countsLabel = new QLabel;
    m_countsLabel->setObjectName(QStringLiteral("countsLabel"));
    column->addWidget(m_countsLabel);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, [this] { countPhotosSoon(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { countPhotosSoon(); });
    // A thumbnail made changes no count: counting every photo for each one
    // would make the thumbnails of a long list cost its length squared.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles != QList<int>{Qt::DecorationRole})
                    countPhotosSoon();
            });
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { countPhotosSoon(); });
    m_loadBar = new LoadProgressBar;
    m_loadBar->hide();
    connect(m_loadBar, &LoadProgressBar::cancelRequested, this, &MultiPhotoWindow::cancelLoading);
    column->addWidget(m_loadBar);
    win->setCentralWidget(content);
    // A large font needs more than the usual minimum: the panel is never squeezed.
    win->setMinimumSize(win->minimumSizeHint().expandedTo(usualMinimum));
    win->resize(win->size().expandedTo(win->minimumSize()));

    updateTableRowHeight();
    restoreTableLayout();
    resizeToShowColumns();
    restoreWindowSize();
    QHeaderView* header = m_tableView->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &MultiPhotoWindow::sortByColumn);
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MultiPhotoWindow::tableViewSelectionDidChange);
    connect(m_tableView, &PhotoTableView::visibleRowsChanged, m_model, &PhotoTableModel::keepThumbnailRequestsForRows);
    connect(m_tableView, &PhotoTableView::showImageWindow, this, &Document::showImageWindow);
    connect(m_tableView, &PhotoTableView::toggleEditMarks, this, &MultiPhotoWindow::toggleEditStateOfSelection);
    connect(m_tableView, &QWidget::customContextMenuRequested, this, &MultiPhotoWindow::showContextMenu);
    TimelineDock::install(*this);
    validateApplyButton();
}

// Wide enough for every column shown; a window wider than its screen is
// fitted to it when shown, as any other.
void MultiPhotoWindow::resizeToShowColumns()
{
    window()->resize(std::max(defaultWidth, m_tableView->fullWidth() + 2 * contentMargin), defaultHeight);
}

void MultiPhotoWindow::showContextMenu(const QPoint& point)
{
    m_clickedRow = m_tableView->rowAt(point.y());
    QMenu menu;
    QAction* restore = menu.addAction(revertText());
    restore->setEnabled(canRevertSelection());
    connect(restore, &QAction::triggered, this, &MultiPhotoWindow::restoreSelectedFiles);
    menu.exec(m_tableView->viewport()->mapToGlobal(point));
    m_clickedRow = -1;
}

void MultiPhotoWindow::setImageFiles(const ImageFiles& imageFiles)
{
    ItemList items;
    items.reserve(imageFiles.size());
    for (const auto& photo : imageFiles)
        items.push_back(std::make_shared<PhotoItem>(photo));
    setItemDocuments(std::move(items));
}

void MultiPhotoWindow::setItemDocuments(ItemList items)
{
    for (const ItemRef& item : items)
        item->imageFile()->setOwnerDocument(this);
    m_model->resetRows([&] { m_itemDocuments = std::move(items); });
    recountCameras();
    sortTableView();
    checkDateChanged();
}

// ---- queries

QStringList MultiPhotoWindow::filePaths() const
{
    QStringList paths;
    paths.reserve(qsizetype(m_itemDocuments.size()));
    for (const ItemRef& item : m_itemDocuments)
        paths << item->filePath();
    return paths;
}

ImageFile* MultiPhotoWindow::selectedImageFile() const
{
    const ItemRef item = selectedDocument();
    return item ? item->imageFile().get() : nullptr;
}

std::optional<PhotoSelection::Pending> MultiPhotoWindow::pendingOf(const ImageFile& file) const
{
    for (const ItemRef& item : m_itemDocuments) {
        if (item->imageFile().get() == &file)
            return Pending{item->dateStrings(), item->twinMoves()};
    }
    return std::nullopt;
}

MultiPhotoWindow::ItemRef MultiPhotoWindow::selectedDocument() const
{
    const ItemList selected = selectedDocuments();
    return selected.empty() ? nullptr : selected.front();
}

MultiPhotoWindow::ItemList MultiPhotoWindow::selectedDocuments() const
{
    ItemList selected;
    QModelIndexList rows = m_tableView->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // A selection may span hidden rows (Select All does): they are not the user's choice.
    const bool filtered = isFiltered();
    for (const QModelIndex& index : rows) {
        if (index.row() < int(m_itemDocuments.size())
            && (!filtered || isShown(*m_itemDocuments[size_t(index.row())])))
            selected.push_back(m_itemDocuments[size_t(index.row())]);
    }
    return selected;
}

bool MultiPhotoWindow::hasEditedFile() const
{
    return m_engine.hasEditedFile();
}

// The engine's edit targets, without listing them: the menus ask on every change.
bool MultiPhotoWindow::hasEditTarget() const
{
    return std::any_of(m_itemDocuments.begin(), m_itemDocuments.end(),
                       [this](const ItemRef& item) { return m_engine.isEditTarget(*item); });
}

bool MultiPhotoWindow::hasEditedFileSelected() const
{
    const ItemList selected = selectedDocuments();
    return std::any_of(selected.begin(), selected.end(), [](const ItemRef& item) { return item->isEdited(); });
}

unsigned MultiPhotoWindow::editedFileCount() const
{
    return unsigned(m_engine.editedFileCount());
}

int MultiPhotoWindow::rowOfItem(const PhotoItem* item) const
{
    for (size_t row = 0; row < m_itemDocuments.size(); ++row) {
        if (m_itemDocuments[row].get() == item)
            return int(row);
    }
    return -1;
}

void MultiPhotoWindow::closeAlertTitle(QString* title, QString* message) const
{
    const auto edited = std::find_if(m_itemDocuments.begin(), m_itemDocuments.end(),
                                     [](const ItemRef& item) { return item->isEdited(); });
    unsavedChangesTexts(editedFileCount(), edited == m_itemDocuments.end() ? QString() : (*edited)->filePath(), title,
                        message);
}

void MultiPhotoWindow::tableViewSelectionDidChange()
{
    updatePathField();
    updateFilePathAndWindowTitle();
    if (window()->isMainWindow())
        emit followedPhotoChanged(selectedImageFile());
    updateMenu();
}

void MultiPhotoWindow::updatePathField()
{
    const ItemRef item = selectedDocument();
    const QString path = item ? item->filePath() : QString();
    m_pathLabel->setToolTip(path);
    m_pathLabel->setText(
        m_pathLabel->fontMetrics().elidedText(path, Qt::ElideMiddle, std::max(minimumPathWidth, m_pathLabel->width())));
}

void MultiPhotoWindow::updateFilePathAndWindowTitle()
{
    ItemRef reference = selectedDocument();
    if (!reference && !m_itemDocuments.empty())
        reference = m_itemDocuments.front();
    if (reference) {
        const QString name = titleName(reference->filePath(), m_model->isReadOnly(rowOfItem(reference.get())));
        QString title = name;
        if (m_itemDocuments.size() >= 2)
            title = LocalizedFormat("chronoscribe::MultiPhotoWindow", "LocalST_ImagesWindowTitle", "%1 (%n photo(s))",
                                    int(m_itemDocuments.size()))
                        .arg(name);
        window()->setWindowFilePath(reference->filePath());
        window()->setWindowTitle(title + QStringLiteral("[*]"));
    }
    updateEditedMark();
}

// Rows change by the thousand (a shift, a save): one count for them all.
void MultiPhotoWindow::countPhotosSoon()
{
    if (std::exchange(m_countsPending, true))
        return;
    QTimer::singleShot(0, this, [this] {
        m_countsPending = false;
        m_countsLabel->setText(countsText());
        // A sort moves the rows under the hidden ones: they are hidden anew.
        if (isFiltered())
            showRowsOfFilter();
    });
}

void MultiPhotoWindow::updateEditedMark()
{
    // The mark is the window's: any unsaved photo, selected or not.
    window()->setWindowModified(hasEditedFile());
    countPhotosSoon();
    updateMenu();
}

// ---- window

void MultiPhotoWindow::windowDidBecomeMain()
{
    // Back from elsewhere, the user may have changed what may be written.
    m_model->refreshReadOnly();
    updateFilePathAndWindowTitle();
    updatePathField();
    Document::windowDidBecomeMain();
}

// Where the user left the last photo window, or the size an older version
// remembered; the screen bounds both when the window shows.
void MultiPhotoWindow::restoreWindowSize()
{
    AppSettings settings;
    const QSize size = settings.photoWindowSize();
    if (!settings.windowPlace(windowKind).isValid() && size.isValid() && !size.isEmpty())
        window()->resize(size.expandedTo(window()->minimumSize()));
    WindowPlacement::remember(window(), windowKind);
}

void MultiPhotoWindow::windowWillClose()
{
    // The workers stop and are waited for before the items go.
    if (isLoading()) {
        m_loader.reset();
        m_loadBar->hide();
        emit didFinishLoading({}, true);
    }
    for (const ItemRef& item : m_itemDocuments)
        item->imageFile()->setOwnerDocument(nullptr);
    m_model->stopThumbnails();
    Document::windowWillClose();
}

} // namespace chronoscribe
