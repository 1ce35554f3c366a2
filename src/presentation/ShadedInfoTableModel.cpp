/*
 * Colours the group header rows over InfoTableModel, which answers the other roles; a change of
 * appearance makes the views ask for both colours again.
 */
#include "presentation/ShadedInfoTableModel.h"

#include <QColor>

namespace chronoscribe {

void ShadedInfoTableModel::setDarkAppearance(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // An empty table has no last row to name in the signal.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

QVariant ShadedInfoTableModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::ForegroundRole)
        return InfoTableModel::data(index, role);
    // An empty value leaves the colour to the view.
    if (!index.isValid() || !InfoTableModel::data(index, HeaderRole).toBool())
        return {};
    if (role == Qt::BackgroundRole) {
        const float white = m_dark ? 0.95f : 0.8f;
        return QColor::fromRgbF(white, white, white);
    }
    return m_dark ? QVariant(QColor(Qt::black)) : QVariant();
}

} // namespace chronoscribe
