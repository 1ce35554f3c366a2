#include "ui/info/InfoRowDelegate.h"

#include "controls/Appearance.h"
#include "presentation/InfoTableModel.h"

#include <QApplication>
#include <QPainter>

namespace chronoscribe {

void InfoRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(InfoTableModel::HeaderRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem header(option);
    initStyleOption(&header, index);
    header.state &= ~QStyle::State_HasFocus;
    if (header.state & QStyle::State_Selected && isAppDarkAppearance()) {
        // White text would vanish on the header's white 0.95: a selected
        // header of the dark appearance shows the selection behind it.
        header.palette.setColor(QPalette::HighlightedText, Qt::white);
    } else {
        header.state &= ~QStyle::State_Selected;
    }
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &header, painter, widget);
}

} // namespace chronoscribe
