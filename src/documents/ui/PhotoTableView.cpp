/*
 * Commits an open cell edit on request, reports a double click on a thumbnail, and announces the
 * visible row range after vertical scrolls and resizes.
 */
#include "PhotoTableView.h"

#include "PhotoTableModel.h"

#include <QApplication>
#include <QMouseEvent>

namespace chronoscribe {

PhotoTableView::PhotoTableView(QWidget* parent) : QTableView(parent)
{
}

void PhotoTableView::endEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor)
        editor = QApplication::focusWidget();
    // The focus widget may belong to another part of the window, so it counts as the editor only
    // when it lies inside this viewport.
    if (editor && viewport()->isAncestorOf(editor)) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

std::pair<int, int> PhotoTableView::visibleRows() const
{
    const int first = rowAt(0);
    int last = rowAt(viewport()->height() - 1);
    // rowAt gives -1 below the last row: with five rows in a tall view the range is {0, 4}, with
    // none it is {-1, -1}.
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

void PhotoTableView::scrollContentsBy(int dx, int dy)
{
    // The base class moves first, so visibleRows sees the new position.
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
