#pragma once

#include <QStyledItemDelegate>

namespace chronoscribe {

// Draws the rows of the information window. A group header keeps its own
// background even when selected; in the dark appearance its text is black,
// or white on the selection colour while the row is selected.
class InfoRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace chronoscribe
