/*
 * Draws the special cells of the photo table and handles the typing of dates in it. Thumbnails and
 * dates that differ from the saved ones have their own painting, and other cells go to the base
 * class. For an edit, createEditor, eventFilter and setModelData work as a chain: the filter notes
 * whether Shift was held at the committing key, and setModelData passes that to the model with the
 * typed text.
 */
#include "ui/multiphoto/PhotoItemDelegate.h"

#include "ui/multiphoto/PhotoTableModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace chronoscribe {

PhotoItemDelegate::PhotoItemDelegate(PhotoTableModel* model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

void PhotoItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() == PhotoTableModel::Thumbnail) {
        paintThumbnail(painter, option, index);
        return;
    }
    // The range test relies on the date columns standing side by side in the model's enum, from
    // DateTimeOriginal to DateTime. An invalid SavedDateRole means there is no saved value to
    // show, and the cell is painted as usual.
    if (index.column() >= PhotoTableModel::DateTimeOriginal && index.column() <= PhotoTableModel::DateTime) {
        const QVariant saved = index.data(PhotoTableModel::SavedDateRole);
        if (saved.isValid()) {
            paintChangedDate(painter, option, index, saved.toString());
            return;
        }
    }
    QStyledItemDelegate::paint(painter, option, index);
}

// The style draws the cell without its text, which keeps its background and selection look; the
// current date and the struck-through saved one are then drawn over it.
void PhotoItemDelegate::paintChangedDate(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index, const QString& saved) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString current = cell.text;
    // Left in place, the text would be drawn by the style as well, underneath the two dates.
    cell.text.clear();
    QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);
    const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget).adjusted(2, 0, -2, 0);
    const QColor text = cell.palette.color(cell.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                        : QPalette::Text);
    painter->save();
    painter->setClipRect(area);
    painter->setFont(cell.font);
    painter->setPen(text);
    const QFontMetrics metrics(cell.font);
    const int line = metrics.height();
    // With a line height of 16, an area 40 high takes the dates one above the other, and one 20
    // high takes them side by side.
    const bool twoLines = area.height() >= 2 * line;
    QRect savedArea;
    if (twoLines) {
        // Puts the pair of lines in the middle: in an area from 0 with height 40 the centre is 19,
        // so the lines start at 4 and 20 and leave 4 pixels above and below.
        const int top = area.center().y() - line + 1;
        painter->drawText(QRect(area.left(), top, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(current, Qt::ElideMiddle, area.width()));
        savedArea = QRect(area.left(), top + line, area.width(), line);
    } else {
        // The current date has first claim on the width. With 200 pixels, a date of 120 and a gap
        // of 8, the saved value gets 72; a date that fills the area leaves a negative width, and
        // drawStruckThrough then draws nothing.
        const int width = std::min(area.width(), metrics.horizontalAdvance(current));
        painter->drawText(QRect(area.left(), area.top(), width, area.height()), Qt::AlignLeft | Qt::AlignVCenter,
                          metrics.elidedText(current, Qt::ElideMiddle, area.width()));
        const int gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
        savedArea = QRect(area.left() + width + gap, area.top(), area.width() - width - gap, area.height());
    }
    // Taken from the text colour, so the fainter value also suits a selected row.
    QColor faint = text;
    faint.setAlphaF(0.6f);
    drawStruckThrough(painter, savedArea, saved, faint, !twoLines);
    painter->restore();
}

// Beside the date, the saved value shows whole or not at all (its tip holds
// it): a struck-through ellipsis would tell nothing.
void PhotoItemDelegate::drawStruckThrough(QPainter* painter, const QRect& area, const QString& saved,
                                          const QColor& color, bool wholeOnly)
{
    QFont struck = painter->font();
    struck.setStrikeOut(true);
    const QFontMetrics metrics(struck);
    // The width is measured in the struck-through font that is used for drawing. Below the date a
    // long value may be cut short instead.
    if (area.width() <= 0 || (wholeOnly && metrics.horizontalAdvance(saved) > area.width()))
        return;
    // Font and pen stay changed on the painter; the caller's save and restore put them back.
    painter->setFont(struck);
    painter->setPen(color);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(saved, Qt::ElideRight, area.width()));
}

void PhotoItemDelegate::paintThumbnail(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    // The background goes through the style first, so that a selected row looks selected behind
    // the picture too.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    const QRect cell = option.rect.adjusted(2, 2, -2, -2);
    const QPixmap thumbnail = m_model->thumbnailForRow(index.row());
    painter->save();
    if (thumbnail.isNull()) {
        // Being made: a faint frame where the picture will be.
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
        // A square that fits the shorter side: a cell of 56 by 36 gives a frame of 32, centred.
        const int side = std::min(cell.width(), cell.height()) - 4;
        painter->drawRect(QRect(cell.center() - QPoint(side / 2, side / 2), QSize(side, side)));
    } else {
        QSize size = thumbnail.size();
        // Fits the picture whole into the cell: 160 by 120 becomes 48 by 36 in a cell of 56 by 36.
        // A smaller picture is scaled up.
        size.scale(cell.size(), Qt::KeepAspectRatio);
        const QRect target(cell.center() - QPoint(size.width() / 2, size.height() / 2), size);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, thumbnail);
    }
    painter->restore();
}

QWidget* PhotoItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setPlaceholderText(QStringLiteral("YYYY:MM:DD HH:MM:SS"));
    // A key noted for an earlier editor must not count for this one.
    m_committedByKey = false;
    return editor;
}

// Shift is noted at the key press, before the base class acts on the key, because it may be
// released by the time setModelData runs. The event itself is passed on unchanged.
bool PhotoItemDelegate::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Tab
            || key->key() == Qt::Key_Backtab) {
            m_shiftAtCommit = key->modifiers().testFlag(Qt::ShiftModifier);
            m_committedByKey = true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

void PhotoItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Columns before the dates, and editors that are not line edits, are stored in the standard
    // way.
    if (!line || index.column() < PhotoTableModel::DateTimeOriginal) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // A commit without one of the noted keys, such as by a click elsewhere, has no recorded state,
    // so the keyboard is asked now.
    const bool shift = m_committedByKey ? m_shiftAtCommit
                                        : QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    m_committedByKey = false;
    // The model's own method is called instead of setData, so that the Shift state travels with
    // the text.
    m_model->setTypedDate(index, line->text(), shift);
}

} // namespace chronoscribe
