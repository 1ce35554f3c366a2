#pragma once

#include <QStyledItemDelegate>

namespace chronoscribe {

class PhotoTableModel;

// How the cells of the photo list are drawn and edited: the thumbnail fitted
// and centred in its cell (a quiet frame while it is being made), and date
// cells edited as text whose end of editing knows whether Shift was held. A
// changed date shows its saved value struck through: below it where the row
// has room for two lines, else beside it as far as the column is wide.
class PhotoItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PhotoItemDelegate(PhotoTableModel* model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void paintThumbnail(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void paintChangedDate(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                          const QString& saved) const;
    static void drawStruckThrough(QPainter* painter, const QRect& area, const QString& saved, const QColor& color,
                                  bool wholeOnly);

    PhotoTableModel* m_model;
    // Shift as it was when the key that ended the editing was pressed.
    mutable bool m_shiftAtCommit = false;
    mutable bool m_committedByKey = false;
};

} // namespace chronoscribe
