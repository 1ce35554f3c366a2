/*
 * Paints the rows of the information table: ordinary rows go to the stock item painting, while
 * group headers are drawn by the style without selection or focus marks.
 */
#include "CHSInfoRowDelegate.h"

#include "CHSInfoDataSource.h"
#include "GVAddition.h"

#include <QApplication>
#include <QPainter>

void CHSInfoRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.data(CHSInfoDataSource::HeaderRole).toBool()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem header(option);
    initStyleOption(&header, index);
    // Read before the flag is cleared below, because the text colour still depends on it.
    const bool selected = header.state & QStyle::State_Selected;
    // Neither the selection nor the focus frame covers the header's own background.
    header.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    if (selected && IsAppDarkAppearance())
        header.palette.setColor(QPalette::Text, Qt::white);
    // Without a widget in the option, the application's style draws the header.
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &header, painter, widget);
}
