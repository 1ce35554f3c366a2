#include "ui/multiphoto/MultiPhotoWindow.h"

#include "settings/AppSettings.h"
#include "ui/multiphoto/PhotoTableModel.h"
#include "ui/multiphoto/PhotoTableView.h"
#include "ui/placement/ColumnMemory.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <unordered_set>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;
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
    // The header would keep each hidden row by a persistent index across the
    // new order (0.9 s for 66,000 of 100,000 rows): they are shown during the
    // sort and hidden again after it, in a few milliseconds.
    const bool filtered = isFiltered();
    keepSelectionAcross(
        [this, filtered] {
            if (filtered)
                showRowsOfFilter(false);
            emit m_model->layoutAboutToBeChanged();
            m_sortOrder.sort(m_itemDocuments);
            m_engine.setItems(m_itemDocuments);
            emit m_model->layoutChanged();
            if (filtered)
                showRowsOfFilter();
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
    m_tableView->setListSize(AppSettings().listSize());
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
    if (auto* memory = m_tableView->horizontalHeader()->findChild<ColumnMemory*>())
        memory->save();
}

// The columns are remembered by the model's identifiers. The header's own
// saved state of older versions is read once, where no layout is stored yet:
// it names columns by their place, which a version that adds one changes.
void MultiPhotoWindow::restoreTableLayout()
{
    QHeaderView* header = m_tableView->horizontalHeader();
    AppSettings settings;
    if (const QByteArray state = settings.tableLayout(); !state.isEmpty()) {
        if (settings.columnLayout(windowKind).isEmpty() && header->restoreState(state))
            settings.setColumnLayout(windowKind, ColumnMemory::layoutOf(header, &Model::identifier));
        settings.remove(TableLayoutKey);
    }
    ColumnMemory::remember(header, windowKind, &Model::identifier);
    // The thumbnail column follows the list size, not the stored width.
    updateTableRowHeight();
    const int column = header->sortIndicatorSection();
    if (column <= Model::Thumbnail || column >= Model::ColumnCount)
        return;
    m_sortOrder.putFirst(column, header->sortIndicatorOrder() == Qt::AscendingOrder);
}

} // namespace chronoscribe
