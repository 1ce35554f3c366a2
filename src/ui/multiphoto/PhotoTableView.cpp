#include "ui/multiphoto/PhotoTableView.h"

#include "ui/multiphoto/PhotoItemDelegate.h"
#include "ui/multiphoto/PhotoTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

namespace chronoscribe {

namespace {
using Model = PhotoTableModel;

constexpr int smallRowHeight = 18;
constexpr int mediumRowHeight = 48;
constexpr int largeRowHeight = 78;
// The thumbnail column is never narrower than a medium row is high.
constexpr int minimumThumbnailWidth = mediumRowHeight;
constexpr int minimumFileNameWidth = 60;
constexpr int fileNameWidth = 240;
constexpr int cameraWidth = 160;
constexpr int minimumNarrowColumnWidth = 44;
// Room beside a column's widest text for the sort indicator and the margins.
constexpr int columnPadding = 24;

int rowHeightForListSize(qint64 size)
{
    return size == 3 ? largeRowHeight : size == 2 ? mediumRowHeight : smallRowHeight;
}
}

PhotoTableView::PhotoTableView(PhotoTableModel* model, QWidget* parent) : QTableView(parent)
{
    setModel(model);
    setItemDelegate(new PhotoItemDelegate(model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setShowGrid(false);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Tab leaves the table for the panel, as in any form; the arrows move
    // within it.
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideMiddle);
    setContextMenuPolicy(Qt::CustomContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(true);
    header->setSortIndicator(Model::FileName, Qt::AscendingOrder);
    // The narrow columns are as wide as their titles, whatever the language.
    for (int c : {int(Model::Edit), int(Model::Edited)}) {
        const QString title = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        header->resizeSection(
            c, std::max(minimumNarrowColumnWidth, header->fontMetrics().horizontalAdvance(title) + columnPadding));
    }
    header->resizeSection(Model::FileName, fileNameWidth);
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("0000:00:00 00:00:00")) + columnPadding;
    for (int c = Model::DateTimeOriginal; c <= Model::DateTime; ++c)
        header->resizeSection(c, dateWidth);
    // As wide as a long name cameras write, maker and model, in this font.
    header->resizeSection(Model::Camera, std::max(cameraWidth, fontMetrics().horizontalAdvance(QStringLiteral(
                                                                   "NIKON CORPORATION NIKON D700"))
                                                                   + columnPadding));
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this, &PhotoTableView::showHeaderMenu);
}

// Any column but the file name can be hidden from the header's menu; the
// header's saved state keeps the choice.
void PhotoTableView::showHeaderMenu(const QPoint& point)
{
    QHeaderView* header = horizontalHeader();
    QMenu menu;
    for (int c = Model::Edit; c < Model::ColumnCount; ++c) {
        if (c == Model::FileName)
            continue;
        QAction* shown = menu.addAction(model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        shown->setCheckable(true);
        shown->setChecked(!header->isSectionHidden(c));
        connect(shown, &QAction::toggled, this, [this, header, c](bool on) {
            header->setSectionHidden(c, !on);
            emit columnShownChanged();
        });
    }
    menu.exec(header->mapToGlobal(point));
}

void PhotoTableView::setListSize(qint64 size)
{
    const int height = rowHeightForListSize(size);
    verticalHeader()->setMinimumSectionSize(std::min(height, smallRowHeight));
    verticalHeader()->setDefaultSectionSize(height);
    QHeaderView* header = horizontalHeader();
    const int width = std::max(minimumThumbnailWidth, height);
    const int old = header->sectionSize(Model::Thumbnail);
    header->resizeSection(Model::Thumbnail, width);
    header->resizeSection(Model::FileName,
                          std::max(minimumFileNameWidth, header->sectionSize(Model::FileName) - (width - old)));
    viewport()->update();
}

void PhotoTableView::endEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        editor = QApplication::focusWidget();
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

int PhotoTableView::fullWidth() const
{
    const QHeaderView* header = horizontalHeader();
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < header->count(); ++c) {
        if (!header->isSectionHidden(c))
            width += header->sectionSize(c);
    }
    return width;
}

std::pair<int, int> PhotoTableView::visibleRows() const
{
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model() ? model()->rowCount() - 1 : -1;
    return {first, last};
}

void PhotoTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    // The thumbnail's own column, wherever the user has moved it.
    if (columnAt(point.x()) == PhotoTableModel::Thumbnail && rowAt(point.y()) >= 0)
        emit showImageWindow();
    QTableView::mouseDoubleClickEvent(event);
}

void PhotoTableView::keyPressEvent(QKeyEvent* event)
{
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool rowKey = currentIndex().isValid() && state() != EditingState;
    if (plain && rowKey && event->key() == Qt::Key_Space) {
        emit toggleEditMarks();
        return;
    }
    if (plain && rowKey && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        emit showImageWindow();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Typing in a column of pictures and marks finds a photo by its name.
void PhotoTableView::keyboardSearch(const QString& search)
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() < PhotoTableModel::FileName)
        selectionModel()->setCurrentIndex(current.siblingAtColumn(PhotoTableModel::FileName),
                                          QItemSelectionModel::NoUpdate);
    QTableView::keyboardSearch(search);
}

// The rows are the items: Home and End go to the first and last row with or
// without Ctrl, not to the first and last column of the row.
QModelIndex PhotoTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    if ((action == MoveHome || action == MoveEnd) && model()->rowCount() > 0) {
        const int column = currentIndex().isValid() ? currentIndex().column() : int(Model::FileName);
        return model()->index(action == MoveHome ? 0 : model()->rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void PhotoTableView::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    if (dy != 0) {
        const auto [first, last] = visibleRows();
        emit visibleRowsChanged(first, last);
    }
}

void PhotoTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    const auto [first, last] = visibleRows();
    emit visibleRowsChanged(first, last);
}

} // namespace chronoscribe
