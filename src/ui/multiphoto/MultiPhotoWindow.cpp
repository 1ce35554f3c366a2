#include "ui/multiphoto/MultiPhotoWindow.h"

#include "engines/ClockBatch.h"
#include "library/PhotoLoader.h"
#include "presentation/LocalizedFormat.h"
#include "saving/SaveFailureTexts.h"
#include "settings/AppSettings.h"
#include "ui/application/AppController.h"
#include "ui/application/AppNotifier.h"
#include "ui/application/DocumentController.h"
#include "ui/application/DocumentWindow.h"
#include "ui/application/MainMenu.h"
#include "ui/clock/ClockDialog.h"
#include "ui/multiphoto/ChangePanel.h"
#include "ui/multiphoto/LoadProgressBar.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/multiphoto/SaveController.h"
#include "ui/multiphoto/SkippedDatesAlert.h"
#include "ui/timeline/TimelineDock.h"

#include <QApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <unordered_set>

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

MultiPhotoWindow::MultiPhotoWindow() : m_engine(undoStack())
{
    auto* window = new DocumentWindow(this);
    setWindow(window);
    m_model = new PhotoTableModel(this);
    m_saver = std::make_unique<SaveController>(window);
    connect(m_saver.get(), &SaveController::saved, this, &MultiPhotoWindow::afterSaving);
    buildWidgets();
    connect(&m_engine, &MultiFileEngine::datesDidChange, this, [this] {
        sortTableView();
        updateEditedMark();
        emit AppNotifier::defaultCenter().imageFileDidEdit(selectedImageFile());
    });
    connect(&m_engine, &MultiFileEngine::itemDatesDidChange, this, [this](PhotoItem* item) {
        auto showChange = [this, item] {
            sortTableView();
            const int row = rowOfItem(item);
            if (row >= 0)
                selectItems({m_itemDocuments[size_t(row)]}, true);
            updateEditedMark();
            emit AppNotifier::defaultCenter().imageFileDidEdit(item->imageFile().get());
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
    connect(&AppNotifier::defaultCenter(), &AppNotifier::listSizeDidChange, this, &MultiPhotoWindow::listSizeDidChange);
    win->setMinimumSize(minimumWidth, minimumHeight);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(contentMargin, contentMargin, contentMargin, contentBottomMargin);
    m_panel = new ChangePanel(ChangePanel::Form::Window);
    connect(m_panel, &ChangePanel::actionModeChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::valuesChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::targetsChanged, this, &MultiPhotoWindow::checkDateChanged);
    connect(m_panel, &ChangePanel::applyRequested, this, &MultiPhotoWindow::applyToAllFiles);
    column->addWidget(m_panel);

    m_tableView = new PhotoTableView(m_model);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    connect(m_tableView, &PhotoTableView::columnShownChanged, this, &MultiPhotoWindow::saveTableLayout);
    column->addWidget(m_tableView, 1);

    m_pathLabel = new QLabel;
    m_pathLabel->setObjectName(QStringLiteral("pathLabel"));
    m_pathLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pathLabel->setMinimumWidth(1);
    column->addWidget(m_pathLabel);
    m_loadBar = new LoadProgressBar;
    m_loadBar->hide();
    connect(m_loadBar, &LoadProgressBar::cancelRequested, this, &MultiPhotoWindow::cancelLoading);
    column->addWidget(m_loadBar);
    win->setCentralWidget(content);
    // A large font needs more than the usual minimum: the panel is never squeezed.
    win->setMinimumSize(win->minimumSizeHint().expandedTo(QSize(minimumWidth, minimumHeight)));
    win->resize(win->size().expandedTo(win->minimumSize()));

    updateTableRowHeight();
    restoreTableLayout();
    resizeToShowColumns();
    QHeaderView* header = m_tableView->horizontalHeader();
    connect(header, &QHeaderView::sectionClicked, this, &MultiPhotoWindow::sortByColumn);
    connect(header, &QHeaderView::sectionResized, this, &MultiPhotoWindow::saveTableLayout);
    connect(header, &QHeaderView::sectionMoved, this, &MultiPhotoWindow::saveTableLayout);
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
// fitted by the window manager, as any other.
void MultiPhotoWindow::resizeToShowColumns()
{
    window()->resize(std::max(defaultWidth, m_tableView->fullWidth() + 2 * contentMargin), defaultHeight);
}

void MultiPhotoWindow::showContextMenu(const QPoint& point)
{
    m_clickedRow = m_tableView->rowAt(point.y());
    QMenu menu;
    bool clicked = false;
    documentsByRightClick(&clicked);
    QAction* restore = menu.addAction(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
    const ItemList targets = documentsByRightClick(nullptr);
    restore->setEnabled(
        std::any_of(targets.begin(), targets.end(), [](const ItemRef& item) { return item->isEdited(); }));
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
    sortTableView();
    checkDateChanged();
}

void MultiPhotoWindow::loadPhotos(const QStringList& photos)
{
    m_loader = std::make_unique<PhotoLoader>();
    connect(m_loader.get(), &PhotoLoader::itemsRead, this, &MultiPhotoWindow::addLoadedItems);
    connect(m_loader.get(), &PhotoLoader::progressed, m_loadBar, &LoadProgressBar::setProgress);
    connect(m_loader.get(), &PhotoLoader::finished, this, &MultiPhotoWindow::loadingDidFinish);
    m_loadBar->setProgress(0, int(photos.size()));
    m_loadBar->show();
    validateApplyButton();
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
    keepSelectionAcross(
        [&] {
            const size_t first = m_itemDocuments.size();
            m_model->appendRows(int(items.size()),
                                [&] { m_itemDocuments.insert(m_itemDocuments.end(), items.begin(), items.end()); });
            emit m_model->layoutAboutToBeChanged();
            const ItemList listed(m_itemDocuments.begin(), m_itemDocuments.begin() + std::ptrdiff_t(first));
            m_itemDocuments = m_sortOrder.merged(listed, items);
            m_engine.setItems(m_itemDocuments);
            emit m_model->layoutChanged();
        },
        false);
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
    for (const QModelIndex& index : rows) {
        if (index.row() < int(m_itemDocuments.size()))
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
                       [](const ItemRef& item) { return item->isEdit(); });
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

// ---- the panel

ActionMode MultiPhotoWindow::actionMode() const
{
    return m_panel->actionMode();
}

void MultiPhotoWindow::changeActionMode(ActionMode mode)
{
    m_panel->setActionMode(mode);
}

void MultiPhotoWindow::checkDateChanged()
{
    m_applyState = m_engine.checkDateChanged(m_panel->actionMode(), m_panel->values(), m_panel->targetMask(),
                                             !m_panel->anyFieldEmpty());
    if (m_applyState.beep)
        QApplication::beep();
    validateApplyButton();
}

void MultiPhotoWindow::validateApplyButton()
{
    ApplyState state = m_applyState;
    if (isLoading())
        state.applyEnabled = false;
    m_panel->setApplyState(state);
}

bool MultiPhotoWindow::changesLocked() const
{
    return isSaving() || isLoading();
}

void MultiPhotoWindow::applyToAllFiles()
{
    if (changesLocked())
        return;
    m_tableView->endEditing();
    m_panel->finishEditing();
    if (!m_applyState.applyEnabled)
        return;
    std::vector<ItemDate> skipped;
    const ActionMode mode = m_panel->actionMode();
    const bool changed = m_engine.applyToAllFiles(mode, m_panel->values(), m_panel->targetMask(), &skipped);
    if (changed && mode != ActionMode::SetTime) {
        m_panel->clearFields();
        checkDateChanged();
    }
    if (!skipped.empty())
        SkippedDatesAlert::show(window(), skipped);
    m_panel->focusFirstField();
}

// A shift never moves a text that is no real date; the user is told which
// were left, so that none is taken for shifted.
// ---- the table

void MultiPhotoWindow::setEditTarget(int row, bool on)
{
    if (changesLocked() || row < 0 || row >= int(m_itemDocuments.size()))
        return;
    const ItemRef& item = m_itemDocuments[size_t(row)];
    if (!item->hasChangeableDates())
        return;
    item->setEdit(on);
    m_model->reloadRow(row);
    sortTableView();
}

void MultiPhotoWindow::setEditStateOfFiles(bool on, FileScope scope)
{
    if (changesLocked())
        return;
    const ItemList items = scope == FileScope::Selected ? selectedDocuments() : m_itemDocuments;
    for (const ItemRef& item : items)
        item->setEdit(on && item->hasChangeableDates());
    m_model->reloadAll();
    sortTableView();
}

void MultiPhotoWindow::toggleEditStateOfSelection()
{
    const ItemList selected = selectedDocuments();
    const bool allOn = std::all_of(selected.begin(), selected.end(),
                                   [](const ItemRef& item) { return item->isEdit() || !item->hasChangeableDates(); });
    setEditStateOfFiles(!allOn, FileScope::Selected);
}

void MultiPhotoWindow::checkFromSelection(bool sameCamera)
{
    if (changesLocked())
        return;
    if (sameCamera)
        ClockBatch::checkSameCamera(m_itemDocuments, selectedDocuments());
    else
        ClockBatch::checkOnly(m_itemDocuments, selectedDocuments());
    m_model->reloadAll();
    sortTableView();
}

ClockDialog* MultiPhotoWindow::clockDialog() const
{
    return qobject_cast<ClockDialog*>(m_clockDialog.data());
}

void MultiPhotoWindow::showClockDialog(MenuCommand command)
{
    if (changesLocked() || m_clockDialog)
        return;
    m_tableView->endEditing();
    ClockDialog* dialog = ClockDialog::forCommand(command, window(), m_engine, m_panel->targetMask(),
                                                  m_engine.editTargetDocuments(), selectedDocument());
    if (!dialog)
        return;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        if (!changesLocked() && !dialog->change().isEmpty())
            m_engine.applyBatchChange(dialog->change());
        if (!dialog->change().skipped.empty())
            SkippedDatesAlert::show(window(), dialog->change().skipped);
    });
    m_clockDialog = dialog;
    dialog->open();
}

void MultiPhotoWindow::typedDateInCell(int row, int date, const QVariant& typed, bool shiftHeld)
{
    if (row < 0 || row >= int(m_itemDocuments.size()))
        return;
    const ItemRef item = m_itemDocuments[size_t(row)];
    if (changesLocked()) {
        m_model->reloadRow(row);
        return;
    }
    const auto result = m_engine.changeTypedDate(item, date, typed, shiftHeld);
    if (result == TypedDateResult::Rejected) {
        QApplication::beep();
        m_model->reloadRow(row);
    }
}

MultiPhotoWindow::ItemList MultiPhotoWindow::documentsByRightClick(bool* clicked) const
{
    const bool outside = m_clickedRow >= 0 && m_clickedRow < int(m_itemDocuments.size())
        && !m_tableView->selectionModel()->isRowSelected(m_clickedRow, {});
    if (clicked)
        *clicked = outside;
    if (outside)
        return {m_itemDocuments[size_t(m_clickedRow)]};
    return selectedDocuments();
}

void MultiPhotoWindow::restoreSelectedFiles()
{
    if (changesLocked())
        return;
    m_tableView->endEditing();
    const ItemList items = documentsByRightClick(nullptr);
    if (!items.empty())
        m_engine.restoreDocuments(items);
}

void MultiPhotoWindow::restoreAllFiles()
{
    if (changesLocked())
        return;
    m_tableView->endEditing();
    if (!m_itemDocuments.empty())
        m_engine.restoreDocuments(m_itemDocuments);
}

void MultiPhotoWindow::sortByColumn(int column)
{
    const SortDescriptor& descriptor = column == Model::Thumbnail ? m_sortOrder.front()
                                                                  : m_sortOrder.clickColumn(column);
    m_tableView->horizontalHeader()->setSortIndicator(descriptor.column,
                                                      descriptor.ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    // The thumbnail column has no order; the header keeps showing the current one.
    if (column == Model::Thumbnail)
        return;
    sortTableView();
    updatePathField();
    saveTableLayout();
}

void MultiPhotoWindow::sortTableView()
{
    keepSelectionAcross(
        [this] {
            emit m_model->layoutAboutToBeChanged();
            m_sortOrder.sort(m_itemDocuments);
            m_engine.setItems(m_itemDocuments);
            emit m_model->layoutChanged();
            m_model->reloadAll();
        },
        true);
}

void MultiPhotoWindow::keepSelectionAcross(const std::function<void()>& change, bool scroll)
{
    const ItemList selected = m_tableView->selectionModel() ? selectedDocuments() : ItemList();
    const int currentRow = m_tableView->currentIndex().row();
    const ItemRef current = currentRow >= 0 && currentRow < int(m_itemDocuments.size())
        ? m_itemDocuments[size_t(currentRow)]
        : nullptr;
    change();
    if (current)
        m_tableView->selectionModel()->setCurrentIndex(m_model->index(rowOfItem(current.get()), Model::FileName),
                                                       QItemSelectionModel::NoUpdate);
    if (!selected.empty() || m_tableView->selectionModel()->hasSelection())
        selectItems(selected, scroll);
}

// The rows are found in one pass over the list, and each run of adjacent
// rows becomes one range: each range holds persistent indexes that the
// model keeps up to date, and a hundred thousand rows selected one range
// each would take minutes to select, sort and ask for.
void MultiPhotoWindow::selectItems(const ItemList& items, bool scroll)
{
    std::unordered_set<const PhotoItem*> wanted;
    wanted.reserve(items.size());
    for (const ItemRef& item : items)
        wanted.insert(item.get());
    QItemSelection selection;
    int runStart = -1;
    const auto endRun = [&](int end) {
        if (runStart >= 0)
            selection.append(
                QItemSelectionRange(m_model->index(runStart, 0), m_model->index(end - 1, Model::ColumnCount - 1)));
        runStart = -1;
    };
    const PhotoItem* first = items.empty() ? nullptr : items.front().get();
    int firstRow = -1;
    for (int row = 0; row < int(m_itemDocuments.size()); ++row) {
        const PhotoItem* item = m_itemDocuments[size_t(row)].get();
        if (!wanted.count(item)) {
            endRun(row);
            continue;
        }
        if (runStart < 0)
            runStart = row;
        if (item == first)
            firstRow = row;
    }
    endRun(int(m_itemDocuments.size()));
    m_tableView->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (scroll && firstRow >= 0)
        m_tableView->scrollTo(m_model->index(firstRow, Model::FileName));
}

void MultiPhotoWindow::updateTableRowHeight()
{
    m_tableView->setListSize(AppSettings::standardUserDefaults().integerForKey(TableRowHeightKey));
}

void MultiPhotoWindow::listSizeDidChange()
{
    updateTableRowHeight();
    const ItemList selected = selectedDocuments();
    if (!selected.empty())
        m_tableView->scrollTo(m_model->index(rowOfItem(selected.front().get()), Model::FileName));
}

void MultiPhotoWindow::saveTableLayout()
{
    AppSettings::standardUserDefaults().setObject(m_tableView->horizontalHeader()->saveState(), TableLayoutKey);
}

void MultiPhotoWindow::restoreTableLayout()
{
    const QByteArray state = AppSettings::standardUserDefaults().objectForKey(TableLayoutKey).toByteArray();
    QHeaderView* header = m_tableView->horizontalHeader();
    if (state.isEmpty() || !header->restoreState(state))
        return;
    // The thumbnail column follows the list size, not the stored width.
    updateTableRowHeight();
    const int column = header->sortIndicatorSection();
    if (column <= Model::Thumbnail || column >= Model::ColumnCount)
        return;
    m_sortOrder.putFirst(column, header->sortIndicatorOrder() == Qt::AscendingOrder);
}

void MultiPhotoWindow::tableViewSelectionDidChange()
{
    updatePathField();
    updateFilePathAndWindowTitle();
    if (window()->isMainWindow())
        emit AppNotifier::defaultCenter().imageFileDidChange(selectedImageFile());
    if (auto* menu = window()->findChild<MainMenu*>())
        menu->validate();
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

void MultiPhotoWindow::updateEditedMark()
{
    window()->setWindowModified(hasEditedFileSelected());
    if (auto* menu = window()->findChild<MainMenu*>())
        menu->validate();
}

// ---- menus

bool MultiPhotoWindow::validateMenuItem(QAction* item)
{
    const auto command = MenuCommand(item->property("chsCommand").toInt());
    if (isSaving())
        return false;
    // While photos are read the list can be looked through, sorted and
    // selected, but no date or edit mark changes.
    if (isLoading()) {
        switch (command) {
        case MenuCommand::SelectAll:
        case MenuCommand::ChangeListSize:
            break;
        case MenuCommand::SaveDocument:
        case MenuCommand::SaveAllDocuments:
        case MenuCommand::SaveDocumentAs:
        case MenuCommand::SetEditStateOnAllFiles:
        case MenuCommand::SetEditStateOffAllFiles:
        case MenuCommand::SetEditStateOnSelectedFiles:
        case MenuCommand::SetEditStateOffSelectedFiles:
        case MenuCommand::RestoreSelectedFiles:
        case MenuCommand::RestoreAllFiles:
        case MenuCommand::CheckOnlySelectedFiles:
        case MenuCommand::CheckSameCameraFiles:
        case MenuCommand::SynchroniseWithReference:
        case MenuCommand::ChangeTimeZone:
        case MenuCommand::SynchroniseWithGps:
        case MenuCommand::Undo:
        case MenuCommand::Redo:
            return false;
        default:
            break;
        }
    }
    switch (command) {
    case MenuCommand::SaveDocument:
        return hasEditedFileSelected();
    case MenuCommand::SaveAllDocuments:
        return hasEditedFile();
    case MenuCommand::SaveDocumentAs:
        return false;
    case MenuCommand::SetEditStateOnAllFiles:
    case MenuCommand::SetEditStateOffAllFiles:
        return true;
    case MenuCommand::SetEditStateOnSelectedFiles:
    case MenuCommand::SetEditStateOffSelectedFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::RestoreSelectedFiles: {
        bool clicked = false;
        const ItemList targets = documentsByRightClick(&clicked);
        item->setText(clicked ? tr("Restore Clicked File") : tr("Restore Selected Files"));
        return std::any_of(targets.begin(), targets.end(), [](const ItemRef& i) { return i->isEdited(); });
    }
    case MenuCommand::RestoreAllFiles:
        return hasEditedFile();
    case MenuCommand::CheckOnlySelectedFiles:
    case MenuCommand::CheckSameCameraFiles:
        return m_tableView->selectionModel()->hasSelection();
    case MenuCommand::SynchroniseWithReference:
        return selectedDocument() && hasEditTarget();
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        return hasEditTarget();
    case MenuCommand::SelectAll:
        return !m_itemDocuments.empty();
    case MenuCommand::ChangeListSize:
        item->setChecked(item->property("chsTag").toInt()
                         == AppSettings::standardUserDefaults().integerForKey(TableRowHeightKey));
        return true;
    default:
        return Document::validateMenuItem(item);
    }
}

void MultiPhotoWindow::performCommand(MenuCommand command, QAction* item)
{
    // The save thread reads the items' dates until it ends; an undo or an
    // edit meanwhile would change what it writes.
    if (changesLocked() && (command == MenuCommand::Undo || command == MenuCommand::Redo))
        return;
    switch (command) {
    case MenuCommand::SaveAllDocuments:
        saveFileAll({.all = true});
        break;
    case MenuCommand::SetEditStateOnAllFiles:
        setEditStateOfFiles(true, FileScope::All);
        break;
    case MenuCommand::SetEditStateOffAllFiles:
        setEditStateOfFiles(false, FileScope::All);
        break;
    case MenuCommand::SetEditStateOnSelectedFiles:
        setEditStateOfFiles(true, FileScope::Selected);
        break;
    case MenuCommand::SetEditStateOffSelectedFiles:
        setEditStateOfFiles(false, FileScope::Selected);
        break;
    case MenuCommand::RestoreSelectedFiles:
        restoreSelectedFiles();
        break;
    case MenuCommand::RestoreAllFiles:
        restoreAllFiles();
        break;
    case MenuCommand::CheckOnlySelectedFiles:
        checkFromSelection(false);
        break;
    case MenuCommand::CheckSameCameraFiles:
        checkFromSelection(true);
        break;
    case MenuCommand::SynchroniseWithReference:
    case MenuCommand::ChangeTimeZone:
    case MenuCommand::SynchroniseWithGps:
        showClockDialog(command);
        break;
    case MenuCommand::SelectAll:
        m_tableView->selectAll();
        break;
    case MenuCommand::ChangeListSize:
        AppController::sharedDelegate().changeListSize(item ? item->property("chsTag").toInt() : 2);
        break;
    default:
        Document::performCommand(command, item);
        break;
    }
}

std::optional<DateStrings> MultiPhotoWindow::datesToCopy() const
{
    const ItemRef item = selectedDocument();
    if (!item)
        return std::nullopt;
    return item->dateStrings();
}

bool MultiPhotoWindow::canPasteDates() const
{
    return !isLoading() && m_tableView->selectionModel()->hasSelection();
}

PasteResult MultiPhotoWindow::pasteDates(const DateFields& fields)
{
    m_tableView->endEditing();
    return m_engine.pasteDates(selectedDocuments(), fields, m_panel->targetMask());
}

// ---- saving

bool MultiPhotoWindow::isSaving() const
{
    return m_saver->isSaving();
}

QThread* MultiPhotoWindow::saveThread() const
{
    return m_saver->saveThread();
}

bool MultiPhotoWindow::saveFileAll(const SaveOptions& options)
{
    if (changesLocked())
        return false;
    m_tableView->endEditing();
    const ItemList items = m_engine.itemsToSave(options.all, selectedDocuments());
    m_saveOptions = options;
    if (items.empty()) {
        if (options.closeAfterSave)
            afterSaving(0, {});
        return true;
    }
    m_saver->save(items);
    return true;
}

void MultiPhotoWindow::commitEditing()
{
    m_tableView->endEditing();
}

void MultiPhotoWindow::afterSaving(int count, const QList<SaveFailure>& failures)
{
    const bool close = m_saveOptions.closeAfterSave;
    const bool quit = m_saveOptions.quitAfterSave;
    // The engine's end of the save (datesDidChange) sorts the list once and
    // redraws it, with the read-only marks found anew.
    m_model->refreshReadOnly();
    m_engine.afterSaving();
    if (!failures.isEmpty())
        m_saver->showFailures(count, failures);
    updateFilePathAndWindowTitle();
    emit didFinishSaving(count, int(failures.size()));
    DocumentController& controller = DocumentController::sharedDocumentController();
    // A window whose photos could not all be saved stays open and stops the
    // quit: closing it would throw away the dates that were not written.
    if (SaveFailureTexts::notSavedCount(failures) > 0 && (close || quit)) {
        setWillCloseDocument(false);
        if (quit)
            controller.reviewChangesAndQuitEnumeration(false);
        return;
    }
    if (close) {
        if (askToSaveAndQuitAppSheet())
            setWillCloseDocument(true);
        else
            this->close();
    }
    if (quit)
        controller.reviewChangesAndQuitEnumeration(true);
    if (!close && !quit)
        emit AppNotifier::defaultCenter().imageFileDidSave(selectedImageFile());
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
