#pragma once

#include <QTableView>

namespace chronoscribe {

class PhotoTableModel;

// The photo list. A double click on a row's thumbnail, or Enter, asks for
// the preview; Space asks to toggle the edit marks of the selected rows. Home
// and End go to the first and last row, as Page Up and Page Down go by pages.
// The rows scrolled into view decide which thumbnails are made.
class PhotoTableView : public QTableView {
    Q_OBJECT
public:
    // A list of the model's rows, sorted by its header, each column as wide
    // as its content needs.
    explicit PhotoTableView(PhotoTableModel* model, QWidget* parent = nullptr);
    // The row height of a list size of the View menu (1 small, 2 medium,
    // 3 large); the thumbnail column follows it.
    void setListSize(qint64 size);
    // Commits the text of a cell being edited, as leaving the cell would.
    void endEditing();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // The width that shows every column not hidden at its present width,
    // with the frame and a vertical scroll bar.
    int fullWidth() const;
    // The first and last row shown now.
    std::pair<int, int> visibleRows() const;

signals:
    void showImageWindow();
    void toggleEditMarks();
    void visibleRowsChanged(int first, int last);
    // A column was shown or hidden from the header's menu.
    void columnShownChanged();

protected:
    void showHeaderMenu(const QPoint& point);
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyboardSearch(const QString& search) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace chronoscribe
