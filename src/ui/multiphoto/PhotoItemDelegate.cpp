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
    if (index.column() != PhotoTableModel::Thumbnail) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    const QRect cell = option.rect.adjusted(2, 2, -2, -2);
    const QPixmap thumbnail = m_model->thumbnailForRow(index.row());
    painter->save();
    if (thumbnail.isNull()) {
        // Being made: a faint frame where the picture will be.
        painter->setPen(QPen(option.palette.color(QPalette::Mid), 1, Qt::DotLine));
        const int side = std::min(cell.width(), cell.height()) - 4;
        painter->drawRect(QRect(cell.center() - QPoint(side / 2, side / 2), QSize(side, side)));
    } else {
        QSize size = thumbnail.size();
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
    m_committedByKey = false;
    return editor;
}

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
    if (!line || index.column() < PhotoTableModel::DateTimeOriginal) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const bool shift = m_committedByKey ? m_shiftAtCommit
                                        : QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    m_committedByKey = false;
    m_model->setTypedDate(index, line->text(), shift);
}

} // namespace chronoscribe
