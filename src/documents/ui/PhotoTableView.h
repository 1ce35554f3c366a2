#pragma once

#include <QTableView>

namespace chronoscribe {

// The photo list. A double click on a row's thumbnail asks for the preview;
// the rows scrolled into view decide which thumbnails are made.
class PhotoTableView : public QTableView {
    Q_OBJECT
public:
    explicit PhotoTableView(QWidget* parent = nullptr);
    // Commits the text of a cell being edited, as leaving the cell would.
    void endEditing();
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }
    // The first and last row shown now.
    std::pair<int, int> visibleRows() const;

signals:
    void showImageWindow();
    void visibleRowsChanged(int first, int last);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace chronoscribe
