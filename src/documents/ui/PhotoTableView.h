#pragma once

#include <QTableView>

namespace chronoscribe {

class PhotoTableModel;

// The photo list. A double click on a row's thumbnail asks for the preview;
// the rows scrolled into view decide which thumbnails are made.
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
    // The first and last row shown now.
    std::pair<int, int> visibleRows() const;

signals:
    void showImageWindow();
    void visibleRowsChanged(int first, int last);
    // A column was shown or hidden from the header's menu.
    void columnShownChanged();

protected:
    void showHeaderMenu(const QPoint& point);
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace chronoscribe
